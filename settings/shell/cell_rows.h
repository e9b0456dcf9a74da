// Row tables for the bundle's own cells and option lists, for any page to use:
//
//   typedSlider("Damping", "userSpringyAnimationDamping", 0.1, 100.0, 30.0),
//   stepperRow("Max Icons", "dockMaxIcons", store::kDockDefaults, {.initial = 4, .minimum = 1, .maximum =
//   10}), blurStyleList("Blur style", "switcherBackgroundStyle", WithTransparent::No),
#pragma once

#include "settings/shell/page_rows.h"
#include "settings/shell/slider_cell.h"
#include "settings/shell/stepper_cell.h"

namespace velumo {

// A slider row that also takes an exact value (TKVelumoSliderCell); `showValue` true.
constexpr RowSpec typedSlider(const char* title, const char* key, double min, double max, double defaultValue,
                              Text text = Text::Localized) {
  return slider(title, key, min, max, defaultValue, text).withCellClass(TKVelumoSliderCell::kClassName);
}

struct StepperRange {
  long long initial = 0;  // the row's `default`, shown until the first press
  double minimum = 0;
  double maximum = 100;
  bool requestsNotification = false;  // post "stepperValueChanged" after a press
};

// A stepper row (TKVelumoStepperCell) storing `key` in the area dictionary `dictionary` itself,
// showing its value in the label.
constexpr RowSpec stepperRow(const char* title, const char* key, const char* dictionary, StepperRange range,
                             Text text = Text::Raw) {
  return stepper(title, key, TKVelumoStepperCell::kClassName, text)
      .withDefault(integer(range.initial))
      .with(property::kDefaultsKey, velumo::text(dictionary))
      .with(property::kUpdatesLabelValue, boolean(true))
      .with(property::kRequestsNotification, boolean(range.requestsNotification))
      .with(property::kMinimumValue, integer(static_cast<long long>(range.minimum)))
      .with(property::kMaximumValue, integer(static_cast<long long>(range.maximum)));
}

// The segment of three blur styles that the Control Center and Medusa pages offer: the integers
// 1, 2, 3 titled as written, 3 ("Dark") declared as default.
inline constexpr PropertyValue kBlurStyles[] = {integer(1), integer(2), integer(3)};
inline constexpr const char* kBlurStyleTitles[] = {"Extra Light", "Light", "Dark"};
constexpr RowSpec blurStyleSegment(const char* key) {
  return segment("Blur Style", key, kBlurStyles, kBlurStyleTitles).withDefault(integer(3));
}

// Option lists over the tables of TKVLUListItems, shown in TKVelumoListItemsController.
enum class WithTransparent { No, Yes };
void setBlurStyleChoices(PSSpecifier* row, bool includeTransparent);
void setBlurStrengthChoices(PSSpecifier* row);
void setSaturationChoices(PSSpecifier* row);

constexpr RowSpec blurStyleList(const char* title, const char* key, WithTransparent transparent) {
  return listRow(title, key)
      .configuredBy(transparent == WithTransparent::Yes
                        ? +[](PSSpecifier* row) { setBlurStyleChoices(row, true); }
                        : +[](PSSpecifier* row) { setBlurStyleChoices(row, false); });
}
constexpr RowSpec blurStrengthList(const char* title, const char* key) {
  return listRow(title, key).configuredBy(&setBlurStrengthChoices);
}
constexpr RowSpec saturationList(const char* title, const char* key) {
  return listRow(title, key).configuredBy(&setSaturationChoices);
}

}  // namespace velumo
