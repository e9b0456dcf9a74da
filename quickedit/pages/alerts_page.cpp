// Alerts: which system alerts are dynamic or suppressed.
#include "quickedit/pages/page_pattern.h"
#include "store/names.h"

namespace velumo_qe::pages {

namespace alerts_page {

// A row's section number is an index into this array: section(0) falls under the first title and
// section(1) under the second. Reordering the titles would move rows to the wrong heading.
constexpr const char* kHeaders[] = {"Alert Behaviour", "Supress Alerts"};

// The first row stands alone in section 0, and the other eleven belong to section 1. Tags are
// unique within the table but follow no order, for example 2353 on the fourth row, so a row cannot
// be worked out from its tag by counting. No row here names a further post.
constexpr QuickEditRow kRows[] = {
    switchRow(section(0), "Use Dynamic Alerts", tag(8989), store::key::kUserRequestsDynamicAlerts),
    switchRow(section(1), "Airplane Alert", tag(5645), store::key::kUserDisablesAirplaneModeAlerts),
    switchRow(section(1), "Cellular Data Alerts", tag(3452),
              store::key::kUserDisablesCellDataAccesorryAlerts),
    switchRow(section(1), "Edge Alerts", tag(2353), store::key::kUserDisablesEdgeAlerts),
    switchRow(section(1), "GameCenter Alerts", tag(43634),
              store::key::kUserDisablesGameCenterAccesorryAlerts),
    switchRow(section(1), "Location Improved Alerts", tag(12),
              store::key::kUserDisablesLocationImprovedAlerts),
    switchRow(section(1), "Low Power Alerts", tag(145), store::key::kUserDisablesLowPowerAlerts),
    switchRow(section(1), "Low Space Alerts", tag(123), store::key::kUserDisablesLowSpaceAlerts),
    switchRow(section(1), "No Sim Alerts", tag(645), store::key::kUserDisablesNoSimAlerts),
    switchRow(section(1), "Shake To Undo Alerts", tag(7456), store::key::kUserDisablesShakeToUndoAlerts),
    switchRow(section(1), "Unreliable Accesorry Alerts", tag(453),
              store::key::kUserDisablesUnreliableAccesorryAlerts),
    switchRow(section(1), "Unsupportd Charging", tag(563),
              store::key::kUserDisablesUnsupportedChargingAlerts),
};

// Gathers the page's entry, defaults name, titles and rows in one constant.
constexpr QuickEditPageDescription kPage{entry::alerts, store::kAlertsDefaults, kHeaders, kRows};

}  // namespace alerts_page

// The description is passed as a template argument, so everything in it must remain a compile-time
// constant.
objc::ClassDefinition alerts() {
  return quickEditPageDefinition<alerts_page::kPage>();
}

}  // namespace velumo_qe::pages
