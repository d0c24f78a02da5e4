// The extra fonts' two rows, written into this process once, beside the host's
// own bytes: the allocation of the font manager and the end of its build, each
// entered at its site and through the whole host routine, unpatched and patched.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "FontHooks.h"
#include "FontSettings.h"
#include "FontsInit.h"
#include "fakes/Fonts.h"
#include "fakes/Heap.h"
#include "harness/ScratchCode.h"
#include "harness/SiteHarness.h"
#include "host/GameAddresses.h"
#include "image/HostImage.h"
#include "model/Tile.h"
#include "support/LogCapture.h"

namespace {

using namespace HostSim::Harness;
using HostSim::Fonts::Layout::Font;
using HostSim::Fonts::Layout::FontManager;
using ScratchCode::At;
using ScratchCode::BytesAt;

constexpr uint32_t kAllocationSite = 0x576A5C, kAfterAllocation = 0x576A61;
constexpr uint32_t kStoreSite = 0x576567;
constexpr uint32_t kFolderOperand = 0x5748D2;
constexpr uint32_t kCaller = 0x405000;  // scratch code of the image
constexpr uint32_t kReturned = kCaller + 5;
constexpr uint32_t kHostSize = 0x18, kEnlargedSize = 124;

const std::vector<uint8_t> kHostCall = {0xE8, 0x9F, 0xB4, 0xE8, 0xFF};           // call 0x401F00
const std::vector<uint8_t> kHostStore = {0x89, 0x35, 0xBC, 0xA6, 0xB3, 0x00};    // mov [0xB3A6BC], esi
const std::vector<uint8_t> kHostEpilogue = {0x59, 0x5F, 0x5E, 0x83, 0xC4, 0x10, 0xC3};

FontManager*& Global() { return *reinterpret_cast<FontManager**>(Host::FontManager::Instance.address); }
const char* FolderText() { return *reinterpret_cast<const char* const*>(kFolderOperand); }

// The code and tables of the host's range, to see that nothing there changed.
std::vector<uint8_t> CodeAndTables() { return BytesAt(HostImage::kRangeStart, HostImage::ReadOnlyEnd() - HostImage::kRangeStart); }

Registers Callee() { return {.eax = 0xEAEAEAEA, .ecx = 0xC1C1C1C1, .edx = 0xD1D1D1D1, .ebx = 0xB1B1B1B1, .ebp = 0xBEBEBEBE,
                             .esi = 0x51515151, .edi = 0xD0D0D0D0}; }

// The host's routine that makes its manager, called as the host calls it.
Exit CreateManager() {
    At(kCaller).Call(HostSim::Fonts::kCreateManager).Lay();
    Entry entry;
    entry.regs = Callee();
    return RunSite(kCaller, entry, {kReturned});
}

// The allocation site entered with the host's size pushed, caught after the call.
Exit Allocate() {
    Entry entry;
    entry.regs = Callee();
    entry.stack = {kHostSize};
    return RunSite(kAllocationSite, entry, {kAfterAllocation});
}

// The store site entered inside the build's frame: saved ECX, EDI, ESI, the
// 16-byte frame, the return address.
Exit Store(void* manager) {
    Entry entry;
    entry.regs = Callee();
    entry.regs.esi = reinterpret_cast<uint32_t>(manager);
    entry.regs.eax = entry.regs.esi;
    entry.stack = {0x0C0C0C0C, 0x0D0D0D0D, 0x05050505, 1, 2, 3, 4, kReturned};
    return RunSite(kStoreSite, entry, {kReturned});
}

void FreeManager(FontManager* manager, uint32_t hostFonts) {
    for (uint32_t i = 0; i < hostFonts; ++i) {
        HostSim::Heap::Free(manager->fonts[i]->path);
        HostSim::Heap::Free(manager->fonts[i]);
    }
    HostSim::Heap::Free(manager);
}

void ExpectSameEnd(const Exit& unpatched, const Exit& patched, bool eax) {
    EXPECT_TRUE(patched.caught) << patched.Describe();
    EXPECT_EQ(patched.EspDelta(), unpatched.EspDelta());
    if (eax) {
        EXPECT_EQ(patched.regs.eax, unpatched.regs.eax);
    }
    EXPECT_EQ(patched.regs.ebx, unpatched.regs.ebx);
    EXPECT_EQ(patched.regs.ebp, unpatched.regs.ebp);
    EXPECT_EQ(patched.regs.esi, unpatched.regs.esi);
    EXPECT_EQ(patched.regs.edi, unpatched.regs.edi);
}

class FontRows : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(HostImage::Prepare());
        HostSim::Heap::Reset();
        Global() = nullptr;
    }
    void TearDown() override { EXPECT_TRUE(HostSim::Heap::Errors().empty()); }
};

