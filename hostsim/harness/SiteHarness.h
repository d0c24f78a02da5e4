#pragma once
// Runs host code from any address with chosen registers, flags, stack and x87
// stack, and catches execution when it reaches one of the given addresses: the
// state there is recorded and control comes back to the caller. Every patch row
// is tested this way: enter its site as the host would, check the state at its
// continuation.
#include <cstdint>
#include <string>
#include <vector>

namespace HostSim::Harness {

struct Registers {
    uint32_t eax = 0, ecx = 0, edx = 0, ebx = 0, ebp = 0, esi = 0, edi = 0;
};

struct Entry {
    Registers regs;
    uint32_t eflags = 0x202;              // IF set, as in ordinary code
    std::vector<uint32_t> stack;          // [esp], [esp+4], ... at entry
    std::vector<double> x87;              // st0 first
};

struct Exit {
    bool caught = false;                  // reached a stop address
    uint32_t where = 0;                   // that address, or the fault address
    uint32_t fault = 0;                   // exception code when the run faulted instead
    Registers regs;
    uint32_t esp = 0;
    uint32_t eflags = 0;
    std::vector<uint32_t> stack;          // dwords from esp at the stop
    std::vector<double> x87;              // st0 first, only the valid registers
    // esp relative to the entry esp (0 means balanced; -4 one dword pushed)
    int32_t EspDelta() const;
    uint32_t entryEsp = 0;
    std::string Describe() const;
};

// Flags the tests compare (the rest vary with the machine).
constexpr uint32_t kCF = 0x001, kPF = 0x004, kZF = 0x040, kSF = 0x080, kDF = 0x400, kOF = 0x800;
constexpr uint32_t kArithmeticFlags = kCF | kPF | kZF | kSF | kOF | kDF;

// Starts at `start` and runs until one of `stops` is reached or the code faults.
// `stackDwordsToRecord` dwords are read at the stop.
Exit RunSite(uint32_t start, const Entry& entry, const std::vector<uint32_t>& stops, size_t stackDwordsToRecord = 8);

}  // namespace HostSim::Harness
