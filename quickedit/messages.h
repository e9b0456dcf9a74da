// Velumo_QE's own messages, declared once (see platform/objc/message.h): the methods it adds to
// SpringBoard's classes and those of its window and area list. Qualified lookup in `velumo_qe::msg`
// also finds the pages', the preference manager's, SpringBoard's, UIKit's and Foundation's messages.
#pragma once

#include "platform/hosts/messages.h"
#include "quickedit/pages/messages.h"

namespace velumo_qe::msg {

using namespace hosts::msg;
using objc::BOOL;

// Added to SBIconController and SBIconView
inline constexpr Message<"vlu_iconViewDisplaysEditBox:", BOOL(id)> vlu_iconViewDisplaysEditBox;
inline constexpr Message<"vlu_editBoxTapped", void()> vlu_editBoxTapped;
inline constexpr Message<"vlu_isShowingEditBox", BOOL()> vlu_isShowingEditBox;
inline constexpr Message<"vlu_quickEditBoxView", Ref<Object>()> vlu_quickEditBoxView;
inline constexpr Message<"setVlu_quickEditBoxView:", void(id)> setVlu_quickEditBoxView;
// VelumoQuickEditWindow
inline constexpr Message<"presentWindowAnimated:", void(BOOL)> presentWindowAnimated;
inline constexpr Message<"dismissWindowAnimated:", void(BOOL)> dismissWindowAnimated;
inline constexpr Message<"commonSetup", void()> commonSetup;
// VelumoQuickEditRootViewController
inline constexpr Message<"handleClosingQuickEditWindow:", void(id)> handleClosingQuickEditWindow;

}  // namespace velumo_qe::msg
