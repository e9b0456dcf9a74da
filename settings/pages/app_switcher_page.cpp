// App Switcher: force-touch behaviour, what the cards show, a limit on the number of cards, and the
// wallpaper appearance behind the switcher and of the home-screen card.
#include "settings/pages/page_list.h"
#include "settings/shell/cell_rows.h"
#include "settings/shell/page_pattern.h"

namespace velumo {

namespace app_switcher_page {

// These three keys are named because each is used twice: by the switch that stores it and by the
// optional rows that depend on it. If the two uses differed, the switch would no longer control
// its rows.
constexpr store::StoreKey kLimitCards = store::key::kUserLimitsMaxSwitcherCards;
constexpr const char* kCustomWallpaper = "usesCustomSwitcherWallpaper";
constexpr const char* kCustomCardWallpaper = "usesCustomSwitcherCardWallpaper";

// The two force-touch haptic switches store true when on, although their titles speak of
// disabling and their keys of playing.
constexpr RowSpec kRows[] = {
    group("Force Touch", Text::Localized),
    switchRow("Disable Pop From Side", store::key::kDisablePopFromSide),
    switchRow("Disable Side Peek Haptic", store::key::kPlayInitialHapticFeedback),
    switchRow("Disable Side Pop Haptic", store::key::kPlayCommitHapticFeedback),
    group("Switcher Cards", Text::Localized),
    switchRow("Display Icon Badges", "userRequestsSwitcherIconBadges"),
    switchRow("Hide Icon & Label", store::key::kHideSwitcherIconAndLabel),
    switchRow("Hide Inactive App Cards", "userRemovesInactiveAppsFromSwitcher"),
    switchRow("Limit Displayed Cards", kLimitCards),
    group("Switcher Wallpaper", Text::Localized),
    switchRow("No Blur", "userDisablesAppSwitcherBlur"),
    switchRow("Customize Appearance", kCustomWallpaper),
    group("Switcher Home Card Wallpaper", Text::Localized),
    switchRow("Customize Appearance", kCustomCardWallpaper),
};

// The count starts at 10 and is bounded to 1 through 100, so zero cards cannot be chosen. The
// stepper is handed its dictionary directly, and it has to be the one named in the page
// description.
constexpr RowSpec kMaxCards[] = {
    stepperRow("Maximum Cards", "switcherMaxCards", store::kAppSwitcherDefaults,
               {.initial = 10, .minimum = 1, .maximum = 100}),
};

// The framework's own slider (no typed values), with integer bounds.
constexpr RowSpec darkeningSlider(const char* key) {
  // The default equals the lower bound, so the slider starts at its far left until a value is
  // stored.
  return RowSpec{.kind = RowKind::Slider, .title = "Darkening Amount", .key = key, .defaultValue = integer(0)}
      .with(property::kMin, integer(0))
      .with(property::kMax, integer(1))
      .with(property::kShowValue, integer(1));
}

// These keys begin with "switcherBackground" and the card's with "switcherForeground"; the titles
// are the same in both tables, so only the keys keep the two sets of values apart.
constexpr RowSpec kWallpaperRows[] = {
    blurStyleList("Blur style", "switcherBackgroundStyle", WithTransparent::No),
    blurStrengthList("Blur Strength", "switcherBackgroundBlurStrength"),
    saturationList("Saturation Amount", "switcherBackgroundSaturationAmount"),
    darkeningSlider("switcherBackgroundDarkeningAmount"),
};

// Unlike the list for the switcher's own background, the style list here includes the transparent
// choice.
constexpr RowSpec kCardWallpaperRows[] = {
    blurStyleList("Blur style", "switcherForegroundWallpaperStyle", WithTransparent::Yes),
    blurStrengthList("Blur Strength", "switcherForegroundBlurStrength"),
    saturationList("Saturation Amount", "switcherForegroundSaturationAmount"),
    darkeningSlider("switcherForegroundDarkeningAmount"),
};

// Ties each switch to the rows it reveals. For example, turning on "Limit Displayed Cards" brings
// in the stepper, kept under "maxCardsSpec". That table has exactly one row and is marked as
// single; the two wallpaper tables have four rows each and are not.
constexpr OptionalRows kOptionalRows[] = {
    {.controllingKey = kLimitCards.key, .holder = "maxCardsSpec", .rows = kMaxCards, .singleRow = true},
    {.controllingKey = kCustomWallpaper, .holder = "wallpaperSpecs", .rows = kWallpaperRows},
    {.controllingKey = kCustomCardWallpaper, .holder = "cardWallpaperSpecs", .rows = kCardWallpaperRows},
};

constexpr PostSpec kPosts[] = {kSettingsChanged};

// The page's dictionary is also the one given to the stepper, so its switches and the card limit
// are stored together.
constexpr PageDescription kPage{.className = entry::appSwitcher.className,
                                .dictionary = store::kAppSwitcherDefaults,
                                .rows = kRows,
                                .posts = kPosts,
                                .optionalRows = kOptionalRows};

}  // namespace app_switcher_page

objc::ClassDefinition pages::appSwitcher() {
  using namespace app_switcher_page;
  return areaPageDefinition<kPage>();
}

}  // namespace velumo
