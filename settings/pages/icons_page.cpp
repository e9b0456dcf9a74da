// Icons: icon size, hiding and colouring of badges, two touch behaviours, the dots beside icon
// labels with their colours, and the hiding of labels. A "Hide All" switch turned on clears the
// switches it makes pointless in the same write.
#include "platform/corefoundation/notification_functions.h"
#include "platform/preferences/table_cell.h"
#include "settings/pages/page_list.h"
#include "settings/shell/cell_rows.h"
#include "settings/shell/color_rows.h"
#include "settings/shell/page_pattern.h"
#include "store/read.h"
#include "store/write.h"

namespace velumo {

namespace icons_page {

using foundation::NSArray;
using foundation::NSNumber;
using foundation::NSString;
using objc::Object;

// These four keys are named once because the row table, the optional rows and the setter all refer
// to them. The setter and updateSpecifiers match keys by their text, so a spelling that differed
// in one place would store a value without showing or hiding its rows.
constexpr const char* kCustomSize = "usesCustomIconSize";
constexpr const char* kColoredBadges = "userRequestsColoredBadges";
constexpr const char* kBadgeStyle = "userStyleForIconBadgeColoring";
constexpr const char* kCustomDotColors = "useCustomLabelIndicatorColors";

// Titles repeat ("Hide All" stands under both Badges and Labels), so a row is told apart by its
// key and not by its title.
constexpr RowSpec kRows[] = {
    group("Appearance", Text::Localized),
    switchRow("Use Custom Size", kCustomSize),
    group("Badges", Text::Localized),
    switchRow("Hide All", store::key::kHidesAllIconBadges),
    switchRow("Hide On Docked Icons", store::key::kHideDockBadges),
    switchRow("Hide On Folder Icons", store::key::kHideFolderBadges),
    switchRow("Use Custom Color", kColoredBadges),
    group("Behavior", Text::Localized),
    switchRow("Don't Darken With Tap", store::key::kDisablesShadowWhenTapped),
    switchRow("Suppress Icon Jittering", store::key::kSupressesIconJittering),
    group("Icon Label Dots", Text::Localized)
        .footer(
            "Velumo makes two new types of icon dots available. Notification Indicators are perfect for when "
            "hiding icon badges but still want a minimal way of knowing a notifiaction exists. Running "
            "indicators are just fun to have."),
    switchRow("Hide Blue Update Dot", store::key::kDisablesBlueUpdateDot),
    switchRow("Hide Orange Beta Dot", store::key::kDisablesOrangeBetaDot),
    switchRow("Use Notification Indicator Dot", "userRequestsNotificationIndicatorDot"),
    switchRow("Use Running Indicator Dot", "userRequestsRunningIndicatorDot"),
    switchRow("Use Custom Colors", kCustomDotColors),
    group("Labels", Text::Localized),
    switchRow("Disable Label Shadow", store::key::kHidesLabelShadow),
    switchRow("Hide All", store::key::kHidesAllIconLabels),
    switchRow("Hide On Docked Icons", store::key::kHidesDockedIconLabels),
    switchRow("Hide On Folder Icons", store::key::kHidesFolderIconLabels),
};

// The dictionary, key and default travel on the row itself, which lets one handler,
// setColorForSpecifier, serve the badge, border and dot colours alike.
constexpr RowSpec iconColor(const char* title, const char* colorKey, const char* defaultColor) {
  return colorRow(title, msg::setColorForSpecifier, store::kIconDefaults, colorKey, defaultColor);
}

constexpr RowSpec kSizeRows[] = {
    group("Custom Icon Scale", Text::Raw),
    typedSlider("Icon Scale", "customIconScaleSize", 0.1, 2.0, 1.0),
};
constexpr RowSpec kBorderRows[] = {
    switchRow("Add Badge Border", "userRequestsBadgeBorder"),
    iconColor("Border Color", "iconBadgeBorderColor", "#ffffff"),
};
// Values and titles pair by position: 1 is "Custom Color" and 2 is "Dominant App Color".
// Reordering one array without the other would store the wrong style for the tapped title.
constexpr PropertyValue kBadgeStyles[] = {integer(1), integer(2)};
constexpr const char* kBadgeStyleTitles[] = {"Custom Color", "Dominant App Color"};
constexpr RowSpec kColorChoiceRows[] = {
    group("Color Badges via", Text::Raw),
    segment("Color Badges via", kBadgeStyle, kBadgeStyles, kBadgeStyleTitles).withDefault(integer(2)),
};
constexpr RowSpec kCustomColor[] = {iconColor("Custom Color", "iconBadgeColor", "#ff0303")};
// "Recently Updated Dot" is stored under the empty key, unlike its neighbours.
constexpr RowSpec kDotColorRows[] = {
    iconColor("Beta Dot", "userIconBetaDotColor", "#ffc103"),
    iconColor("Notification Indicator Dot", "userNotificationIndicatorDotColor", "#ff0000"),
    iconColor("Recently Updated Dot", "", "#0362ff"),
    iconColor("Running Indicator Dot", "userRunningIndicatorDotColor", "#ffffff"),
};

// Must stay equal to the value that kBadgeStyles pairs with "Custom Color".
constexpr int kCustomBadgeColorStyle = 1;
// Serves as the shownFor test of the custom colour row, because a style is a number and not an
// on/off value: a stored 1 shows the row, a stored 2 hides it.
bool customBadgeColorStyle(Object* stored) {
  return store::readInteger(stored) == kCustomBadgeColorStyle;
}

// Two entries share kColoredBadges, and updateSpecifiers fetches their rows by the holder names
// "useBadgeSpecs" and "colorChoiceSpecs". Rename a holder here and there together.
constexpr OptionalRows kOptionalRows[] = {
    {.controllingKey = kCustomSize, .holder = "customSizeSpecs", .rows = kSizeRows},
    {.controllingKey = kColoredBadges, .holder = "useBadgeSpecs", .rows = kBorderRows},
    {.controllingKey = kColoredBadges, .holder = "colorChoiceSpecs", .rows = kColorChoiceRows},
    // While the style is the custom colour, whether or not badges are coloured: after the style's
    // segment while it is shown, else after the badge colouring switch.
    {.controllingKey = kBadgeStyle,
     .holder = "customColorSpec",
     .rows = kCustomColor,
     .singleRow = true,
     .anchorKey = kColoredBadges,
     .anchorSwitch = kColoredBadges,
     .switchedAnchor = kBadgeStyle,
     .shownFor = &customBadgeColorStyle},
    {.controllingKey = kCustomDotColors, .holder = "dotColorSpecs", .rows = kDotColorRows},
};

constexpr PostSpec kSettingsPost[] = {kSettingsChanged};
constexpr PostSpec kColorSavedPosts[] = {{Centre::DarwinByName, store::notification::kSettings}};
constexpr PostSpec kBadgeUpdate[] = {{Centre::Darwin, store::notification::kBadgeUpdate}};
// The save is announced at once by name, while the badge update waits for the delayed step, after
// the 0.2 s.
constexpr ColorSave kColorSave{
    .posts = kColorSavedPosts, .delay = 0.2, .refresh = Refresh::RebuildRows, .delayedPosts = kBadgeUpdate};

// The setter below makes its posts itself, so changing the posts listed here does not by itself
// change what a switch of this page announces.
constexpr PageDescription kPage{.className = entry::icons.className,
                                .dictionary = store::kIconDefaults,
                                .rows = kRows,
                                .posts = kSettingsPost,
                                .optionalRows = kOptionalRows,
                                .keyboardSaveButton = true,
                                .respringButton = true,
                                .savesTypedSliderValues = true};

// Compares the characters and not the pointers, so a key read from a row matches a constant with
// the same text.
bool isOneOf(std::string_view key, std::initializer_list<std::string_view> keys) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// A "Hide All" switch turned on clears the switches under it in the same write.
struct Reset {
  const char* key;
  // The list does not own its strings. The array behind it lives as long as kResets because the
  // braces there initialise it directly; a Reset filled from a temporary list elsewhere would be
  // left pointing at a dead array.
  std::initializer_list<const char*> clears;
};
const Reset kResets[] = {
    {store::key::kHidesAllIconLabels.key,
     {store::key::kHidesDockedIconLabels.key, store::key::kHidesFolderIconLabels.key}},
    {store::key::kHidesAllIconBadges.key, {store::key::kHideFolderBadges.key}},
};

// Stores one changed row and brings the page in line with it. The order is: write and announce,
// give the page the new dictionary, reload if other switches were cleared, then show or hide the
// optional rows.
void setPreferenceValue(objc::id self, objc::SEL, Object* value, PSSpecifier* row) {
  // A missing row, or a key that is not a string, leaves keyText null, and the change is dropped
  // before anything is stored.
  auto* keyText = row ? dynamic_cast<NSString*>(row->property(property::kKey)) : nullptr;
  if (!keyText || !value) return;
  Ref<TKVelumoAreaListController> page(static_cast<TKVelumoAreaListController*>(self));
  const std::string key = keyText->utf8();
  // The badge style segment is saved through here too, so the value need not be a switch's;
  // whatever readBoolean cannot read counts as off.
  const bool on = store::readBoolean(value).value_or(false);
  // The changed row's own value comes first and any cleared switches follow. Turning on "Hide All"
  // for labels gives three changes, the switch and two falses; turning it off gives one, because
  // the loop below acts when the value is on.
  std::vector<store::Change> changes{{key, Ref<Object>(value)}};
  for (const Reset& reset : kResets)
    if (on && key == reset.key)
      for (const char* cleared : reset.clears) changes.push_back({cleared, NSNumber::numberWithBool(false)});
  // More than one change means that a reset matched, so rows other than the tapped one now show
  // outdated values.
  const bool resets = changes.size() > 1;
  // The lambda borrows key by reference, so it must not be kept beyond this call.
  store::Written written = store::writeDictionary(store::kIconDefaults, changes, [&] {
    post(kSettingsChanged);
    // The two touch behaviours are the exceptions; a change to another key also asks for a new
    // icon layout.
    if (!isOneOf(key, {store::key::kDisablesShadowWhenTapped.key, store::key::kSupressesIconJittering.key}))
      post({Centre::Darwin, store::notification::kIconLayout});
  });
  // The page receives the written dictionary before its rows are reloaded or rearranged below.
  objc::send(page, msg::setUserDefaults, written.dictionary.get());
  if (resets) page->reloadSpecifiers();  // the cleared switches show off
  // Covers the colouring switch and its style. The colours themselves are saved by saveHexString,
  // which has its own delayed badge update.
  if (isOneOf(key, {kColoredBadges, kBadgeStyle})) post({Centre::Darwin, store::notification::kBadgeUpdate});
  // These are the controlling keys of kOptionalRows. A new controlling key has to be added here as
  // well, or changing it would not send the message that shows or hides its rows.
  if (isOneOf(key, {kCustomSize, kColoredBadges, kBadgeStyle, kCustomDotColors}))
    objc::send(page, msg::updateSpecifiersWithValue_andKey, on, keyText);
}

// The badge colouring switch puts the colouring choice in first, then the border rows above it,
// and takes the border rows out first; every other key as the pattern does.
void updateSpecifiers(objc::id self, objc::SEL, bool on, NSString* key) {
  auto* page = static_cast<TKVelumoAreaListController*>(self);
  // A null key also goes to the pattern, which keeps the comparison from reading through a null
  // pointer.
  if (!key || key->utf8() != kColoredBadges) {
    page->showOptionalRows(on, key);
    return;
  }
  // Both entries are declared without singleRow and are therefore read as arrays; a holder of
  // another type would come back null from the cast.
  auto border = objc::ref_dynamic_cast<NSArray>(page->holder("useBadgeSpecs"));
  auto choice = objc::ref_dynamic_cast<NSArray>(page->holder("colorChoiceSpecs"));
  Ref<NSString> anchor = NSString::make(kColoredBadges);
  if (on) {
    // Both insertions use the same anchor, so the later one lands on top. The result is the
    // switch, "Add Badge Border", "Border Color", then the "Color Badges via" group with its
    // segment. Swapping the two calls would put the border rows beneath that segment.
    page->insertContiguousSpecifiers(choice, anchor, true);
    page->insertContiguousSpecifiers(border, anchor, true);
  } else {
    // The custom colour row is left alone in both branches, since it follows the stored style and
    // not this switch.
    page->removeContiguousSpecifiers(border, true);
    page->removeContiguousSpecifiers(choice, true);
  }
}

// `setColorForSpecifier:`: the colour alert, with alpha, at the stored colour or black.
void setColorForSpecifier(objc::id self, objc::SEL, PSSpecifier* row) {
  if (!row) return;
  Ref<Object> page(self);
  // A row without a colour key gives null here; the alert still opens, but saveHexString then
  // returns without storing.
  Ref<NSString> key(dynamic_cast<NSString*>(row->property(property::kColorKey)));
  // The alert outlives this method, so the callback holds its own references to the page and the
  // key.
  presentColorAlert(row, true, "#000000", [page, key](NSString* text) {
    objc::send(page, msg::saveHexString_forKey, text, key.get());
  });
}

// `saveHexString:forKey:`: stores the colour, posts by name; 0.2 s later the optional rows are made
// anew, the page rebuilt, and the badges asked to update, whichever colour it was.
void saveHexString(objc::id self, objc::SEL, NSString* text, NSString* key) {
  if (!text || !key) return;
  auto* page = static_cast<TKVelumoAreaListController*>(self);
  // saveColorText returns the dictionary, which replaces the page's copy so that the two agree.
  objc::send(page, msg::setUserDefaults,
             saveColorText(page, store::kIconDefaults, key->utf8(), text, kColorSave).get());
}

}  // namespace icons_page

objc::ClassDefinition pages::icons() {
  using namespace icons_page;
  // Each function is bound to the selector under which it is called. updateSpecifiers has to stand
  // under the selector the setter sends at its end, or the row order it keeps for the badge rows
  // is lost.
  return areaPageDefinition(kPage.className, kPage, &makeAreaPage<kPage>,
                            {objc::method<&setPreferenceValue>(msg::setPreferenceValue_specifier),
                             objc::method<&updateSpecifiers>(msg::updateSpecifiersWithValue_andKey),
                             objc::method<&setColorForSpecifier>(msg::setColorForSpecifier),
                             objc::method<&saveHexString>(msg::saveHexString_forKey)});
}

}  // namespace velumo
