// The committed references against what the program's own tables give, and the
// README's list of the simulator's console lines against the simulator's table.
// BREVINT_WRITE_DOCS=1 rewrites the two references instead of comparing them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "CommandRegistrations.h"
#include "CommandsReference.h"
#include "SettingsReference.h"

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string SourcePath(const char* relative) { return std::string(SOURCE_DIR) + "/" + relative; }

// The first line where the two differ, for a failure that says where.
std::string FirstDifference(const std::string& want, const std::string& got) {
    std::istringstream a(want), b(got);
    std::string x, y;
    for (int line = 1;; ++line) {
        const bool moreA = static_cast<bool>(std::getline(a, x));
        const bool moreB = static_cast<bool>(std::getline(b, y));
        if (!moreA && !moreB) return "";
        if (!moreA || !moreB || x != y)
            return "line " + std::to_string(line) + ": the records give \"" + (moreA ? x : "<end>") +
                   "\", the file has \"" + (moreB ? y : "<end>") + "\"";
    }
}

void CheckOrWrite(const char* relative, const std::string& generated) {
    const std::string path = SourcePath(relative);
    const char* write = std::getenv("BREVINT_WRITE_DOCS");
    if (write && std::string(write) == "1") {
        std::ofstream(path, std::ios::binary) << generated;
        return;
    }
    const std::string committed = ReadFile(path);
    EXPECT_TRUE(committed == generated)
        << relative << " differs from what the program's tables give (" << FirstDifference(generated, committed)
        << "); rewrite it with: BREVINT_WRITE_DOCS=1 scripts/in-wine ctest --preset default -R '^reference_docs'";
}

TEST(ReferenceDocs, CommandsMatchTheRecords) { CheckOrWrite("docs/Commands.md", Docs::CommandsReference()); }

TEST(ReferenceDocs, SettingsMatchTheRegisteredSettings) {
    CheckOrWrite("docs/Settings.md", Docs::SettingsReference());
}

// Every note names a command the page holds, and its example is a console line
// that the sample run types, so that it is shown working.
TEST(ReferenceDocs, EachNoteNamesARecordAndItsExampleRunsInTheSampleRun) {
    using namespace PluginCore::Commands;
    const std::string sampleRun = ReadFile(SourcePath("scripts/sample-run"));
    ASSERT_FALSE(sampleRun.empty());
    for (const Docs::CommandNote& note : Docs::CommandNotes()) {
        SCOPED_TRACE(note.longName);
        bool found = false;
        for (uint32_t i = 0; i < RecordCount(); ++i) found = found || std::string(AllRecords()[i]->longName) == note.longName;
        EXPECT_TRUE(found);
        EXPECT_EQ(std::string(note.example).rfind(note.longName, 0), 0u) << note.example;
        EXPECT_NE(sampleRun.find("\n" + std::string(note.example) + "\n"), std::string::npos) << note.example;
    }
}

// The names of the simulator's console lines, from its table of lines: every
// quoted "@name" between the table's head and its end.
std::set<std::string> SimulatorLineNames() {
    const std::string source = ReadFile(SourcePath("hostsim/console/SimulatorLines.cpp"));
    const size_t head = source.find("const Line kLines[] = {");
    const size_t end = source.find("\n};", head);
    std::set<std::string> names;
    if (head == std::string::npos || end == std::string::npos) return names;
    const std::string table = source.substr(head, end - head);
    const std::regex name("\"(@[^\"]+)\"");
    for (std::sregex_iterator it(table.begin(), table.end(), name), last; it != last; ++it) names.insert((*it)[1]);
    return names;
}

// The names the README lists: each `@name` in code between the list's two markers.
std::set<std::string> ReadmeLineNames() {
    const std::string readme = ReadFile(SourcePath("README.md"));
    const size_t head = readme.find("<!-- simulator lines -->");
    const size_t end = readme.find("<!-- end of simulator lines -->", head);
    std::set<std::string> names;
    if (head == std::string::npos || end == std::string::npos) return names;
    const std::string list = readme.substr(head, end - head);
    const std::regex name("`(@[^`\\s]+)`");
    for (std::sregex_iterator it(list.begin(), list.end(), name), last; it != last; ++it) names.insert((*it)[1]);
    return names;
}

TEST(ReferenceDocs, TheReadmeListsEverySimulatorLineOnce) {
    const std::set<std::string> table = SimulatorLineNames();
    ASSERT_FALSE(table.empty()) << "the simulator's table of lines was not found";
    const std::set<std::string> readme = ReadmeLineNames();
    for (const std::string& name : table) EXPECT_TRUE(readme.count(name)) << name << " is not in the README's list";
    for (const std::string& name : readme) EXPECT_TRUE(table.count(name)) << name << " is not a simulator line";
}

}  // namespace
