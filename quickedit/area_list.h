// The Quick Edit window's first screen: "Velumo QE", a "Close" button, and one row per area, each
// opening that area's Quick Edit page (a page class the host lacks opens nothing).
#pragma once

#include <array>

#include "platform/uikit/table_view.h"
#include "platform/uikit/view_controller.h"
#include "quickedit/pages/page_list.h"

namespace velumo_qe {

// One row per Quick Edit page, in the page list's order.
#define VELUMO_QE_AREA(name, ...) entry::name,
inline constexpr std::array kAreas{VELUMO_QUICK_EDIT_PAGES(VELUMO_QE_AREA)};
#undef VELUMO_QE_AREA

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
