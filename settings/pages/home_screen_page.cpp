// Home Screen: rotation and scrolling, a custom icon grid (columns and rows for each orientation,
// whose stepper titles show the stored counts), custom icon padding and insets, the page dots and
// three wallpaper effects.
#include "platform/preferences/table_cell.h"
#include "platform/runloop/notification_center.h"
#include "settings/pages/page_list.h"
#include "settings/shell/cell_rows.h"
#include "settings/shell/page_pattern.h"
#include "store/read.h"

namespace velumo {

namespace home_screen_page {

using foundation::NSArray;
using foundation::NSMutableArray;
using foundation::NSString;

// Shared by the switch row and the optional layout rows, which appear according to its value.
constexpr const char* kCustomLayout = "userRequestsCustomIconLayout";
// Besides controlling the slider rows, this key is in kMinimalLayoutKeys, so turning custom
// padding on or off also announces a layout change.
constexpr const char* kCustomInsets = "userRequestsCustomIconInsets";

// The steppers and sliders are missing here on purpose: they come from kOptionalRows, under the
// two "Use Custom" switches.
constexpr RowSpec kRows[] = {
    group("Behavior", Text::Localized).footer(""),
    switchRow("Disable Rotation", "userRequestsDisablingHSRotation"),
    switchRow("Disable Scroll", "userRequestsLockingHSScroll"),
    group("Icon Layout", Text::Localized)
        .footer("This option allows you to set custom icon columns and rows for landscape and portrait "
                "orientations"),
    switchRow("Use Custom Layout", kCustomLayout),
    group("Icon Padding", Text::Localized)
        .footer("This option allows you to set custom icon insets and padding"),
    switchRow("Use Custom Padding", kCustomInsets),
    group("Page Dots", Text::Localized),
    switchRow("Hide Page Dots", store::key::kHidePageDots),
    group("Wallpaper", Text::Localized),
    switchRow("Disable Wallpaper Zoom", store::key::kDisableWallpaperZoom),
    switchRow("Disable Wallpaper Gradient", store::key::kHideWallpaperGradient),
    switchRow("Suppress Wallpaper Parallax", store::key::kSuppressWallpaperParallax),
};

// A layout count: its title carries the count the page's copy holds (0 while none is stored).
struct LayoutCount {
  // Names both the value the stepper stores and the one the title is read from.
  const char* key;
  // A printf-style format that must hold exactly one %d, because countRow passes it a single int.
  const char* format;
  long long initial;  // where the stepper starts until the first press
};
// The starting grids mirror each other: 6 columns by 4 rows in landscape, 4 columns by 6 rows in
// portrait.
constexpr LayoutCount kLandscape[] = {{"userIconCountColumnsLandscape", "%d Columns", 6},
                                      {"userIconCountRowsLandscape", "%d Rows", 4}};
constexpr LayoutCount kPortrait[] = {{"userIconCountColumnsPortrait", "%d Columns", 4},
                                     {"userIconCountRowsPortrait", "%d Rows", 6}};

// The stepper keeps the platform stepper's own range and step; each press re-reads the page.
Ref<PSSpecifier> countRow(TKVelumoListController* page, const LayoutCount& count) {
  // The title is left empty because it is set below, once the count is known. The cell is told not
  // to write its own label and to send a notification, which is what brings the page to build new
  // titles. kDefaultsKey tells it which dictionary to store in.
  const RowSpec spec = stepper("", count.key, "TKVelumoStepperCell", Text::Raw)
                           .withDefault(integer(count.initial))
                           .with(property::kDefaultsKey, text(store::kHomeScreenDefaults))
                           .with(property::kUpdatesLabelValue, boolean(false))
                           .with(property::kRequestsNotification, boolean(true));
  // rowsFor returns an array even for one spec; a stepper spec stands for a single row, so the
  // first object is that row.
  Ref<PSSpecifier> row = ref_cast<PSSpecifier>(Ref<objc::Object>(rowsFor(spec, page)->firstObject()));
  auto* area = static_cast<TKVelumoAreaListController*>(page);
  // Reads the page's working copy, not the store. The copy must therefore be refreshed before the
  // rows are built again, or the title shows the count from before the press. A missing or
  // unreadable count gives 0.
  const int shown =
      store::readInteger(area->userDefaults()->objectForKey(std::string_view(count.key))).value_or(0);
  // With 5 stored for the landscape columns, "%d Columns" becomes "5 Columns".
  row->setName(NSString::format(count.format, shown));
  return row;
}

// Returns six rows: a header and two steppers for landscape, then the same for portrait. Titles
// are fixed when the rows are built, so a new count needs a new call.
Ref<NSArray> layoutRows(TKVelumoListController* page) {
  Ref<NSMutableArray> rows = NSMutableArray::make();
  // Both pairs must have the same type for this braced list to compile, and each span's type
  // includes its array's length. Adding a count to one orientation alone therefore breaks the
  // build.
  for (const auto& [title, counts] : {std::pair{"Landscape Layout", std::span(kLandscape)},
                                      std::pair{"Portrait Layout", std::span(kPortrait)}}) {
    rows->addObjectsFromArray(rowsFor(group(title, Text::Localized), page));
    for (const LayoutCount& count : counts) rows->addObject(countRow(page, count));
  }
  return rows;
}
// A builder function is used because the titles depend on stored counts, which a constant row list
// cannot hold.
constexpr RowSpec kLayoutRows[] = {custom(&layoutRows)};

// Each padding or inset: a group with its footer, and a slider of the same title.
constexpr RowSpec kInsetRows[] = {
    group("Horizontal Icon Padding", Text::Localized).footer("Adjusts the space between icon columns"),
    typedSlider("Horizontal Icon Padding", "userCustomHorizontalIconPadding", 1.0, 200.0, 34.0),
    group("Vertical Icon Padding", Text::Localized)
        .footer("Adjusts the space between bottom of icon and the top of the next row"),
    typedSlider("Vertical Icon Padding", "userCustomVerticalIconPadding", 1.0, 200.0, 26.0),
    group("Icon Side Inset", Text::Localized)
        .footer("Adjusts the space between first and last icon columns from the side of device"),
    typedSlider("Icon Side Inset", "userCustomSideIconInset", 1.0, 200.0, 35.0),
    group("Icon Top Inset", Text::Localized)
        .footer("Adjusts the space between the top and the first icon row"),
    typedSlider("Icon Top Inset", "userCustomTopIconInset", 1.0, 350.0, 35.0),
};

// Both entries hold several rows, so singleRow stays unset.
constexpr OptionalRows kOptionalRows[] = {
    {.controllingKey = kCustomLayout, .holder = "customIconLayoutSpecs", .rows = kLayoutRows},
    {.controllingKey = kCustomInsets, .holder = "customIconInsetSpecs", .rows = kInsetRows},
};

// The padding switch and its four sliders. The strings must match the keys in kInsetRows; a slider
// whose key is not listed here would be stored without the layout post.
constexpr const char* kMinimalLayoutKeys[] = {"userCustomHorizontalIconPadding", kCustomInsets,
                                              "userCustomVerticalIconPadding", "userCustomTopIconInset",
                                              "userCustomSideIconInset"};
constexpr const char* kPageDotsKeys[] = {store::key::kHidePageDots.key};
// The page dots' switch also tells the home screen its new state, on the distributed centre.
constexpr InfoEntry kPageDotsInfo[] = {{store::notification::kEnabledKey, changedValue()}};
// The first post has no key filter; the other two do. "Disable Rotation" sends just the settings
// change, "Hide Page Dots" adds the page control post, and a padding slider adds the minimal
// layout post.
constexpr PostSpec kPosts[] = {
    kSettingsChanged,
    {.centre = Centre::Distributed,
     .name = store::notification::kPageControl,
     .userInfo = kPageDotsInfo,
     .onlyForKeys = kPageDotsKeys},
    {.centre = Centre::Darwin,
     .name = store::notification::kIconLayoutMinimal,
     .onlyForKeys = kMinimalLayoutKeys},
};

// savesTypedSliderValues is needed for the four padding and inset sliders. The layout steppers do
// not depend on it, since their cells store the counts themselves.
constexpr PageDescription kPage{.className = entry::homeScreen.className,
                                .dictionary = store::kHomeScreenDefaults,
                                .rows = kRows,
                                .posts = kPosts,
                                .optionalRows = kOptionalRows,
                                .updateSelector = msg::updateSpecifiersForValue_andKey,
                                .savesTypedSliderValues = true};

// `loadView`: the pattern's, then the stepper observer.
void loadView(objc::id self, objc::SEL cmd) {
  // The page has no C++ class of its own, so its class is looked up by name. The super call must
  // start from this page's class: starting from the object's own class could call this function
  // again from a subclass.
  objc::sendSuper<void>(objc::objc_getClass(kPage.className), self, cmd);
  // A null object means that the sender is not filtered: the handler runs for any stepper that
  // posts this name.
  foundation::NSNotificationCenter::defaultCenter()->addObserver(
      self, msg::refreshTableCellForTimerWithKey, NSString::make(store::notification::kStepperValueChanged),
      nullptr);
}

// After any stepper press (the cell has stored the count): the stored counts, into new titles.
void refreshTableCellForTimerWithKey(objc::id self, objc::SEL, foundation::NSNotification*) {
  // Holds the page for the whole handler while its rows and table are replaced.
  Ref<TKVelumoAreaListController> page(static_cast<TKVelumoAreaListController*>(self));
  // The cell wrote to the store directly, so the page's copy is out of date. This has to come
  // first, because countRow reads its titles from that copy.
  objc::send(page, msg::setUserDefaults,
             store::readDictionary(store::kHomeScreenDefaults)->mutableCopy().get());
  // The steppers are optional rows, which the page holds between reloads. They must be made again
  // before the table reloads, or the old titles would return. The Custom Timers page needs no such
  // step, as its timers are in its main row list.
  page->createDynamicSpecs();
  page->reloadSpecifiers();
  // Stepper presses do not pass through kPosts, so the layout change is announced here, after the
  // page is up to date.
  post({Centre::Darwin, store::notification::kIconLayoutHarsh});
}

}  // namespace home_screen_page

objc::ClassDefinition pages::homeScreen() {
  using namespace home_screen_page;
  // The loadView given here replaces the pattern's for this class, which is why it calls super
  // itself. Without the second method, the observer added there would send the page a message it
  // does not answer.
  return areaPageDefinition(
      kPage.className, kPage, &makeAreaPage<kPage>,
      {objc::method<&loadView>(msg::loadView),
       objc::method<&refreshTableCellForTimerWithKey>(msg::refreshTableCellForTimerWithKey)});
}

}  // namespace velumo
