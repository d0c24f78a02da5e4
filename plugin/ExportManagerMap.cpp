// An export registry that nothing fills; its teardown announces itself on the
// process's standard output when Brevint is unloaded.
#include <cstdio>
#include <map>
#include <string>

namespace {

struct ExportManagerMap {
    std::map<std::string, void*> exports;
    ~ExportManagerMap() { std::printf("ExportManagerMap: destruct\n"); std::fflush(stdout); }
};

ExportManagerMap g_exportManagerMap;

}  // namespace
