// Alerts: which system alerts are dynamic or suppressed.
#include "quickedit/pages/page_pattern.h"
#include "quickedit/pages/pages.h"
#include "store/names.h"

namespace velumo_qe {

namespace alerts_page {

constexpr const char* kHeaders[] = {"Alert Behaviour", "Supress Alerts"};

constexpr QuickEditRow kRows[] = {
    switchRow(0, "Use Dynamic Alerts", 8989, store::key::kUserRequestsDynamicAlerts),
    switchRow(1, "Airplane Alert", 5645, store::key::kUserDisablesAirplaneModeAlerts),
    switchRow(1, "Cellular Data Alerts", 3452, store::key::kUserDisablesCellDataAccesorryAlerts),
    switchRow(1, "Edge Alerts", 2353, store::key::kUserDisablesEdgeAlerts),
    switchRow(1, "GameCenter Alerts", 43634, store::key::kUserDisablesGameCenterAccesorryAlerts),
    switchRow(1, "Location Improved Alerts", 12, store::key::kUserDisablesLocationImprovedAlerts),
    switchRow(1, "Low Power Alerts", 145, store::key::kUserDisablesLowPowerAlerts),
    switchRow(1, "Low Space Alerts", 123, store::key::kUserDisablesLowSpaceAlerts),
    switchRow(1, "No Sim Alerts", 645, store::key::kUserDisablesNoSimAlerts),
    switchRow(1, "Shake To Undo Alerts", 7456, store::key::kUserDisablesShakeToUndoAlerts),
    switchRow(1, "Unreliable Accesorry Alerts", 453, store::key::kUserDisablesUnreliableAccesorryAlerts),
    switchRow(1, "Unsupportd Charging", 563, store::key::kUserDisablesUnsupportedChargingAlerts),
};

constexpr QuickEditPageDescription kPage{"VelumoAlertsViewController", "Alerts", store::kAlertsDefaults,
                                         kHeaders, kRows};

}  // namespace alerts_page

objc::ClassDefinition alertsPage() {
  using namespace alerts_page;
  return quickEditPageDefinition(kPage, &makeQuickEditPage<kPage>);
}

}  // namespace velumo_qe
