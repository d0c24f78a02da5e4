// A child run by the test support: bounded in time, fed no input of the test's, and
// waited for only as long as it runs itself, its whole output kept.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <string>

#include "support/Files.h"
#include "support/Process.h"

namespace {

std::string Child(const std::string& arguments) {
    return "\"" + TestFiles::FromHost(std::string(BUILD_DIR) + "/tests/ChildProgram.exe") + "\" " + arguments;
}

double SecondsSince(ULONGLONG start) { return (GetTickCount64() - start) / 1000.0; }

TEST(ChildRun, AHungChildIsEndedAtTheLimitAndTheTestFailsWithItsOutput) {
    const ULONGLONG start = GetTickCount64();
    TestProcess::Result run;
    EXPECT_NONFATAL_FAILURE(run = TestProcess::Run(Child("hang"), ".", 2), "started, now waiting");
    EXPECT_TRUE(run.ended);
    EXPECT_EQ(run.exitCode, -1);
    EXPECT_EQ(run.output, "started, now waiting\n");
    EXPECT_LT(SecondsSince(start), 30.0);
}

// The test's own input is a pipe that never ends here, as a terminal or a runner's
// pipe may be: a child that read it would wait for as long as the test lives.
TEST(ChildRun, TheChildReadsAnEmptyInputNotTheTests) {
    HANDLE readEnd = nullptr, writeEnd = nullptr;
    SECURITY_ATTRIBUTES inherit{sizeof(inherit), nullptr, TRUE};
    ASSERT_TRUE(CreatePipe(&readEnd, &writeEnd, &inherit, 0));
    const HANDLE own = GetStdHandle(STD_INPUT_HANDLE);
    SetStdHandle(STD_INPUT_HANDLE, readEnd);
    const TestProcess::Result run = TestProcess::Run(Child("input"), ".", 20);
    SetStdHandle(STD_INPUT_HANDLE, own);
    CloseHandle(writeEnd);
    CloseHandle(readEnd);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output, "input ended after 0 bytes\n");
}

// A process the child starts holds the output open (as a first Wine program's server
// does): the run ends with the child, its output whole, while that one still lives.
TEST(ChildRun, EndsWithTheChildNotWithWhatItStarted) {
    const TestProcess::Result run = TestProcess::Run(Child("spawn"), ".", 60);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_FALSE(run.ended);
    unsigned long id = 0;
    ASSERT_EQ(sscanf(run.output.c_str(), "spawned %lu\n", &id), 1) << run.output;
    HANDLE grandchild = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id);
    ASSERT_NE(grandchild, nullptr);
    EXPECT_EQ(WaitForSingleObject(grandchild, 0), static_cast<DWORD>(WAIT_TIMEOUT));
    TerminateProcess(grandchild, 0);
    CloseHandle(grandchild);
}

// More than a pipe holds, written up to the child's last instruction: nothing lost at the
// end, CR LF read as LF, the child's own exit code.
TEST(ChildRun, KeepsALargeOutputWrittenJustBeforeTheEnd) {
    const TestProcess::Result run = TestProcess::Run(Child("lines 3000"), ".");
    EXPECT_EQ(run.exitCode, 3);
    std::string expected;
    for (int i = 1; i <= 3000; ++i) expected += "line " + std::to_string(i) + "\n";
    EXPECT_TRUE(run.output == expected) << run.output.size() << " bytes, ending "
                                        << run.output.substr(run.output.size() > 40 ? run.output.size() - 40 : 0);
}

TEST(ChildRun, AProgramThatCannotStartSaysWhy) {
    const TestProcess::Result run = TestProcess::Run("\"no such program.exe\"", ".");
    EXPECT_EQ(run.exitCode, -1);
    EXPECT_FALSE(run.ended);
    EXPECT_EQ(run.output.rfind("CreateProcess failed: ", 0), 0u) << run.output;
}

}  // namespace
