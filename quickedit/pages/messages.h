// The Quick Edit pages' own messages, declared once (see platform/objc/message.h). Qualified lookup in
// `velumo_qe::msg` also finds the messages of the frameworks below.
#pragma once

#include "platform/uikit/messages.h"

namespace velumo_qe {

namespace msg {

using namespace uikit::msg;
using uikit::UISwitch;
using uikit::UITableView;

// TKVLUPrefManager (SpringBoard's, asked by the pages)
inline constexpr Message<"sharedPrefs", Ref<Object>()> sharedPrefs;

// VelumoQuickEditPage
inline constexpr Message<"handleEnableSwitch:", void(UISwitch*)> handleEnableSwitch;
inline constexpr Message<"prefManager", Ref<Object>()> prefManager;
inline constexpr Message<"rootTableView", Ref<Object>()> rootTableView;
inline constexpr Message<"setPrefManager:", void(Object*)> setPrefManager;
inline constexpr Message<"setRootTableView:", void(UITableView*)> setRootTableView;

}  // namespace msg
}  // namespace velumo_qe
