// The Quick Edit pages' own messages, declared once (see platform/objc/message.h). Qualified lookup in
// `velumo_qe::msg` also finds the messages of the frameworks below.
#pragma once

#include "platform/hosts/messages.h"
#include "platform/outside/messages.h"

namespace velumo_qe {

namespace msg {

using namespace hosts::msg;
using foundation::NSArray;
using namespace outside::msg;
using uikit::UISwitch;
using uikit::UITableView;

// VelumoQuickEditPage
inline constexpr Message<"handleEnableSwitch:", void(UISwitch*)> handleEnableSwitch;
inline constexpr Message<"prefManager", Ref<Object>()> prefManager;
inline constexpr Message<"rootTableView", Ref<Object>()> rootTableView;
inline constexpr Message<"setPrefManager:", void(Object*)> setPrefManager;
inline constexpr Message<"setRootTableView:", void(UITableView*)> setRootTableView;

// The dock blur style picker
inline constexpr Message<"tappedOnCellWithStyle:", void(int)> tappedOnCellWithStyle;
inline constexpr Message<"checkArray", void()> checkArray;
inline constexpr Message<"backdropStyles", Ref<Object>()> backdropStyles;
inline constexpr Message<"setBackdropStyles:", void(NSArray*)> setBackdropStyles;

}  // namespace msg
}  // namespace velumo_qe
