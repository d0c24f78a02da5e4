#pragma once
// The handlers of the menu fixes' rows: each reads the host's registers and stack
// at its site by name and says where the host goes on.
#include "patch/PatchTable.h"

namespace ZEL::Menus::Hooks {

using Patch::HookContext;

// The fixes (MenuFixHandlers.cpp).
void SetMessageDuration(HookContext& context);
void ForgetDestroyedBox(HookContext& context);
void DeliverIntoResultString(HookContext& context);
void ClearResultString(HookContext& context);
void ForgetResultString(HookContext& context);
void FilterBoundKey(HookContext& context);
void GuardNullObject(HookContext& context);
void GenericMenuBranch(HookContext& context);
void ForwardClick(HookContext& context);

// The tracking of menus that open, close and reload (MenuTracking.cpp).
void OnMenuRequested(HookContext& context);
void OnTabSwitched(HookContext& context);
void OnMenuShown(HookContext& context);
void OnTopMenuOpened(HookContext& context);
void OnTopMenuClosing(HookContext& context);
void OnMenuActivated(HookContext& context);
void OnMenuReloaded(HookContext& context);
void OnMenuDestroyed(HookContext& context);
void OnMenuHidden(HookContext& context);
void OnLeavingMenus(HookContext& context);

}  // namespace ZEL::Menus::Hooks
