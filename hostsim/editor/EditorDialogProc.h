#pragma once
// The record the editor's form dialogs are opened with (their parameter).
#include <cstdint>

namespace HostSim::Editor::DialogProc {

struct FormDialogRecord {
    uint8_t formType;  // 11: a skill form
    uint8_t pad01[3];
    uint32_t value;    // +4, 0
};
static_assert(sizeof(FormDialogRecord) == 8);

}  // namespace HostSim::Editor::DialogProc
