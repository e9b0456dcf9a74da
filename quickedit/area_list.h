// The Quick Edit window's first screen: "Velumo QE", a "Close" button, and one row per area, each
// opening that area's Quick Edit page (a page class the host lacks opens nothing).
#pragma once

#include <array>

#include "platform/uikit/table_view.h"
#include "platform/uikit/view_controller.h"

namespace velumo_qe {

struct Area {
  const char* title;
  const char* pageClass;
  const char* iconFile;  // in the settings bundle's images folder
};

inline constexpr std::array kAreas{
    Area{"Alerts", "VelumoAlertsViewController", "vluAppAlertsSettingsIcon.png"},
    Area{"App Switcher", "VelumoAppSwitcherViewController", "vluAppSwitcherSettingsIcon.png"},
    Area{"Control Center", "VelumoControlCenterViewController", "vluControlCenterSettingsIcon.png"},
    Area{"Dock", "VelumoDockViewController", "vluDockSettingsIcon.png"},
    Area{"Folders", "VelumoFoldersViewController", "vluFoldersSettingsIcon.png"},
    Area{"Force Touch", "VelumoForceTouchViewController", "vluAppForceTouchSettingsIcon.png"},
    Area{"Home Screen", "VelumoHomeScreenViewController", "vluHomeScreenSettingsIcon.png"},
    Area{"Icons", "VelumoIconsViewController", "vluIconsSettingsIcon.png"},
    Area{"Lockscreen", "VelumoLockscreenViewController", "vluLockScreenSettingsIcon.png"},
    Area{"Notification Center", "VelumoNotificationCenterViewController",
         "vluNotificationsCenterSettingsIcon.png"},
    Area{"Status Bar", "VelumoStatusBarViewController", "vluStatusBarSettingsIcon.png"},
};

// The settings bundle's images folder without its leading "/": resolved against SpringBoard's
// current directory, the root.
inline constexpr char kImagesFolder[] = "Library/PreferenceBundles/Velumo.bundle/images/";

class VelumoQuickEditRootViewController : public uikit::UIViewController {
 public:
  static constexpr const char* kClassName = "VelumoQuickEditRootViewController";

  objc::Ref<uikit::UITableView> rootTableView() const { return rootTableView_; }

  static objc::ClassDefinition definition();

 private:
  void viewDidLoadImpl();
  void handleClosingQuickEditWindow(objc::Object* sender);
  foundation::NSInteger numberOfSections(uikit::UITableView* table);
  foundation::NSInteger numberOfRows(uikit::UITableView* table, foundation::NSInteger section);
  objc::Ref<foundation::NSString> titleForHeader(uikit::UITableView* table, foundation::NSInteger section);
  objc::Ref<uikit::UITableViewCell> cellForRow(uikit::UITableView* table, uikit::NSIndexPath* indexPath);
  void didSelectRow(uikit::UITableView* table, uikit::NSIndexPath* indexPath);
  void setRootTableView(uikit::UITableView* table) { rootTableView_ = table; }

  objc::Ref<uikit::UITableView> rootTableView_;
};

}  // namespace velumo_qe
