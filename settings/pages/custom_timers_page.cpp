// Custom Timers: the four timer entries of the control centre's timer menu. Each timer row is a
// stepper that stores its own count; after a press the page reads its dictionary again and builds
// its rows anew, so every title shows its count ("5 Minutes", "1 Hour"). The order switch rebuilds
// the rows at once, one-minute first when on, hour first when off.
#include <string>

#include "platform/preferences/table_cell.h"
#include "platform/runloop/notification_center.h"
#include "platform/uikit/image.h"
#include "settings/pages/page_list.h"
#include "settings/shell/page_pattern.h"
#include "store/read.h"

namespace velumo {

namespace custom_timers_page {

using foundation::NSArray;
using foundation::NSMutableArray;
using foundation::NSNotification;
using foundation::NSNotificationCenter;
using foundation::NSString;

constexpr const char* kReversesKey = "reversesCCTimers";
constexpr const char* kGlyphBundle = "/System/Library/PrivateFrameworks/ControlCenterUI.framework";

struct TimerSlot {
  const char* key;
  long long initial;  // the row's `default`, which its stepper shows until the first press
  const char* glyph;
  const char* unit;  // singular; the plural adds "s"
};

// In the order the menu shows them when reversed; hour first otherwise.
constexpr TimerSlot kTimers[] = {
    {"oneMinuteTimer", 1, "ControlCenterGlyphTimer1M", "Minute"},
    {"fiveMinuteTimer", 5, "ControlCenterGlyphTimer5M", "Minute"},
    {"twentyMinuteTimer", 20, "ControlCenterGlyphTimer20M", "Minute"},
    {"oneHourTimer", 1, "ControlCenterGlyphTimer1H", "Hour"},
};

class TKVelumoCustomCCTimersListController;

Ref<NSArray> timerRows(TKVelumoListController* page);

constexpr RowSpec kRows[] = {
    group(),
    switchRow("Enabled", "usesCustomCCTimers", Text::Raw).withDefault({}),
    group().rawFooter(
        "Stock functionality is to open the app after taping a timer, this stops the app from opening to the "
        "foreground"),
    switchRow("Launches App", "customTimerLaunchesApp", Text::Raw).withDefault({}),
    group().rawFooter("Switch the order the menu is presented"),
    switchRow("Reverses Order", kReversesKey, Text::Raw).withDefault({}),
    group(),
    custom(&timerRows),
};

constexpr PostSpec kPosts[] = {kSettingsChanged, {Centre::Darwin, store::notification::kTimersUpdate}};

constexpr PageDescription kPage{.className = entry::customTimers.className,
                                .dictionary = store::kCustomTimerDefaults,
                                .rows = kRows,
                                .posts = kPosts};

class TKVelumoCustomCCTimersListController : public TKVelumoAreaListController {
 public:
  static constexpr const char* kClassName = kPage.className;
  TKVelumoCustomCCTimersListController() : TKVelumoAreaListController(kPage) {}

  static objc::ClassDefinition definition() {
    using C = TKVelumoCustomCCTimersListController;
    using objc::method;
    return areaPageDefinition(
        kClassName, kPage, &objc::makeInstance<C>,
        {
            method<&C::viewWillDisappearImpl>(msg::viewWillDisappear),
            method<&C::loadViewImpl>(msg::loadView),
            method<&C::setPreferenceValueImpl>(msg::setPreferenceValue_specifier),
            method<&C::refreshTableForOrderChangeImpl>(msg::refreshTableForOrderChange),
            method<&C::refreshTableCellForTimerImpl>(msg::refreshTableCellForTimerWithKey),
        });
  }

 private:
  void viewWillDisappearImpl(bool animated) {
    objc::sendSuper<void>(objc::classOf<C>(), this, msg::viewWillDisappear, animated);
    NSNotificationCenter::defaultCenter()->removeObserver(this);
  }

  void loadViewImpl() {
    objc::sendSuper<void>(objc::classOf<C>(), this, msg::loadView);
    NSNotificationCenter::defaultCenter()->addObserver(
        this, msg::refreshTableCellForTimerWithKey, NSString::make(store::notification::kStepperValueChanged),
        nullptr);
  }

  // The order switch rebuilds the rows from the working copy with its new value before the
  // value is stored and announced.
  void setPreferenceValueImpl(objc::Object* value, PSSpecifier* row) {
    if (row && value && row->key() == kReversesKey) {
      userDefaults()->setObject(value, std::string_view(kReversesKey));
      objc::send<void>(this, msg::refreshTableForOrderChange);
    }
    objc::sendSuper<void>(objc::classOf<C>(), this, msg::setPreferenceValue_specifier, value, row);
  }

  void refreshTableForOrderChangeImpl() { reloadSpecifiers(); }

  // A stepper stored a count: every title shows the stored counts again.
  void refreshTableCellForTimerImpl(NSNotification*) {
    setUserDefaultsImpl(store::readDictionary(store::kCustomTimerDefaults)->mutableCopy());
    reloadSpecifiers();
  }

  using C = TKVelumoCustomCCTimersListController;
};

// "%d %@": the stored count read as an int (0 when absent or of another kind) and the unit,
// singular below 2.
std::string timerTitle(const TimerSlot& slot, objc::Object* stored) {
  const int count = store::readInteger(stored).value_or(0);
  return std::to_string(count) + " " + slot.unit + (count < 2 ? "" : "s");
}

Ref<NSArray> timerRows(TKVelumoListController* listPage) {
  auto* page = static_cast<TKVelumoAreaListController*>(listPage);
  Ref<foundation::NSMutableDictionary> working = page->userDefaults();
  const bool reversed =
      store::readBoolean(working->objectForKey(std::string_view(kReversesKey))).value_or(false);
  Ref<foundation::NSBundle> glyphs = foundation::NSBundle::bundleWithPath(NSString::make(kGlyphBundle));
  Ref<NSMutableArray> rows = NSMutableArray::make();
  for (std::size_t i = 0; i < std::size(kTimers); ++i) {
    const TimerSlot& slot = kTimers[reversed ? i : std::size(kTimers) - 1 - i];
    const std::string title = timerTitle(slot, working->objectForKey(std::string_view(slot.key)));
    const RowSpec spec = stepper(title.c_str(), slot.key, "TKVelumoStepperCell", Text::Raw)
                             .withDefault(integer(slot.initial))
                             .with(property::kUpdatesLabelValue, boolean(false))
                             .with(property::kRequestsNotification, boolean(true))
                             .with(property::kDefaultsKey, text(store::kCustomTimerDefaults));
    Ref<NSMutableArray> made = rowsFor(spec, page);
    for (const Ref<objc::Object>& row : *made) {
      auto* timer = static_cast<PSSpecifier*>(row.get());
      if (Ref<uikit::UIImage> icon = uikit::UIImage::imageNamedInBundle(NSString::make(slot.glyph), glyphs))
        timer->setProperty(icon, property::kIconImage);
      rows->addObject(timer);
    }
  }
  return rows;
}

}  // namespace custom_timers_page

objc::ClassDefinition pages::customTimers() {
  using namespace custom_timers_page;
  return TKVelumoCustomCCTimersListController::definition();
}

}  // namespace velumo