// One test: the rows stay written for the life of the process, so the host's own
// runs come first, then a start with the fonts off, then the install.
TEST_F(FontRows, BesideTheHostsOwnBytes) {
    ASSERT_EQ(BytesAt(kAllocationSite, 5), kHostCall);
    ASSERT_EQ(BytesAt(kStoreSite, 6), kHostStore);
    ASSERT_EQ(BytesAt(kStoreSite + 6, 7), kHostEpilogue);
    ASSERT_STREQ(FolderText(), "Data\\Fonts");

    // The host's own: its size, its global, its word at +0x14.
    const Exit hostAllocation = Allocate();
    ASSERT_TRUE(hostAllocation.caught) << hostAllocation.Describe();
    EXPECT_EQ(HostSim::Heap::SizeOf(reinterpret_cast<void*>(hostAllocation.regs.eax)), kHostSize);
    HostSim::Heap::Free(reinterpret_cast<void*>(hostAllocation.regs.eax));
    // A manager whose first font has a name too long for "&name;" and whose second is Mine.
    std::string longPath = "Data\\Fonts\\" + std::string(300, 'x') + ".fnt";
    char minePath[] = "Data\\Fonts\\Mine.fnt";
    Font longName{1, longPath.data(), 1, {}}, mine{1, minePath, 2, {}};
    std::vector<Font*> block(31, nullptr);
    block[0] = &longName;
    block[1] = &mine;
    const Exit hostStore = Store(block.data());
    ASSERT_TRUE(hostStore.caught) << hostStore.Describe();
    EXPECT_EQ(hostStore.EspDelta(), 32);  // ECX, EDI, ESI, the frame and the return address
    EXPECT_EQ(hostStore.regs.ecx, 0x0C0C0C0Cu);
    EXPECT_EQ(Global(), reinterpret_cast<FontManager*>(block.data()));
    const Exit host = CreateManager();
    ASSERT_TRUE(host.caught) << host.Describe();
    FontManager* hostManager = Global();
    EXPECT_EQ(host.regs.eax, reinterpret_cast<uint32_t>(hostManager));
    EXPECT_EQ(HostSim::Heap::SizeOf(hostManager), kHostSize);
    EXPECT_EQ(hostManager->word14, HostSim::Fonts::kHostWord);
    for (uint32_t i = 0; i < HostSim::Fonts::kHostFontCount; ++i) EXPECT_EQ(hostManager->fonts[i]->loaded, 1) << i;
    FreeManager(hostManager, HostSim::Fonts::kHostFontCount);
    Global() = nullptr;

    // With the fonts off nothing in the host's code or tables changes, and one line says so.
    const std::vector<uint8_t> before = CodeAndTables();
    ZEL::Fonts::Settings::bAllowExtraFonts.ValueFromString("0");
    {
        LogCapture log;
        ZEL::Fonts::Initialize();
        EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Extra Fonts are disabled"}));
    }
    EXPECT_TRUE(CodeAndTables() == before);

    ZEL::Fonts::Settings::bAllowExtraFonts.ValueFromString("1");
    {
        LogCapture log;
        ZEL::Fonts::Initialize();
        EXPECT_TRUE(log.Lines().empty()) << ::testing::PrintToString(log.Lines());
    }
    EXPECT_EQ(BytesAt(kAllocationSite, 1), std::vector<uint8_t>{0xE8});
    EXPECT_EQ(BytesAt(kStoreSite, 1), std::vector<uint8_t>{0xE9});
    EXPECT_EQ(BytesAt(kStoreSite + 6, 7), kHostEpilogue);  // the host's own epilogue stays where it was

    // The allocation: room for 31 slots, the host's size ignored, the stack as the host left it.
    const Exit allocation = Allocate();
    ExpectSameEnd(hostAllocation, allocation, false);
    EXPECT_EQ(HostSim::Heap::SizeOf(reinterpret_cast<void*>(allocation.regs.eax)), kEnlargedSize);
    HostSim::Heap::Free(reinterpret_cast<void*>(allocation.regs.eax));

    // The store: the global, then the host's epilogue with every register as the host's gives them.
    Global() = nullptr;
    {
        LogCapture log;
        const Exit store = Store(block.data());
        ExpectSameEnd(hostStore, store, true);
        EXPECT_EQ(store.regs.ecx, hostStore.regs.ecx);
        EXPECT_EQ(store.regs.edx, hostStore.regs.edx);
        EXPECT_EQ(store.eflags & kArithmeticFlags, hostStore.eflags & kArithmeticFlags);
        EXPECT_EQ(Global(), reinterpret_cast<FontManager*>(block.data()));
        // A name that does not fit is not registered at all: cut short it would name another.
        EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Loading Fonts in Data\\Fonts\\Extra", "\tString Literals...",
                                                         "\t\t&Mine;", "Finished loading fonts."}));
        EXPECT_EQ(Tile::TraitNameToID("&Mine;"), 2u);
        for (uint32_t id = 7; id <= 31; ++id) EXPECT_EQ(block[id - 1], &longName) << id;
    }

    // The whole build through both rows.
    Global() = nullptr;
    LogCapture log;
    const Exit patched = CreateManager();
    ExpectSameEnd(host, patched, false);
    FontManager* manager = Global();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(patched.regs.eax, reinterpret_cast<uint32_t>(manager));
    EXPECT_EQ(HostSim::Heap::SizeOf(manager), kEnlargedSize);
    EXPECT_EQ(manager->word14, HostSim::Fonts::kHostWord);  // id 6 is never written
    auto* slots = reinterpret_cast<Font* const*>(manager);
    for (uint32_t id = 7; id <= 31; ++id) EXPECT_EQ(slots[id - 1], slots[0]) << id;  // no extra font: font 1
    EXPECT_STREQ(FolderText(), "Data\\Fonts\\Extra");
    EXPECT_EQ(Tile::TraitNameToID("&Handwritten;"), 5u);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Loading Fonts in Data\\Fonts\\Extra", "\tString Literals...",
                                                     "\t\t&Kingthings_Regular;", "\t\t&Kingthings_Shadowed;",
                                                     "\t\t&Tahoma_Bold_Small;", "\t\t&Daedric_Font;",
                                                     "\t\t&Handwritten;", "Finished loading fonts."}));
    FreeManager(manager, HostSim::Fonts::kHostFontCount);
    Global() = nullptr;
}

}  // namespace
