#pragma once
// Where a written row leads, read back from the host's bytes: the target of the
// E8 or E9 at its site or the dword there, and the handler that a stub made
// from a row runs (the stub pushes it just before the context it hands on).
#include <gtest/gtest.h>

#include <cstring>

#include "patch/PatchTable.h"

namespace RowTargets {

inline uint32_t DwordAt(uint32_t address) {
    uint32_t value;
    std::memcpy(&value, reinterpret_cast<const void*>(static_cast<uintptr_t>(address)), 4);
    return value;
}

inline uint32_t RelativeTarget(uint32_t site) { return site + 5 + DwordAt(site + 1); }

// The handler the stub at `stub` runs (push handler ; push context ; call), 0
// when no stub of a row stands there. A guard's tests come first, up to a few
// hundred bytes.
inline uint32_t StubHandler(uint32_t stub) {
    const auto* code = reinterpret_cast<const uint8_t*>(static_cast<uintptr_t>(stub));
    for (size_t i = 0; i + 7 <= 600; ++i)
        if (code[i] == 0x68 && code[i + 5] == 0x53 && code[i + 6] == 0xE8) return DwordAt(stub + i + 1);
    return 0;
}

// Whether a written row's site leads where the row says: its function, its
// host address or value, or a stub that runs its handler.
inline ::testing::AssertionResult LeadsWhereItSays(const ZEL::Patch::Row& row) {
    using ZEL::Patch::Kind;
    uint32_t target = 0;
    switch (row.kind) {
        case Kind::Jump:
        case Kind::Call: {
            const uint8_t opcode = row.kind == Kind::Jump ? 0xE9 : 0xE8;
            const uint8_t first = *reinterpret_cast<const uint8_t*>(static_cast<uintptr_t>(row.site));
            if (first != opcode) return ::testing::AssertionFailure() << "no E8/E9 at the site but " << int(first);
            target = RelativeTarget(row.site);
            break;
        }
        case Kind::Dword: target = DwordAt(row.site); break;
        default: return ::testing::AssertionSuccess();
    }
    if (row.function) {
        if (target == reinterpret_cast<uint32_t>(row.function)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << std::hex << "leads to " << target << ", not its function";
    }
    if (row.handler) {
        const uint32_t handler = StubHandler(target);
        if (handler == reinterpret_cast<uint32_t>(row.handler)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << std::hex << "leads to " << target << ", a stub running " << handler;
    }
    if (row.work.size) {
        if (std::memcmp(reinterpret_cast<const void*>(static_cast<uintptr_t>(target)), row.work.bytes, row.work.size) == 0)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << std::hex << "leads to " << target << ", not a stub of its work";
    }
    if (target == row.to) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << std::hex << "leads to " << target << ", not " << row.to;
}

}  // namespace RowTargets
