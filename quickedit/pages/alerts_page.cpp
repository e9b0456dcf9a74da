// Alerts: which system alerts are dynamic or suppressed.
#include "quickedit/pages/page_pattern.h"
#include "quickedit/pages/pages.h"
#include "store/names.h"

namespace velumo_qe {

namespace {

constexpr const char* kHeaders[] = {"Alert Behaviour", "Supress Alerts"};

constexpr QuickEditRow kRows[] = {
    switchRow(0, "Use Dynamic Alerts", 8989, "userRequestsDynamicAlerts"),
    switchRow(1, "Airplane Alert", 5645, "userDisablesAirplaneModeAlerts"),
    switchRow(1, "Cellular Data Alerts", 3452, "userDisablesCellDataAccesorryAlerts"),
    switchRow(1, "Edge Alerts", 2353, "userDisablesEdgeAlerts"),
    switchRow(1, "GameCenter Alerts", 43634, "userDisablesGameCenterAccesorryAlerts"),
    switchRow(1, "Location Improved Alerts", 12, "userDisablesLocationImprovedAlerts"),
    switchRow(1, "Low Power Alerts", 145, "userDisablesLowPowerAlerts"),
    switchRow(1, "Low Space Alerts", 123, "userDisablesLowSpaceAlerts"),
    switchRow(1, "No Sim Alerts", 645, "userDisablesNoSimAlerts"),
    switchRow(1, "Shake To Undo Alerts", 7456, "userDisablesShakeToUndoAlerts"),
    switchRow(1, "Unreliable Accesorry Alerts", 453, "userDisablesUnreliableAccesorryAlerts"),
    switchRow(1, "Unsupportd Charging", 563, "userDisablesUnsupportedChargingAlerts"),
};

constexpr QuickEditPageDescription kPage{"VelumoAlertsViewController", "Alerts", store::kAlertsDefaults,
                                         kHeaders, kRows};

}  // namespace

objc::ClassDefinition alertsPage() {
  return quickEditPageDefinition(kPage, &makeQuickEditPage<kPage>);
}

}  // namespace velumo_qe
