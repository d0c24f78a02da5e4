#include "MenuHookHandlers.h"

#include "MenuHooks.h"
#include "host/GameAddresses.h"
#include "model/Menu.h"
#include "model/MenuTile.h"
#include "model/TextEditBox.h"
#include "model/TextEditMenu.h"
#include "model/UIMessage.h"
#include "patch/RowHelpers.h"

namespace ZEL::Menus::Hooks {
namespace {

using Patch::Reg;
using Patch::Word;

// Where the message code keeps the duration asked for and the word it loads next.
constexpr size_t kRequestedDuration = 0x1C / 4, kMessageWord = 0x20 / 4;
// The generic menu's branch reads two of its frame's words.
constexpr size_t kBranchKind = 0x98 / 4, kBranchTarget = 0x90 / 4;

template <typename T>
T At(uint32_t address, uint32_t offset) {
    return *reinterpret_cast<const T*>(static_cast<uintptr_t>(address + offset));
}

}  // namespace

void SetMessageDuration(HookContext& context) {
    if (auto* message = Reg<UIMessage>(context.ebp)) {
        const float requested = context.StackFloat(kRequestedDuration);
        message->duration = requested > 0.0f ? requested : static_cast<float>(DefaultMessageDuration());
        const uint32_t longest = MaxMessageDuration();
        if (longest > 0 && message->duration > static_cast<float>(longest)) message->duration = static_cast<float>(longest);
    }
    context.eax = context.Stack(kMessageWord);
}

void ForgetDestroyedBox(HookContext& context) { Reg<TextEditBox>(context.esi)->Forget(); }

void DeliverIntoResultString(HookContext& context) { context.ecx = Word(TextEditMenu::GetResultString()); }

void ClearResultString(HookContext&) { TextEditMenu::GetResultString()->Clear(); }

void ForgetResultString(HookContext&) { TextEditMenu::ForgetResultString(); }

void FilterBoundKey(HookContext& context) {
    if (!IsKeyAllowed(static_cast<uint8_t>(context.ebx))) context.Leave(0);
}

void GuardNullObject(HookContext& context) {
    if (context.ebp) {
        context.ecx = At<uint32_t>(context.ebp, 4);
        context.edx = At<uint32_t>(context.ebp, 0);
        return;
    }
    context.ecx = context.edx = 0;
    context.edi = Host::Tile::GuardByte.address;
    *Host::Tile::GuardByte = 1;
}

// Each condition is tested only once those before it hold, so no pointer is read
// before it was found non-null.
void GenericMenuBranch(HookContext& context) {
    context.ebp = context.Stack(kBranchKind);
    context.ebx = context.Stack(kBranchTarget);
    context.next = Host::GenericMenu::BranchNotTaken;
    const uint32_t none = context.edi;
    if (context.esi == none) return;
    // The tile it tests is a menu tile; the host compares the low byte of its menu's state.
    Menu* menu = Reg<MenuTile>(context.esi)->menu;
    if (Word(menu) == none || context.ebp == 4) return;
    const auto state = static_cast<uint8_t>(menu->state);
    if ((state != 8 && state != 1) || context.ebx == none) return;
    context.next = Host::GenericMenu::BranchTaken;
}

void ForwardClick(HookContext& context) {
    auto* menu = Reg<ClickForwardingMenu>(context.edi);
    menu->vtable->click(menu, 1, menu->clickedTile);
}

}  // namespace ZEL::Menus::Hooks
