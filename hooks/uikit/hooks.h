// The replacements and added methods Velumo_UIKit installs, grouped by what they change. Each hook
// reads the master flag and its own on every call and otherwise hands the call on unchanged.
#pragma once

#include "hooks/uikit/state.h"

namespace velumo_uikit {

// Status bar: the carrier text, the time's weight, the breadcrumb.
void setAttributedString(id self, SEL cmd, id text);
BOOL updateServiceItem(id self, SEL cmd, long contentType, id serviceString, id crossfadeString,
                       double maxWidth, long actions);
long timeTextStyle(id self, SEL cmd);
BOOL canShowBreadcrumbs(id self, SEL cmd);

// Keyboard: the dictation key and a haptic tap per touch.
BOOL shouldShowDictationKey(id self, SEL cmd);
void keyboardTouchesBegan(id self, SEL cmd, id touches, id event);
Ref<objc::Object> tapticEngine(id self, SEL cmd);
void tapticFeedback(id self, SEL cmd, int feedback);

// Table separators.
void setSeparatorStyle(id self, SEL cmd, long style);
long separatorStyle(id self, SEL cmd);
void setCellSeparatorHidden(id self, SEL cmd, BOOL hidden);
BOOL cellSeparatorHidden(id self, SEL cmd);

// The Settings app: passcode dots, update badges, other apps' section.
Ref<objc::Object> initPasscodeField(id self, SEL cmd, long entryFields);
void badgedCellLayoutSubviews(id self, SEL cmd);
void badgeWithInteger(id self, SEL cmd, long badge);
void loadThirdPartySpecifiers(id self, SEL cmd, uikit::CompletionBlock completion);

}  // namespace velumo_uikit
