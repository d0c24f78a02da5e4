#pragma once
// A fresh game folder for one simulated start: Data\OBSE\Plugins with the chosen
// plugins and submodule, and the simulator to run in it.
#include <string>

#include "support/Process.h"

class GameFolder {
public:
    GameFolder();
    ~GameFolder();
    GameFolder(const GameFolder&) = delete;
    GameFolder& operator=(const GameFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string File(const std::string& relative) const { return path_ + "\\" + relative; }

    // Copies a built file (a Linux path of the build) to a path inside the folder.
    void Install(const std::string& builtFile, const std::string& relative) const;
    void InstallBrevint() const;  // Data\OBSE\Plugins\Brevint.dll
    void InstallOldrun() const;
    void InstallSubmodule(const std::string& builtFile, const std::string& name) const;  // into the Brevint folder
    void MakeFolder(const std::string& relative) const;
    void WriteFile(const std::string& relative, const std::string& content) const;

    // Runs the game simulator in the folder with extra options; the simulator's
    // EXE sits in the folder itself, or in `exeFolder` below it.
    TestProcess::Result RunGame(const std::string& options = "", const std::string& exeFolder = "",
                                unsigned limitSeconds = TestProcess::kDefaultLimitSeconds) const;
    // The editor's simulator, with the editor flag and version.
    TestProcess::Result RunEditor(const std::string& options = "",
                                  unsigned limitSeconds = TestProcess::kDefaultLimitSeconds) const;

private:
    TestProcess::Result RunHost(const std::string& builtSimulator, const std::string& options,
                                const std::string& exeFolder,
                                unsigned limitSeconds = TestProcess::kDefaultLimitSeconds) const;
    std::string path_;
};

// Built files, as Linux paths of the build tree.
namespace Built {
std::string Brevint();
std::string Oldrun();
std::string TestSubmodule();
std::string Plavik();
std::string NoInitSubmodule();
std::string CoSaveSubmodule();
std::string GameSimulator();
std::string Edvorn();
std::string EditorSimulator();
}  // namespace Built
