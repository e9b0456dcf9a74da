// The host apps' own messages, declared once (see platform/objc/message.h), app by app. Qualified
// lookup in `hosts::msg` also finds the messages of the frameworks below.
#pragma once

#include "platform/preferences/messages.h"

namespace hosts {

// Only declared, not defined: the messages below need the names for Ref results, and
// camera_classes.h, which defines these classes, itself includes this header.
class CAMBottomBar;
class CAMCaptureController;
class CAMModeDial;
class CAMPreviewViewController;

namespace msg {

using namespace preferences::msg;
using objc::BOOL;

// The Camera app.
// CAMCaptureController
inline constexpr Message<"isFlashActive", BOOL()> isFlashActive;
// CAMModeDial
inline constexpr Message<"selectedMode", NSInteger()> selectedMode;
// CAMModeDial sends this from its public setter and has a separate private setter that stores the
// mode, so the signature here has to fit both.
inline constexpr Message<"setSelectedMode:", void(NSInteger)> setSelectedMode;
// CAMBottomBar
inline constexpr Message<"modeDial", Ref<CAMModeDial>()> modeDial;
inline constexpr Message<"flipButton", Ref<uikit::UIButton>()> flipButton;
// CAMHDRButton
inline constexpr Message<"setHDRMode:", void(NSInteger)> setHDRMode;
inline constexpr Message<"setAllowsAutomaticHDRMode:", void(BOOL)> setAllowsAutomaticHDRMode;
// CAMViewfinderViewController
inline constexpr Message<"_setHDRMode:", void(NSInteger)> _setHDRMode;
// Takes no arguments, so the selector has no colon. The shutter in CAMViewfinderViewController
// sends it.
inline constexpr Message<"_captureStillImageWithCurrentSettings", void()>
    _captureStillImageWithCurrentSettings;
// The BOOL tells the sender whether the capture succeeded, and the id pointer is an out parameter
// for an error object.
inline constexpr Message<"_captureStillImageWithRequest:error:", BOOL(id, id*)>
    _captureStillImageWithRequest_error;
inline constexpr Message<"_captureController", Ref<CAMCaptureController>()> _captureController;
inline constexpr Message<"_previewViewController", Ref<CAMPreviewViewController>()> _previewViewController;
inline constexpr Message<"_bottomBar", Ref<CAMBottomBar>()> _bottomBar;
inline constexpr Message<"_handleFlipButtonReleased:", void(id)> _handleFlipButtonReleased;

// The Phone app.
inline constexpr Message<"showFavoritesTab:recentsTab:contactsTab:keypadTab:voicemailTab:",
                         void(bool, bool, bool, bool, bool)>
    showFavoritesTab_recentsTab_contactsTab_keypadTab_voicemailTab;
// The Phone app sends this and the five questions after it anew at each activation, so an answer
// may differ from one activation to the next.
inline constexpr Message<"showsFaceTimeAudioRecents", bool()> showsFaceTimeAudioRecents;
inline constexpr Message<"showsFaceTimeVideoRecents", bool()> showsFaceTimeVideoRecents;
// The answer becomes the fourth argument of the tab message above, the Keypad tab.
inline constexpr Message<"showsPhoneDialer", bool()> showsPhoneDialer;
// The answer becomes the fifth argument of the tab message, the Voicemail tab.
inline constexpr Message<"showsPhoneVoicemail", bool()> showsPhoneVoicemail;
// Decides whether cellular calls are listed in Recents; the other call kinds have questions of
// their own.
inline constexpr Message<"showsTelephonyRecents", bool()> showsTelephonyRecents;
inline constexpr Message<"showsThirdPartyRecents", bool()> showsThirdPartyRecents;

// The Settings app.
// PSBadgedTableCell
inline constexpr Message<"badgeWithInteger:", void(NSInteger)> badgeWithInteger;
// PSPasscodeField
inline constexpr Message<"initWithNumberOfEntryFields:", Ref<Object>(NSInteger)> initWithNumberOfEntryFields;
// PSUIPrefsListController
inline constexpr Message<"_loadThirdPartySpecifiersWithCompletion:", void(uikit::CompletionBlock)>
    _loadThirdPartySpecifiersWithCompletion;

// SBWallpaperEffectView (SpringBoard)
inline constexpr Message<"initWithWallpaperVariant:", Ref<Object>(NSInteger)> initWithWallpaperVariant;
inline constexpr Message<"setStyle:", void(NSInteger)> setStyle;
inline constexpr Message<"wallpaperVariant", NSInteger()> wallpaperVariant;

// SpringBoard. Its classes are private: a library reaches them by name, so object results are
// declared as plain objects.
// SBIcon
inline constexpr Message<"displayName", Ref<NSString>()> displayName;
inline constexpr Message<"isFolderIcon", BOOL()> isFolderIcon;
// SBIconView
inline constexpr Message<"defaultIconImageFrame", CGRect()> defaultIconImageFrame;
inline constexpr Message<"icon", Ref<Object>()> icon;
inline constexpr Message<"isInDock", BOOL()> isInDock;
inline constexpr Message<"isEditing", BOOL()> isEditing;
// Arguments follow the selector's parts: first the editing state, then whether to animate. Both
// are BOOL, so the compiler can't notice a swap.
inline constexpr Message<"setIsEditing:animated:", void(BOOL, BOOL)> setIsEditing_animated;
inline constexpr Message<"iconLabelAlpha", CGFloat()> iconLabelAlpha;
inline constexpr Message<"setIconLabelAlpha:", void(CGFloat)> setIconLabelAlpha;
// A single BOOL follows the one colon, and the leading underscore is part of the selector.
inline constexpr Message<"_updateCloseBoxAnimated:", void(BOOL)> _updateCloseBoxAnimated;
// SBIconViewMap
inline constexpr Message<"mappedIconViewForIcon:", Ref<Object>(id)> mappedIconViewForIcon;
// SBIconListView
inline constexpr Message<"visibleIcons", Ref<NSArray>()> visibleIcons;
// The four arguments are the icon, its index, createViewNow and pop, in that order. The index is
// unsigned, and the last two share a type, so keep their order in mind when sending.
inline constexpr Message<"_layoutIcon:atIndex:createViewNow:pop:", void(id, NSUInteger, BOOL, BOOL)>
    _layoutIcon_atIndex_createViewNow_pop;
// The double belongs to the first part and the BOOL to domino. Swapped arguments would still
// convert silently in C++.
inline constexpr Message<"layoutIconsIfNeeded:domino:", void(double, BOOL)> layoutIconsIfNeeded_domino;
// SBIconController
inline constexpr Message<"sharedInstance", Ref<Object>()> sharedInstance;
// A different selector from setIsEditing:animated: above. The runtime matches the whole string, so
// replacing one leaves the other as it was.
inline constexpr Message<"setIsEditing:", void(BOOL)> setIsEditing;
inline constexpr Message<"homescreenIconViewMap", Ref<Object>()> homescreenIconViewMap;

}  // namespace msg
}  // namespace hosts
