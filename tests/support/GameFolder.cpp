/*
 * Gives each test its own game folder, fills it with built plugins, submodules and files, and runs
 * a host simulator inside it. The constructor claims a new folder through NewFolder and lays out
 * the plugin tree; the destructor removes the whole tree. Install and WriteFile first create any
 * missing parent folders, since neither copying nor writing makes them. RunHost copies the
 * simulator's EXE in when it is absent and runs it with the game folder as working directory.
 * Built gives the build's output paths from DIST_DIR and BUILD_DIR.
 */
#include "support/GameFolder.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "support/Files.h"
#include "support/NullGraphics.h"

namespace {

// Creates every missing folder along a backslashed Windows path, outermost first; a failed
// CreateDirectoryA, as on an existing folder, is passed over.
void MakeFolders(const std::string& path) {
    // Starting at 3 passes over the drive root: for "C:\a\b" the prefixes made are "C:\a" at i=4
    // and "C:\a\b" at the end.
    for (size_t i = 3; i <= path.size(); ++i)
        if (i == path.size() || path[i] == '\\') CreateDirectoryA(path.substr(0, i).c_str(), nullptr);
}

}  // namespace

// Only a folder this start creates is taken (and none at all fails the test), so no
// test starts among another's leftovers: a folder whose files were still in use when
// its test ended can outlive it.
GameFolder::GameFolder() : path_(TestFiles::NewFolder("brevint-game")) {
    MakeFolder("Data\\OBSE\\Plugins\\Brevint");
}

GameFolder::~GameFolder() { TestFiles::RemoveTree(path_); }

void GameFolder::MakeFolder(const std::string& relative) const { MakeFolders(File(relative)); }

// A failed copy fails the test through ASSERT_TRUE, which returns from this function only.
void GameFolder::Install(const std::string& builtFile, const std::string& relative) const {
    std::string target = File(relative);
    // The part before the last backslash is the target's parent folder.
    MakeFolders(target.substr(0, target.rfind('\\')));
    ASSERT_TRUE(CopyFileA(TestFiles::FromHost(builtFile).c_str(), target.c_str(), FALSE))
        << "copy " << builtFile << " -> " << target;
}

void GameFolder::InstallBrevint() const { Install(Built::Brevint(), "Data\\OBSE\\Plugins\\Brevint.dll"); }
void GameFolder::InstallOldrun() const { Install(Built::Oldrun(), "Data\\OBSE\\Plugins\\Oldrun.dll"); }
void GameFolder::InstallSubmodule(const std::string& builtFile, const std::string& name) const {
    Install(builtFile, "Data\\OBSE\\Plugins\\Brevint\\" + name);
}

void GameFolder::WriteFile(const std::string& relative, const std::string& content) const {
    std::string target = File(relative);
    MakeFolders(target.substr(0, target.rfind('\\')));
    TestFiles::Write(target, content);
}

TestProcess::Result GameFolder::RunHost(const std::string& builtSimulator, const std::string& options,
                                        const std::string& exeFolder, unsigned limitSeconds) const {
    // The simulator is the host executable: like the game's, it lives in the game
    // folder unless a test places it elsewhere.
    std::string name = builtSimulator.substr(builtSimulator.rfind('/') + 1);
    // An empty exeFolder places the EXE directly in the game folder.
    std::string exe = (exeFolder.empty() ? path_ : File(exeFolder)) + "\\" + name;
    // The EXE is copied only when absent, so later runs in the same folder reuse the first copy.
    if (!TestFiles::Exists(exe)) {
        MakeFolders(exe.substr(0, exe.rfind('\\')));
        CopyFileA(TestFiles::FromHost(builtSimulator).c_str(), exe.c_str(), FALSE);
    }
    // The working directory is the game folder even when the EXE sits in a folder below it.
    return TestProcess::Run("\"" + exe + "\" " + options, path_, limitSeconds);
}

TestProcess::Result GameFolder::RunGame(const std::string& options, const std::string& exeFolder,
                                        unsigned limitSeconds) const {
    return RunHost(Built::GameSimulator(), options, exeFolder, limitSeconds);
}

TestProcess::Result GameFolder::RunEditor(const std::string& options, unsigned limitSeconds) const {
    NullGraphics::Use();  // the editor makes its main window at start
    return RunHost(Built::EditorSimulator(), options, "", limitSeconds);
}

namespace Built {
std::string Brevint() { return std::string(DIST_DIR) + "/Data/OBSE/Plugins/Brevint.dll"; }
std::string Oldrun() { return std::string(DIST_DIR) + "/Data/OBSE/Plugins/Oldrun.dll"; }
std::string TestSubmodule() { return std::string(BUILD_DIR) + "/tests/TestSubmodule.dll"; }
std::string Plavik() { return std::string(DIST_DIR) + "/Data/OBSE/Plugins/Brevint/Plavik.dll"; }
std::string NoInitSubmodule() { return std::string(BUILD_DIR) + "/tests/NoInitSubmodule.dll"; }
std::string CoSaveSubmodule() { return std::string(BUILD_DIR) + "/tests/CoSaveSubmodule.dll"; }
std::string Edvorn() { return std::string(DIST_DIR) + "/Data/OBSE/Plugins/Brevint/Edvorn.dll"; }
std::string EditorSimulator() { return std::string(BUILD_DIR) + "/hostsim/hostsim-editor.exe"; }
std::string GameSimulator() { return std::string(BUILD_DIR) + "/hostsim/hostsim-game.exe"; }
}  // namespace Built
