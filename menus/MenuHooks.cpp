// The menu fixes' patch table, written once at start in the installer's steps and
// order. Every row is of the patch engine's kinds; the shapes that end a host
// function or hand a call on are named beside the table: the epilogues the
// handlers leave through, the host functions the tracking rows go on into (a
// call row keeps the host's return address, a jump row replaces the host's own
// jump there), and the host functions replaced as a whole. Each step's rows are
// one table: its sites are checked before any is written, and a step whose site
// holds what it does not expect (another plugin's patch) stays out whole.
#include "MenuHooks.h"

#include <iterator>
#include <string>

#include "EventHandlers.h"
#include "MenuEventHooks.h"
#include "MenuHookHandlers.h"
#include "MenuSettings.h"
#include "host/GameAddresses.h"
#include "log/ModuleLog.h"
#include "model/TemplateOwner.h"
#include "model/TextEditBox.h"
#include "model/TileTemplate.h"
#include "patch/RowHelpers.h"

namespace ZEL::Menus::Hooks {
namespace {

using Patch::Fn;

using Patch::CallAt;
using Patch::Code;
using Patch::JumpAt;
using Patch::kLeave;
using Patch::Kind;
using Patch::Replay;
using Patch::Row;

// How the handlers that leave end their host functions: the text-edit menu's
// (pop ecx, pop esi, 16 bytes of locals, ret) and the key binding's refusal (pop
// edi, pop ebx, ret 12; EAX 0).
constexpr Code kTextEditMenuEpilogue = {0x59, 0x5E, 0x83, 0xC4, 0x10, 0xC3};
constexpr Code kKeyBindingEpilogue = {0x5F, 0x5B, 0xC2, 0x0C, 0x00};
// The host functions the tracking rows go on into.
constexpr uint32_t kAfterOpened = Host::UIManager::AfterMenuOpened.address;
constexpr uint32_t kAfterClosed = Host::UIManager::AfterMenuClosed.address;

// What the host has at the sites, as the rows expect it before they write. Most
// of it is assumed (`.assumed`): the simulator's encoding of instructions known
// by what they do, or its own code where nothing is known of the host's (the
// targets of the host's calls into code nothing names among them).
constexpr Code kFunctionPrologue = {0x55, 0x8B, 0xEC, 0x83, 0xEC};  // push ebp ; mov ebp, esp ; sub esp, ...
constexpr Code kLoadResultString = {0xB9, 0x38, 0xB7, 0xB3, 0x00};  // mov ecx, <the host's result string>
// The focus told of the new active tile: push ebx ; push esi ; call ; add esp, 8 ;
// mov eax, [esi+88h] ; mov [esp+10h], eax ; mov eax, [esp+10h].
constexpr Code kActiveTileNotice = {0x53, 0x56, 0xE8, 0xB7, 0xDA, 0x45, 0x00, 0x83, 0xC4, 0x08, 0x8B, 0x86,
                                    0x88, 0x00, 0x00, 0x00, 0x89, 0x44, 0x24, 0x10, 0x8B, 0x44, 0x24, 0x10};

// The text-edit box's host entries, replaced by the program's own members.
void __thiscall SetActiveEntry(TextEditBox* box, uint32_t active) { box->SetActive((active & 0xFF) != 0); }
void __thiscall HandleKeyEntry(TextEditBox* box, uint32_t key) { box->HandleKey(key); }
const char* __thiscall BuildDisplayTextEntry(TextEditBox* box) { return box->BuildDisplayText(); }
// The host's function that adds a template to its receiver's list, replaced: the
// newest of a name comes first, so a template defined again is the one found.
void __thiscall AddTemplateEx(TemplateOwner* owner, Tile::Template* templ) {
    if (!templ) return;
    templ->owner = owner;
    owner->templates.PushFront(templ);
}

uint32_t Address(const char* text) { return reinterpret_cast<uint32_t>(text); }

// Statics the steps fill before they write their rows.
std::string g_factionRankText;
uint32_t g_defaultMessageDuration = 3, g_maxMessageDuration = 10;
// A setting's text can be this long (the INI reader's buffer); reserved once, the
// rank text never moves.
constexpr size_t kLongestSettingText = 512;

Row g_factionRankText_[] = {
    {.site = Host::FactionRank::NoNameTextOperand, .kind = Kind::Dword, .holds = Host::FactionRank::NoNameText,
     .assumed = true},
    {.site = Host::FactionRank::NoNextRankTextOperand, .kind = Kind::Dword, .holds = Host::FactionRank::NoNameText,
     .assumed = true},
};

Row g_messageDuration[] = {
    // The message in EBP, the duration asked for at [ESP+1Ch]; the host's own code up to 0x5A96AF is replaced.
    // The host's test ebp, ebp ; je ; call ... is the handler's.
    {.site = Host::UIMessage::SetDuration, .handler = SetMessageDuration,
     .continuation = Host::UIMessage::SetDurationGoOn,
     .covers = {0x85, 0xED, 0x74, 0x0E, 0xE8}, .assumed = true},
    {.site = Host::UIMessage::DefaultDurationOperand, .kind = Kind::Dword, .holds = 2, .assumed = true},
};

// Each the host's call of its substring search.
const Row kTextureCase[] = {
    {.site = Host::TexturePath::Search1, .kind = Kind::Call, .function = Fn(&StrStrNoCase),
     .covers = {0xE8, 0x4F, 0xEF, 0x44, 0x00}, .assumed = true},
    {.site = Host::TexturePath::Search2, .kind = Kind::Call, .function = Fn(&StrStrNoCase),
     .covers = {0xE8, 0x1F, 0xEF, 0x44, 0x00}, .assumed = true},
    {.site = Host::TexturePath::Search3, .kind = Kind::Call, .function = Fn(&StrStrNoCase),
     .covers = {0xE8, 0xEF, 0xEE, 0x44, 0x00}, .assumed = true},
    {.site = Host::TexturePath::Search4, .kind = Kind::Call, .function = Fn(&StrStrNoCase),
     .covers = {0xE8, 0xBF, 0xEE, 0x44, 0x00}, .assumed = true},
    {.site = Host::TexturePath::Search5, .kind = Kind::Call, .function = Fn(&StrStrNoCase),
     .covers = {0xE8, 0x92, 0xEE, 0x44, 0x00}, .assumed = true},
    {.site = Host::TexturePath::Search6, .kind = Kind::Call, .function = Fn(&StrStrNoCase),
     .covers = {0xE8, 0x65, 0xEE, 0x44, 0x00}, .assumed = true},
    {.site = Host::TexturePath::Search7, .kind = Kind::Call, .function = Fn(&StrStrNoCase),
     .covers = {0xE8, 0x29, 0xEE, 0x44, 0x00}, .assumed = true},
    {.site = Host::TexturePath::Search8, .kind = Kind::Call, .function = Fn(&StrStrNoCase),
     .covers = {0xE8, 0xA8, 0x27, 0x43, 0x00}, .assumed = true},
};

const Row kTextEdit[] = {
    {.site = Host::TextEditBox::SetActive.address, .function = Fn(&SetActiveEntry), .covers = kFunctionPrologue,
     .assumed = true},
    {.site = Host::TextEditBox::HandleKey.address, .function = Fn(&HandleKeyEntry), .covers = kFunctionPrologue,
     .assumed = true},
    {.site = Host::TextEditBox::RefreshDisplayText.address, .function = Fn(&BuildDisplayTextEntry),
     .covers = kFunctionPrologue, .assumed = true},
    // mov [esi+0Ch], al: a byte store.
    {.site = Host::TextEditBox::ConstructByte, .kind = Kind::Bytes, .bytes = {0x89}, .covers = {0x88}, .assumed = true},
    // The box in ESI; then the host's mov [esi+18h], edi ; mov [esi+1Eh], di ; mov [esi+1Ch], di.
    {.site = Host::TextEditBox::Destroyed, .handler = ForgetDestroyedBox,
     .continuation = Host::TextEditBox::DestroyedGoOn,
     .replay = {0x89, 0x7E, 0x18, 0x66, 0x89, 0x7E, 0x1E, 0x66, 0x89, 0x7E, 0x1C}, .room = 11, .assumed = true},
    // mov ecx, <the host's result string>, in place: the text goes where the program asked.
    {.site = Host::TextEditMenu::DeliverResult, .handler = DeliverIntoResultString,
     .continuation = Host::TextEditMenu::DeliverResultGoOn, .covers = kLoadResultString, .assumed = true},
    {.site = Host::TextEditMenu::ClearResult, .handler = ClearResultString,
     .continuation = Host::TextEditMenu::ClearResultGoOn, .covers = kLoadResultString, .assumed = true},
    {.site = Host::TextEditMenu::DoneEpilogue, .handler = ForgetResultString, .continuation = kLeave,
     .epilogue = kTextEditMenuEpilogue, .room = kTextEditMenuEpilogue.size, .covers = kTextEditMenuEpilogue,
     .assumed = true},
};

const Row kItemTemplateNames[] = {
    {.site = Host::ItemTemplate::InventoryNameOperand, .kind = Kind::Dword, .to = Address("inv_item_template"),
     .holds = Host::ItemTemplate::HostName, .assumed = true},
    {.site = Host::ItemTemplate::ContainerNameOperand, .kind = Kind::Dword, .to = Address("cont_item_template"),
     .holds = Host::ItemTemplate::HostName, .assumed = true},
    {.site = Host::ItemTemplate::MapNameOperand, .kind = Kind::Dword, .to = Address("map_item_template"),
     .holds = Host::ItemTemplate::HostName, .assumed = true},
    {.site = Host::ItemTemplate::MagicNameOperand, .kind = Kind::Dword, .to = Address("magic_item_template"),
     .holds = Host::ItemTemplate::HostName, .assumed = true},
};

Row g_activeEffectLimit[] = {
    {.site = Host::HUD::ActiveEffectLimitOperand, .kind = Kind::Bytes, .covers = {6}, .assumed = true},
};

const Row kKeyConfig[] = {
    // The host's call of its own test of a control.
    {.site = Host::ControlsMenu::IsConfigurableCall, .kind = Kind::Call, .function = Fn(&IsControlConfigurable),
     .covers = {0xE8, 0xA2, 0xFF, 0xFF, 0xFF}, .assumed = true},
    // The scan code in BL; a refused key ends the binding with EAX 0. The host's cmp bl, 1 ; je onwards.
    {.site = Host::KeyBinding::Filter, .handler = FilterBoundKey, .continuation = Host::KeyBinding::Allowed,
     .epilogue = kKeyBindingEpilogue, .covers = {0x80, 0xFB, 0x01, 0x74, 0x23}, .assumed = true},
};

const Row kNullGuard[] = {
    // The host's mov ecx, [ebp+4] ; mov edx, [ebp], done by the handler when EBP holds an object.
    {.site = Host::Tile::NullGuard, .handler = GuardNullObject, .continuation = Host::Tile::NullGuardGoOn, .room = 6,
     .covers = {0x8B, 0x4D, 0x04, 0x8B, 0x55, 0x00}, .assumed = true},
};

const Row kGenericMenuBranch[] = {
    // The handler chooses 0x5A414A or 0x5A4247; the host's mov ebp, [esp+98h] onwards is its.
    {.site = Host::GenericMenu::Branch, .handler = GenericMenuBranch, .continuation = Host::GenericMenu::BranchNotTaken,
     .covers = {0x8B, 0xAC, 0x24, 0x98, 0x00, 0x00, 0x00}, .assumed = true},
};

const Row kTracking[] = {
    // mov edx, [ecx] ; push 0 ; mov eax, [edx+198h] ; call eax ; test al, al: the player asked again.
    {.site = Host::MenuTracking::RequestMenu, .handler = OnMenuRequested,
     .continuation = Host::MenuTracking::RequestMenuGoOn,
     .replay = {0x8B, 0x11, 0x6A, 0x00, 0x8B, 0x82, 0x98, 0x01, 0x00, 0x00, 0xFF, 0xD0, 0x84, 0xC0}, .room = 14,
     .assumed = true},
    // mov eax, [esp+8] ; cmp eax, 9: the flags go on to the host's branch.
    {.site = Host::MenuTracking::TabSwitch, .handler = OnTabSwitched, .continuation = Host::MenuTracking::TabSwitchGoOn,
     .replay = {0x8B, 0x44, 0x24, 0x08, 0x83, 0xF8, 0x09}, .room = 7, .assumed = true},
    // The host's own setting of trait 6001 up to 0x583AFC (test edi, edi ; je ; push edi ...) is the handler's.
    {.site = Host::MenuTracking::ShowMenu, .handler = OnMenuShown, .continuation = Host::MenuTracking::ShowMenuGoOn,
     .covers = {0x85, 0xFF, 0x74, 0x14, 0x57}, .assumed = true},
    // push 0 ; push 1 ; mov ecx, esi.
    {.site = Host::MenuTracking::CloseMenu, .handler = OnTopMenuClosing,
     .continuation = Host::MenuTracking::CloseMenuGoOn,
     .replay = {0x6A, 0x00, 0x6A, 0x01, 0x8B, 0xCE}, .room = 6, .assumed = true},
    // The host's own jumps and calls into the functions these rows go on into.
    {.site = Host::MenuTracking::SelfOpened1, .handler = OnTopMenuOpened, .continuation = kAfterOpened,
     .covers = JumpAt(Host::MenuTracking::SelfOpened1, kAfterOpened), .assumed = true},
    {.site = Host::MenuTracking::SelfOpened2, .handler = OnTopMenuOpened, .continuation = kAfterOpened,
     .covers = JumpAt(Host::MenuTracking::SelfOpened2, kAfterOpened), .assumed = true},
    {.site = Host::MenuTracking::SelfOpened3, .kind = Kind::Call, .handler = OnTopMenuOpened,
     .continuation = kAfterOpened,
     .covers = CallAt(Host::MenuTracking::SelfOpened3, kAfterOpened)},
    {.site = Host::MenuTracking::SelfOpened4, .kind = Kind::Call, .handler = OnTopMenuOpened,
     .continuation = kAfterOpened,
     .covers = CallAt(Host::MenuTracking::SelfOpened4, kAfterOpened)},
    {.site = Host::MenuTracking::SelfClosed1, .kind = Kind::Call, .handler = OnTopMenuClosing,
     .continuation = kAfterClosed,
     .covers = CallAt(Host::MenuTracking::SelfClosed1, kAfterClosed)},
    {.site = Host::MenuTracking::SelfClosed2, .kind = Kind::Call, .handler = OnTopMenuClosing,
     .continuation = kAfterClosed,
     .covers = CallAt(Host::MenuTracking::SelfClosed2, kAfterClosed)},
    {.site = Host::MenuTracking::SelfClosed3, .kind = Kind::Call, .handler = OnTopMenuClosing,
     .continuation = kAfterClosed,
     .covers = CallAt(Host::MenuTracking::SelfClosed3, kAfterClosed)},
    {.site = Host::MenuTracking::SelfClosed4, .kind = Kind::Call, .handler = OnTopMenuClosing,
     .continuation = kAfterClosed,
     .covers = CallAt(Host::MenuTracking::SelfClosed4, kAfterClosed)},
    // Menu::Activate's push esi ; push edi ; push 1 ; push 0 ; mov esi, ecx.
    {.site = Host::Menu::Activate.address, .handler = OnMenuActivated, .continuation = Host::MenuTracking::ActivateGoOn,
     .replay = {0x56, 0x57, 0x6A, 0x01, 0x6A, 0x00, 0x8B, 0xF1}, .room = 8, .assumed = true},
    // add esp, 4 ; push eax ; push 1, all before the handler: it reads EAX alone.
    {.site = Host::MenuTracking::Reload, .handler = OnMenuReloaded, .continuation = Host::MenuTracking::ReloadGoOn,
     .replay = {0x83, 0xC4, 0x04, 0x50, 0x6A, 0x01}, .when = Replay::BeforeHandler, .room = 6, .assumed = true},
    // mov eax, [ecx] ; mov edx, [eax+34h].
    {.site = Host::MenuTracking::Destroy, .handler = OnMenuDestroyed, .continuation = Host::MenuTracking::DestroyGoOn,
     .replay = {0x8B, 0x01, 0x8B, 0x50, 0x34}, .assumed = true},
    // push ecx ; push ebx ; push esi ; mov esi, ecx. Every menu the host hides
    // passes here, and only OnClose's scripts act on it (no tile system takes
    // OnClose): without one the stub goes on at once, the flags the host's.
    {.site = Host::MenuTracking::Hide, .handler = OnMenuHidden, .continuation = Host::MenuTracking::HideGoOn,
     .replay = {0x51, 0x53, 0x56, 0x8B, 0xF1}, .assumed = true,
     .guard = Patch::Guard::WordSet(HandlerCountWord(OnClose)).KeepingFlags()},
    // push ebx ; push esi ; mov ebx, ecx ; push edi ; mov edi, 9.
    {.site = Host::MenuTracking::LeaveMenus, .handler = OnLeavingMenus,
     .continuation = Host::MenuTracking::LeaveMenusGoOn,
     .replay = {0x53, 0x56, 0x8B, 0xD9, 0x57, 0xBF, 0x09, 0x00, 0x00, 0x00}, .room = 10, .assumed = true},
};

const Row kActiveTileNops[] = {
    {.site = Host::ActiveTile::AfterStore, .kind = Kind::Nops, .room = 24, .covers = kActiveTileNotice,
     .assumed = true},
};

const Row kClickForward[] = {
    // The host's mov ecx, [edi+28h] ; push ecx ; push 1 ; mov ecx, edi ; call (the base menu's click).
    {.site = Host::MenuClick::Forward, .handler = ForwardClick, .continuation = Host::MenuClick::ForwardGoOn,
     .room = 13,
     .covers = {0x8B, 0x4F, 0x28, 0x51, 0x6A, 0x01, 0x8B, 0xCF, 0xE8, 0xDF, 0xC6, 0x45, 0x00}, .assumed = true},
};

const Row kAddTemplate[] = {
    {.site = Host::TemplateOwner::AddTemplate.address, .function = Fn(&AddTemplateEx), .covers = kFunctionPrologue,
     .assumed = true},
};

const PatchStep kSteps[] = {
    {"PatchFactionRankText", g_factionRankText_},
    {"PatchUIMessageDuration", g_messageDuration},
    {"PatchTextureCaseSensitivity", kTextureCase},
    {"PatchTextEdit", kTextEdit},
    {"PatchItemTemplateNames", kItemTemplateNames},
    {"PatchHUDActiveEffectLimit", g_activeEffectLimit},
    {"PatchKeyConfig", kKeyConfig},
    {"NullGuard", kNullGuard},
    {"GenericMenuBranch", kGenericMenuBranch},
    {"Tracking", kTracking},
    {"ActiveTileNops", kActiveTileNops},
    {"ClickForward", kClickForward},
    {"AddTemplate", kAddTemplate},
};

// The generic menu's slots besides its click, each hooked unless it is already.
constexpr MenuEventType kGenericMenuEvents[] = {OnClick, OnMouseover, OnScroll, OnDrag, OnInput, Update};
constexpr uint32_t kGenericMenu = 1011;

}  // namespace

std::span<const PatchStep> PatchSteps() { return kSteps; }

const char* FactionRankText() { return g_factionRankText.c_str(); }
uint32_t DefaultMessageDuration() { return g_defaultMessageDuration; }
uint32_t MaxMessageDuration() { return g_maxMessageDuration; }

void PatchFactionRankText() {
    if (g_factionRankText.capacity() < kLongestSettingText) g_factionRankText.reserve(kLongestSettingText);
    const char* setting = Settings::sFactionRankText.GetString();
    g_factionRankText.assign(setting ? setting : "", 0, kLongestSettingText - 2);
    g_factionRankText += '\x7F';
    for (Row& row : g_factionRankText_) row.to = Address(g_factionRankText.c_str());
    if (Patch::Install(g_factionRankText_)) return;  // refused: its lines say why
    LOG(LogLevel::Message, "ZEL::Menus::Hooks::PatchFactionRankText", "Patched default faction rank text to %s",
        g_factionRankText.c_str());
}

void PatchUIMessageDuration() {
    g_defaultMessageDuration = static_cast<uint32_t>(Settings::iDefaultMessageDuration.GetInt());
    g_maxMessageDuration = static_cast<uint32_t>(Settings::iMaxMessageDuration.GetInt());
    g_messageDuration[1].to = g_defaultMessageDuration;
    if (Patch::Install(g_messageDuration)) return;
    LOG(LogLevel::Message, "ZEL::Menus::Hooks::PatchUIMessageDuration",
        "UIMessage duration fixed with default length of %d seconds", g_defaultMessageDuration);
}

void PatchTextureCaseSensitivity() { Patch::Install(kTextureCase); }

void PatchTextEdit() { Patch::Install(kTextEdit); }

void PatchItemTemplateNames() {
    if (Patch::Install(kItemTemplateNames)) return;
    LOG(LogLevel::Message, "ZEL::Menus::Hooks::PatchItemTemplateNames", "Patched item template names.");
}

void PatchHUDActiveEffectLimit() {
    const int32_t limit = Settings::iActiveEffectLimit.GetInt();
    if (limit < 1 || limit > 255) return;  // the host's own limit stays
    g_activeEffectLimit[0].bytes = {static_cast<uint8_t>(limit)};
    if (Patch::Install(g_activeEffectLimit)) return;
    LOG(LogLevel::Message, "ZEL::Menus::Hooks::PatchHUDActiveEffectLimit", "HUD Active Effects limit set to %d", limit);
}

void PatchKeyConfig() { Patch::Install(kKeyConfig); }

void Initialize() {
    if (Settings::bFixFactionRankText.GetBool()) PatchFactionRankText();
    if (Settings::bFixMessageDuration.GetBool()) PatchUIMessageDuration();
    if (Settings::bFixTextureCaseSensitivity.GetBool()) PatchTextureCaseSensitivity();
    PatchTextEdit();
    PatchItemTemplateNames();
    PatchHUDActiveEffectLimit();
    if (Settings::bExtendKeyConfig.GetBool()) PatchKeyConfig();
    Patch::Install(kNullGuard);
    LOG(LogLevel::Message, "ZEL::Menus::Hooks::Initialize", "GenericMenu preparement...");
    g_log->Indent();
    Patch::Install(kGenericMenuBranch);
    for (MenuEventType event : kGenericMenuEvents) InstallEventHook(event, kGenericMenu);
    g_log->Outdent();
    LOG(LogLevel::Message, "ZEL::Menus::Hooks::Initialize", "GenericMenu Good-To-Go!");
    LOG(LogLevel::Message, "ZEL::Menus::Hooks::Initialize", "Tracking the Big-Four-Giants (tm)");
    Patch::Install(kTracking);
    Patch::Install(kActiveTileNops);
    Patch::Install(kClickForward);
    Patch::Install(kAddTemplate);
}

}  // namespace ZEL::Menus::Hooks
