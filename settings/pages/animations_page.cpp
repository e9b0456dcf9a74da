// Animations: spring physics for system animations, five spring parameters and a speed factor.
// Sliders take exact values; the page shows "Respring" (and "Save" while the keyboard is up).
#include "settings/pages/page_list.h"
#include "settings/shell/cell_rows.h"
#include "settings/shell/page_pattern.h"

namespace velumo {

namespace animations_page {

constexpr const char* kSpringy = "userRequestsSpringyAnimations";
constexpr const char* kCustomFactor = "userRequestsCustomAnimationFactor";

constexpr RowSpec kRows[] = {
    group("Animation Behavior", Text::Localized),
    switchRow("Use Springy Animations", kSpringy),
    group("Animation Speed", Text::Localized),
    switchRow("Use Custom Speed Factor", kCustomFactor),
};

// A spring parameter: its group, its switch (declared on, though it shows off until set) and its
// slider. The switches only store their value; every slider shows with the group.
constexpr RowSpec kSpringyRows[] = {
    group("Damping", Text::Localized),
    switchRow("Use Custom Damping", "userRequestsCustomDamping").withDefault(integer(1)),
    typedSlider("Damping", "userSpringyAnimationDamping", 0.1, 100.0, 30.0),
    group("Mass", Text::Localized),
    switchRow("Use Custom Mass", "userRequestsCustomMass").withDefault(integer(1)),
    typedSlider("Mass", "userSpringyAnimationMass", 0.1, 2.0, 1.0),
    group("Speed Multiplier", Text::Localized),
    switchRow("Use Custom Multiplier ", "userRequestsCustomMultiplier").withDefault(integer(1)),
    typedSlider("Speed Multiplier", "userSpringyAnimationSpeedMultiplier", 0.1, 2.0, 1.0),
    group("Stiffness", Text::Localized),
    switchRow("Use Custom Stiffness ", "userRequestsCustomStiffness").withDefault(integer(1)),
    typedSlider("Stiffness", "userSpringyAnimationStiffness", 100.0, 500.0, 300.0),
    group("Velocity", Text::Localized),
    switchRow("Use Custom Velocity ", "userRequestsCustomVelocity").withDefault(integer(1)),
    typedSlider("Velocity", "userSpringyAnimationVelocity", 10.0, 50.0, 20.0),
};

constexpr RowSpec kFactorRows[] = {
    group("Animation Factor", Text::Localized),
    typedSlider("Factor", "userSlowDownFactor", 0.2, 1.0, 0.2),
};

constexpr OptionalRows kOptionalRows[] = {
    {.controllingKey = kSpringy, .holder = "springySpecs", .rows = kSpringyRows},
    {.controllingKey = kCustomFactor, .holder = "animationSpecs", .rows = kFactorRows},
};

constexpr PostSpec kPosts[] = {kSettingsChanged};

constexpr PageDescription kPage{.className = entry::animations.className,
                                .dictionary = store::kAnimationDefaults,
                                .rows = kRows,
                                .posts = kPosts,
                                .optionalRows = kOptionalRows,
                                .keyboardSaveButton = true,
                                .respringButton = true,
                                .savesTypedSliderValues = true};

}  // namespace animations_page

objc::ClassDefinition pages::animations() {
  using namespace animations_page;
  return areaPageDefinition<kPage>();
}

}  // namespace velumo
