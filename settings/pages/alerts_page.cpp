// Alerts: dynamic alerts, and the system alerts a person can silence.
#include "settings/pages/page_list.h"
#include "settings/shell/page_pattern.h"

namespace velumo {

namespace alerts_page {

// Each switch pairs a title with the key it is stored under in the alerts dictionary. The two
// groups read in opposite directions: the first switch asks for a feature, while those under
// "Suppress Alerts" store true to turn an alert off. The spelling "Accesorry" belongs to the
// constants' names, so changing it here alone would not compile.
constexpr RowSpec kRows[] = {
    group("Alert Behavior")
        .footer(
            "Dynamic alerts allow you to perform actions from the alert i.e.--Data alerts allow disabling "
            "airplane mode or enabling wifi."),
    switchRow("Use Dynamic Alerts", store::key::kUserRequestsDynamicAlerts),
    group("Suppress Alerts"),
    switchRow("Airplane Alerts", store::key::kUserDisablesAirplaneModeAlerts),
    switchRow("Cellular Data Alerts", store::key::kUserDisablesCellDataAccesorryAlerts),
    switchRow("Deprecated 32Bit Alerts", store::key::kUserDisablesDeprecatedAlerts),
    switchRow("Edge Alerts", store::key::kUserDisablesEdgeAlerts),
    switchRow("GameCenter Alerts", store::key::kUserDisablesGameCenterAccesorryAlerts),
    switchRow("Location Improved Alerts", store::key::kUserDisablesLocationImprovedAlerts),
    switchRow("Low Power Alerts", store::key::kUserDisablesLowPowerAlerts),
    switchRow("Low Space Alerts", store::key::kUserDisablesLowSpaceAlerts),
    switchRow("No Sim Alerts", store::key::kUserDisablesNoSimAlerts),
    switchRow("Shake To Undo Alerts", store::key::kUserDisablesShakeToUndoAlerts),
    switchRow("Unreliable Accessory Alerts", store::key::kUserDisablesUnreliableAccesorryAlerts),
    switchRow("Unsupported Charging", store::key::kUserDisablesUnsupportedChargingAlerts),
};

// The same shared announcement that the App Switcher and Control Center pages use, so a listener
// cannot tell from it which page changed.
constexpr PostSpec kPosts[] = {kSettingsChanged};

// The page has both operations; with no optional rows they do nothing.
constexpr PageDescription kPage{.className = entry::alerts.className,
                                .dictionary = store::kAlertsDefaults,
                                .rows = kRows,
                                .posts = kPosts,
                                .updateSelector = msg::updateSpecifiersWithValue_andKey,
                                .createsDynamicSpecs = true};

}  // namespace alerts_page

// The class comes entirely from the tables above, so a new switch needs a new row and no new
// method.
objc::ClassDefinition pages::alerts() {
  using namespace alerts_page;
  // The description is a template argument, so it and the tables it points to must remain
  // compile-time constants with static storage.
  return areaPageDefinition<kPage>();
}

}  // namespace velumo
