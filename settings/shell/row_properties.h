// Row property names, each declared once: `property::NAME` names the framework's own (key, defaults,
// min, iconImage, ... from preferences::property) and the bundle's, which its cells and pages put on
// a row and read back, so a misspelt name does not compile.
#pragma once

#include "platform/preferences/specifier.h"

namespace velumo::property {

using namespace preferences::property;

// The area dictionary a stepper or colour row stores into.
inline constexpr const char* kDefaultsKey = "defaultsKey";

// Colour rows: the key the colour is stored under, and the colour shown while none is.
inline constexpr const char* kColorKey = "colorKey";
inline constexpr const char* kDefaultColor = "defaultColor";

// Stepper rows: whether the label shows the value, whether a press posts "stepperValueChanged", and
// the stepper's behaviour and range.
inline constexpr const char* kUpdatesLabelValue = "updatesLabelValue";
inline constexpr const char* kRequestsNotification = "requestsNotification";
inline constexpr const char* kContinuous = "continuous";
inline constexpr const char* kAutorepeat = "autorepeat";
inline constexpr const char* kWraps = "wraps";
inline constexpr const char* kMinimumValue = "minimumValue";
inline constexpr const char* kMaximumValue = "maximumValue";
inline constexpr const char* kStepValue = "stepValue";

// Typed slider rows: the title and the footer the cell shows.
inline constexpr const char* kLabel = "label";
inline constexpr const char* kSubtitle = "subtitle";

// Status bar switches: the status bar item the switch hides, announced with its change.
inline constexpr const char* kStatusBarItem = "statusBarItem";

}  // namespace velumo::property
