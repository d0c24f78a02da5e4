#pragma once
// The least of an application framework that the editor submodule relies on: one
// application object, started when the library is loaded and ended when it is
// unloaded. Stands where the real framework's regular-library support would.
#include <windows.h>

class CWinApp {
public:
    explicit CWinApp(const char* appName = nullptr);
    virtual ~CWinApp();
    virtual BOOL InitInstance();
    virtual int ExitInstance();

    // The module's one application object, or null before it is constructed.
    static CWinApp* Current();

private:
    const char* appName_;
};
