#include "support/Process.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace TestProcess {

namespace {

// The child's standard output is in text mode: lines end in CR LF.
std::string WithoutCarriageReturns(const std::string& output) {
    std::string lines;
    lines.reserve(output.size());
    for (size_t i = 0; i < output.size(); ++i)
        if (!(output[i] == '\r' && i + 1 < output.size() && output[i + 1] == '\n')) lines += output[i];
    return lines;
}

// Reads what the pipe holds now, without waiting for more; false once every writer is gone.
bool ReadAvailable(HANDLE pipe, std::string& output) {
    for (;;) {
        DWORD available = 0;
        if (!PeekNamedPipe(pipe, nullptr, 0, nullptr, &available, nullptr)) return false;
        if (available == 0) return true;
        char buffer[4096];
        DWORD got = 0;
        if (!ReadFile(pipe, buffer, available < sizeof(buffer) ? available : sizeof(buffer), &got, nullptr) || !got)
            return false;
        output.append(buffer, got);
    }
}

}  // namespace

Result Run(const std::string& commandLine, const std::string& folder, unsigned limitSeconds) {
    Result result;
    SECURITY_ATTRIBUTES inherit{sizeof(inherit), nullptr, TRUE};
    HANDLE readEnd = nullptr, writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0)) return result;
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    // The child reads an empty input, never the test's own (a terminal or ctest's pipe),
    // so a child that reads its input cannot wait on the test.
    HANDLE nothing = CreateFileA("NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0,
                                 nullptr);
    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writeEnd;
    startup.hStdError = writeEnd;
    startup.hStdInput = nothing;
    PROCESS_INFORMATION process{};
    std::string mutableLine = commandLine;
    BOOL started = nothing != INVALID_HANDLE_VALUE &&
                   CreateProcessA(nullptr, mutableLine.data(), nullptr, nullptr, TRUE, 0, nullptr, folder.c_str(),
                                  &startup, &process);
    const DWORD startError = GetLastError();
    CloseHandle(writeEnd);
    if (nothing != INVALID_HANDLE_VALUE) CloseHandle(nothing);
    if (!started) {
        CloseHandle(readEnd);
        result.output = "CreateProcess failed: " + std::to_string(startError);
        return result;
    }
    CloseHandle(process.hThread);

    // The pipe is read while the child runs, so a child writing more than the pipe holds
    // never waits on us; the wait ends when the child does, not when its output closes,
    // since a process the child started may keep that open for as long as it lives.
    const ULONGLONG deadline = GetTickCount64() + 1000ull * limitSeconds;
    bool open = true, exited = false;
    while (!exited) {
        const size_t before = result.output.size();
        if (open) open = ReadAvailable(readEnd, result.output);
        // While output flows, only look whether the child ended; else wait a little for either.
        exited = WaitForSingleObject(process.hProcess, result.output.size() > before ? 0 : 20) == WAIT_OBJECT_0;
        if (!exited && GetTickCount64() >= deadline) {
            TerminateProcess(process.hProcess, 1);
            WaitForSingleObject(process.hProcess, 5000);
            result.ended = true;
            break;
        }
    }
    if (open) ReadAvailable(readEnd, result.output);  // what it wrote just before it ended
    CloseHandle(readEnd);
    result.output = WithoutCarriageReturns(result.output);
    if (result.ended) {
        ADD_FAILURE() << "ended after " << limitSeconds << " s: " << commandLine << "\nits output so far:\n"
                      << result.output;
    } else {
        DWORD code = 0;
        GetExitCodeProcess(process.hProcess, &code);
        result.exitCode = static_cast<int>(code);
    }
    CloseHandle(process.hProcess);
    return result;
}

}  // namespace TestProcess
