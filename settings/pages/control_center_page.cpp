// Control Center: links to the toggle-colour pages, then the control centre's appearance and
// behaviour, its darkening view, wallpaper alpha and background colour. Which toggle-colour links
// show depends on two other control-centre add-ons' library files, tested each time the rows are
// built.
#include "platform/foundation/filesystem.h"
#include "settings/pages/page_list.h"
#include "settings/shell/cell_rows.h"
#include "settings/shell/color_rows.h"
#include "settings/shell/messages.h"
#include "settings/shell/page_pattern.h"

namespace velumo {

namespace control_center_page {

using foundation::NSString;

// A file at one of these paths is the whole test for an add-on; whether its library is loaded or
// enabled plays no part.
constexpr const char* kFlipControlCenterLibrary = "/usr/lib/libflipcontrolcenter.dylib";
constexpr const char* kOrsoloLibrary = "/usr/lib/liborsolo.dylib";

// Keys shared by a switch, its optional rows and, for the colour, the alert that edits it. Those
// held as a StoreKey need ".key" where an optional row expects a plain string.
constexpr store::StoreKey kCustomBlurStrength = store::key::kUsesCustomCCBlurStength;
constexpr const char* kRemoveWhiteView = "userRequestsRemovingWhiteView";
constexpr store::StoreKey kReplaceWithBlur = store::key::kUserRequestsSereval;
constexpr const char* kCustomDarkeningAlpha = "useCustomDarkeningAlpha";
// Used both as the opacity slider's key and as the anchor that places the blur style group after
// that slider.
constexpr const char* kDarkeningAlpha = "controlCenterDarkeningAlpha";
constexpr const char* kCustomWallpaperAlpha = "useCustomWallpaperAlpha";
constexpr store::StoreKey kCustomBackgroundColor = store::key::kUseCustomCCBackgroundColor;
constexpr const char* kBackgroundColor = "controlCenterBackgroundColor";
// Serves as the default for the colour row and for the alert, so both start from the same colour.
constexpr const char* kWhite = "#ffffff";

bool hasFlipControlCenter() {
  return foundation::fileExistsAtPath(kFlipControlCenterLibrary);
}
bool hasOrsolo() {
  return foundation::fileExistsAtPath(kOrsoloLibrary);
}
bool hasEither() {
  return hasFlipControlCenter() || hasOrsolo();
}
// The exact opposite of hasEither, so one of the two opening groups shows and the other does not.
bool hasNeither() {
  return !hasEither();
}

// The same title serves three links; the group header above each one tells them apart.
constexpr RowSpec toggleColorsLink(const PageEntry& page) {
  return linkRow("Custom Toggle Colors", page, Text::Raw).withIcon("vluLustrinSettingsIcon.png");
}

// The conditions decide the opening sections. With neither add-on, the stock link sits alone in an
// untitled group. With only Orsolo, the "Stock Toggles" header appears above it, followed by an
// "Orsolo" group with its own link. With both, two groups lead to the same flipswitch page. A
// group and its link carry the same condition, since a link left without its header would fall
// into the group before it.
constexpr RowSpec kRows[] = {
    group("Stock Toggles").when(&hasEither),
    group().when(&hasNeither),
    toggleColorsLink(entry::stockToggleColors),
    group("FlipControlCenter").when(&hasFlipControlCenter),
    toggleColorsLink(entry::flipswitchToggleColors).when(&hasFlipControlCenter),
    group("Orsolo").when(&hasOrsolo),
    toggleColorsLink(entry::flipswitchToggleColors).when(&hasOrsolo),
    group("Appearance", Text::Localized),
    switchRow("Custom Blur Strength", kCustomBlurStrength),
    switchRow("Disable Button Text", "disableCCButtonText"),
    switchRow("Disable Status Text", "disableCCStatusText"),
    switchRow("Disable Toggle Coloring", store::key::kDisableToggleColors),
    switchRow("Remove Page Dots", "userRequestsRemovingCCPageDots"),
    switchRow("Remove White Overlay", kRemoveWhiteView),
    group("Behavior", Text::Localized),
    switchRow("Disable on LockScreen", store::key::kDisableCCOnLockScreen),
    switchRow("Show On First Swipe", store::key::kControlCenterFirstSwipe),
    switchRow("Use Old Bounce", store::key::kUsingOldCCBounce),
    group("Darkening View", Text::Localized)
        .footer(
            "Custom opacity only affects the darkening view when not replacing the darkening view with blur. "
            "If you'd like to remove it entirely set custom opacity to 0"),
    switchRow("Replace With Blur", kReplaceWithBlur),
    switchRow("Use Custom Opacity", kCustomDarkeningAlpha),
    group("Wallpaper Alpha", Text::Localized)
        .footer(
            "The Control Center blurs use a wallpaper image for color highlights, you can increase this to "
            "make colors more vibrant in the blur"),
    switchRow("Use Custom Alpha", kCustomWallpaperAlpha),
    group("Background Color", Text::Localized),
    switchRow("Use Custom Color", kCustomBackgroundColor),
};

// These rows bring their own group header, so they are anchored after the last "Appearance"
// switch. Placed right after their own switch, the header would take the remaining switches into
// its group.
constexpr RowSpec kBlurSpecs[] = {
    group("Blur Strength", Text::Localized),
    typedSlider("Blur Strength", "controlCenterBlurStregth", 0.0, 1.0, 1.0),
};
// There is no header here, so the slider stays in the "Darkening View" group. It starts at 0.6,
// and its lower bound is the 0 that the group's footer mentions.
constexpr RowSpec kDarkeningSpec[] = {typedSlider("Darkening View Alpha", kDarkeningAlpha, 0.0, 1.0, 0.6)};
// With both darkening switches on, this group comes after the opacity slider; with only the blur
// on, after the opacity switch. Either way it lands at the end of the "Darkening View" section, so
// its header takes in no rows that belong there.
constexpr RowSpec kDarkeningBlurSpec[] = {
    group("Darkening Blur Style", Text::Localized),
    blurStyleSegment("userStyleForSereval"),
};
constexpr RowSpec kWallpaperSpec[] = {
    typedSlider("Wallpaper View Alpha", "controlCenterWallpaperAlpha", 0.0, 1.0, 0.6)};
// The row names its action by selector, so that selector must also be registered on the page's
// class below, or choosing the row would find no method.
constexpr RowSpec kColorSpec[] = {colorRow("Background Color", msg::setControlCenterBackgroundColor,
                                           store::kControlCenterDefaults, kBackgroundColor, kWhite)};

// The blur style group follows the opacity slider while that is shown, else the opacity switch.
constexpr OptionalRows kOptionalRows[] = {
    {.controllingKey = kCustomBlurStrength.key,
     .holder = "blurSpecs",
     .rows = kBlurSpecs,
     .anchorKey = kRemoveWhiteView},
    {.controllingKey = kCustomDarkeningAlpha,
     .holder = "darkeningSpec",
     .rows = kDarkeningSpec,
     .singleRow = true},
    {.controllingKey = kReplaceWithBlur.key,
     .holder = "darkeningBlurSpec",
     .rows = kDarkeningBlurSpec,
     .anchorKey = kCustomDarkeningAlpha,
     .anchorSwitch = kCustomDarkeningAlpha,
     .switchedAnchor = kDarkeningAlpha},
    {.controllingKey = kCustomWallpaperAlpha,
     .holder = "wallpaperSpec",
     .rows = kWallpaperSpec,
     .singleRow = true},
    {.controllingKey = kCustomBackgroundColor.key,
     .holder = "colorSpec",
     .rows = kColorSpec,
     .singleRow = true},
};

// Covers ordinary value changes; a colour picked in the alert uses its own list of posts below.
constexpr PostSpec kPosts[] = {kSettingsChanged};

constexpr PageDescription kPage{.className = entry::controlCenter.className,
                                .dictionary = store::kControlCenterDefaults,
                                .rows = kRows,
                                .posts = kPosts,
                                .optionalRows = kOptionalRows,
                                .savesTypedSliderValues = true};

// Separate from the page's posts because the colour is saved through the alert's own path, with
// its own delay and a reload to refresh the page.
constexpr PostSpec kColorPosts[] = {{Centre::DarwinByName, store::notification::kSettings}};
constexpr ColorSave kColorSave{.posts = kColorPosts, .delay = 0.1, .refresh = Refresh::Reload};

// `setControlCenterBackgroundColor`: the alert (no alpha) starts at the stored colour, else white.
void setControlCenterBackgroundColor(objc::id self, objc::SEL) {
  // The cast relies on self being an area page, which holds because the method is registered only
  // on this page's class.
  chooseColorForKey(static_cast<TKVelumoAreaListController*>(self), store::kControlCenterDefaults,
                    kBackgroundColor, kWhite, kColorSave);
}

}  // namespace control_center_page

objc::ClassDefinition pages::controlCenter() {
  using namespace control_center_page;
  // The longer form is needed to add a method of the page's own; the class name and factory must
  // both come from the same description.
  return areaPageDefinition(
      kPage.className, kPage, &makeAreaPage<kPage>,
      {objc::method<&setControlCenterBackgroundColor>(msg::setControlCenterBackgroundColor)});
}

}  // namespace velumo
