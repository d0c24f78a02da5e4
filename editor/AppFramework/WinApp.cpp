#include "AppFramework/WinApp.h"

namespace {
CWinApp* g_currentApp = nullptr;
}  // namespace

CWinApp::CWinApp(const char* appName) : appName_(appName) { g_currentApp = this; }

CWinApp::~CWinApp() {
    if (g_currentApp == this) g_currentApp = nullptr;
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::ExitInstance() { return 0; }

CWinApp* CWinApp::Current() { return g_currentApp; }

// The library's entry: the runtime has built the static objects (the application
// object among them) before attach, and destroys them only after detach.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
    CWinApp* app = CWinApp::Current();
    if (!app) return TRUE;
    if (reason == DLL_PROCESS_ATTACH) return app->InitInstance();
    if (reason == DLL_PROCESS_DETACH) app->ExitInstance();
    return TRUE;
}
