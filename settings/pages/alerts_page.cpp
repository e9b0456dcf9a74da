// Alerts: dynamic alerts, and the system alerts a person can silence.
#include "settings/pages/plain_switch_pages.h"
#include "settings/shell/page_pattern.h"

namespace velumo {

namespace {

constexpr RowSpec kRows[] = {
    group("Alert Behavior")
        .footer(
            "Dynamic alerts allow you to perform actions from the alert i.e.--Data alerts allow disabling "
            "airplane mode or enabling wifi."),
    switchRow("Use Dynamic Alerts", "userRequestsDynamicAlerts"),
    group("Suppress Alerts"),
    switchRow("Airplane Alerts", "userDisablesAirplaneModeAlerts"),
    switchRow("Cellular Data Alerts", "userDisablesCellDataAccesorryAlerts"),
    switchRow("Deprecated 32Bit Alerts", "userDisablesDeprecatedAlerts"),
    switchRow("Edge Alerts", "userDisablesEdgeAlerts"),
    switchRow("GameCenter Alerts", "userDisablesGameCenterAccesorryAlerts"),
    switchRow("Location Improved Alerts", "userDisablesLocationImprovedAlerts"),
    switchRow("Low Power Alerts", "userDisablesLowPowerAlerts"),
    switchRow("Low Space Alerts", "userDisablesLowSpaceAlerts"),
    switchRow("No Sim Alerts", "userDisablesNoSimAlerts"),
    switchRow("Shake To Undo Alerts", "userDisablesShakeToUndoAlerts"),
    switchRow("Unreliable Accessory Alerts", "userDisablesUnreliableAccesorryAlerts"),
    switchRow("Unsupported Charging", "userDisablesUnsupportedChargingAlerts"),
};

constexpr PostSpec kPosts[] = {kSettingsChanged};

// The page has both operations; with no optional rows they do nothing.
constexpr PageDescription kPage{.dictionary = store::kAlertsDefaults,
                                .rows = kRows,
                                .posts = kPosts,
                                .updateSelector = "updateSpecifiersWithValue:andKey:",
                                .createsDynamicSpecs = true};

}  // namespace

objc::ClassDefinition alertsPageDefinition() {
  return areaPageDefinition("TKVelumoAlertsListController", kPage, &makeAreaPage<kPage>);
}

}  // namespace velumo
