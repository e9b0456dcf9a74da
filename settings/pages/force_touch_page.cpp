// Force Touch: the look of the home screen's shortcut menus and three changes to their entries,
// plus the link to the Custom Timers page. Its three colour rows reload the table 0.1 s after a
// colour is stored, so their swatches show it.
#include "settings/pages/page_list.h"
#include "settings/shell/cell_rows.h"
#include "settings/shell/color_rows.h"
#include "settings/shell/messages.h"
#include "settings/shell/page_pattern.h"

namespace velumo {

namespace force_touch_page {

using foundation::NSString;

// Used both by the switch row and as a controllingKey in kOptionalRows. The two must name the same
// key, or the switch would no longer show and hide its rows.
constexpr store::StoreKey kColorizeBlur = store::key::kShortcutsColorizeBlur;
// Key of a switch that is itself an optional row. It controls the blur colour row in turn, so the
// two entries form a chain.
constexpr const char* kUsesCustomBlurColor = "usesCustomColorForBackgroundBlur";
constexpr store::StoreKey kColorizeLabels = store::key::kShortcutsColorizeLabels;
constexpr store::StoreKey kDimIcons = store::key::kShortcutsDimIcons;
// Controls no rows. It is the anchor by which the alpha slider and the label colours find their
// place in the list.
constexpr store::StoreKey kHideDividerLines = store::key::kShortcutsHideDividerLines;
// The slider's key, and also the anchor of the label colours while "Dim Icons Instead of Blur" is
// on, since the slider is then in the list.
constexpr const char* kDimmedIconAlpha = "shortcutsDimmedIconAlpha";

// The colour keys are arrays, not pointers, because chooseColor takes its key as a template
// argument. A named constant array is allowed there; a pointer to a string literal is not.
constexpr char kBlurColorKey[] = "shortcutMenuBackgroundBlurColor";
constexpr char kTitleColorKey[] = "shortcutMenuTextColor";
constexpr char kSubtitleColorKey[] = "shortcutMenuSubtitleTextColor";
// Shared by the rows and the alert, so a colour that was never stored starts as the same black in
// both.
constexpr const char* kBlack = "#000000";

// Fixes the dictionary and the fallback, leaving title, action and key to the caller. The action
// must be the one registered below for the same key, otherwise a tap would store a colour that
// this row does not show.
constexpr RowSpec forceTouchColorRow(const char* title, RowAction action, const char* colorKey) {
  return colorRow(title, action, store::kForceTouchDefaults, colorKey, kBlack);
}

// The fixed rows only; the colour rows, the inner switch and the alpha slider come from
// kOptionalRows. "Remove Divider Lines" has to stay in this list because two of those entries are
// anchored to its key.
constexpr RowSpec kRows[] = {
    group("Control Center Modules").footer("Customize Module Actions"),
    linkRow("Custom Timers", entry::customTimers, Text::Raw).withIcon("vluAppForceTouchSettingsIcon.png"),
    group("Shortcut Menu Appearance", Text::Localized)
        .footer(
            "By default 'Colorize Background Blur' will color the background based on the dominant color of "
            "the app icon."),
    switchRow("Colorize Background Blur", kColorizeBlur),
    switchRow("Colorize Labels", kColorizeLabels),
    switchRow("Hide Wallpaper Blur", store::key::kShortcutsHideBackgroundBlur),
    switchRow("Dim Icons Instead of Blur", kDimIcons),
    switchRow("Remove Divider Lines", kHideDividerLines),
    group("Shortcuts", Text::Localized),
    switchRow("Remove Beta Feedback", "userRequestsRemovingBetaFeedbackShortcut"),
    switchRow("Remove Share App", "userRequestsRemovingShareShortcut"),
    switchRow("Reverse Order", "userRequestsReversedShortcutOrder"),
};

// Alpha runs from 0.0 to 1.0 and defaults to 0.2. A header and a slider make two rows, so the
// entry for this list leaves singleRow unset.
constexpr RowSpec kAlphaSliderSpecs[] = {
    group("Dimmed Icon Alpha", Text::Localized),
    typedSlider("Dimmed Icon Alpha", kDimmedIconAlpha, 0.0, 1.0, 0.2),
};
// Shown by "Colorize Labels". With "Dim Icons Instead of Blur" off the group is anchored to
// "Remove Divider Lines"; with it on, to the alpha slider, which keeps the slider's own group
// together.
constexpr RowSpec kCustomColorSpecs[] = {
    group("Shortcut Menu Colors", Text::Localized),
    forceTouchColorRow("Title Text Color", msg::setTitleColor, kTitleColorKey),
    forceTouchColorRow("Subtitle Text Color", msg::setSubtitleColor, kSubtitleColorKey),
};
// Kept apart from the colour row below because each has its own controlling key.
constexpr RowSpec kUseCustomColorSpec[] = {switchRow("Use Custom Color", kUsesCustomBlurColor)};
constexpr RowSpec kCustomColorSpec[] = {
    forceTouchColorRow("Background Blur Color", msg::setBackgroundBlurColor, kBlurColorKey)};

// "Colorize Background Blur" off removes only the inner switch: a shown blur colour row stays.
constexpr OptionalRows kOptionalRows[] = {
    {.controllingKey = kColorizeBlur.key,
     .holder = "useCustomColorSpec",
     .rows = kUseCustomColorSpec,
     .singleRow = true},
    {.controllingKey = kUsesCustomBlurColor,
     .holder = "customColorSpec",
     .rows = kCustomColorSpec,
     .singleRow = true},
    {.controllingKey = kDimIcons.key,
     .holder = "alphaSliderSpecs",
     .rows = kAlphaSliderSpecs,
     .anchorKey = kHideDividerLines.key},
    {.controllingKey = kColorizeLabels.key,
     .holder = "customColorSpecs",
     .rows = kCustomColorSpecs,
     .anchorKey = kHideDividerLines.key,
     .anchorSwitch = kDimIcons.key,
     .switchedAnchor = kDimmedIconAlpha},
};

// Covers values stored through the page's ordinary rows. Colours picked in the alert are announced
// by kColorPosts instead.
constexpr PostSpec kPosts[] = {kSettingsChanged};

// savesTypedSliderValues is set for the alpha slider, which is a typedSlider row.
constexpr PageDescription kPage{.className = entry::forceTouch.className,
                                .dictionary = store::kForceTouchDefaults,
                                .rows = kRows,
                                .posts = kPosts,
                                .optionalRows = kOptionalRows,
                                .savesTypedSliderValues = true};

constexpr PostSpec kColorPosts[] = {{Centre::DarwinByName, store::notification::kSettings}};
// Gives no delayedPosts, unlike the Flipswitch page's colour save, so the reload is the one step
// listed here for after the delay.
constexpr ColorSave kColorSave{.posts = kColorPosts, .delay = 0.1, .refresh = Refresh::Reload};

// Each colour action opens the alert (no alpha) at its key's stored colour, else black, and stores
// the chosen colour under that key.
template <const char* Key>
void chooseColor(objc::id self, objc::SEL) {
  // The key comes from the template argument, so the function needs no row and there is one
  // instance per colour. The cast is unchecked: this may be registered only on classes whose
  // instances are area pages.
  chooseColorForKey(static_cast<TKVelumoAreaListController*>(self), store::kForceTouchDefaults, Key, kBlack,
                    kColorSave);
}

}  // namespace force_touch_page

objc::ClassDefinition pages::forceTouch() {
  using namespace force_touch_page;
  // Pairs each selector with its key, and the pairs must match those in the colour rows. For
  // example, "Title Text Color" sends setTitleColor, which runs chooseColor with kTitleColorKey
  // and stores under "shortcutMenuTextColor".
  return areaPageDefinition(kPage.className, kPage, &makeAreaPage<kPage>,
                            {objc::method<&chooseColor<kSubtitleColorKey>>(msg::setSubtitleColor),
                             objc::method<&chooseColor<kTitleColorKey>>(msg::setTitleColor),
                             objc::method<&chooseColor<kBlurColorKey>>(msg::setBackgroundBlurColor)});
}

}  // namespace velumo
