// The editor submodule's application object: it only marks the library's attach
// and detach in the log.
#include "AppFramework/WinApp.h"
#include "log/ModuleLog.h"

class CSubmoduleApp : public CWinApp {
public:
    BOOL InitInstance() override {
        LOG(LogLevel::Message, "CSubmoduleApp::InitInstance", "Attaching Submodule ...");
        return TRUE;
    }
    int ExitInstance() override {
        LOG(LogLevel::Message, "CSubmoduleApp::ExitInstance", "Detaching Submodule ...");
        return CWinApp::ExitInstance();
    }
};

CSubmoduleApp theApp;
