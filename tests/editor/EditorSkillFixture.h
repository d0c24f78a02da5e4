#pragma once
// The editor's extra skills in this test process as in the editor: the other
// plugin's editor module (the simulator's Ovarix_CS.dll beside the test) started
// by the simulated extender, the submodule's resources (Edvorn.dll, as data) as
// its module, then the component's start-up, once (its patches stay). Data sets
// load through the editor's own routines; whatever a test leaves is cleared again
// through them.
#include <string>
#include <vector>

#include "editor/EditorSimFixture.h"
#include "support/LogCapture.h"

namespace EditorSkillTest {

namespace Layout = HostSim::Editor::Layout;

// What the process's start-up did.
struct StartRecord {
    std::vector<std::string> lines;  // with level and function
    std::vector<std::vector<uint8_t>> before, after;  // the 24 sites, in the table's order
    std::vector<uint8_t> peerBefore, peerAfter;       // the other plugin's routine
};

// The log while it lives, each line with its level and function: "[Message]
// [ZEL::XSkills::Initialize] Initializing X-Skills...".
class LevelledLog : public LogCapture {
public:
    LevelledLog();
    ~LevelledLog() override;
};

class Fixture : public EditorSim {
public:
    static const StartRecord& StartUp();
    static HMODULE Peer();
    static HMODULE Resources();  // Edvorn.dll as data: template 161

protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the data set and loads it as the editor loads plugin files.
    void Load(const std::string& dataSet);
    static Layout::Skill* Skill(const std::string& editorID);
    static Layout::Form* Form(uint32_t formID);
    // The log's lines since the test began (or the last Clear), texts only.
    std::vector<std::string> Lines() const { return log_.Lines(); }
    bool Logged(const std::string& line) const;

    LogCapture log_;
};

}  // namespace EditorSkillTest
