// TKVelumoListController: the base of the root page and every area page. It tints the switches
// of its pages light blue and colours every row title dark navy, custom cells included.
#pragma once

#include "platform/preferences/list_controller.h"
#include "settings/shell/messages.h"

namespace velumo {

class TKVelumoListController : public preferences::PSListController {
 public:
  static constexpr const char* kClassName = "TKVelumoListController";
  static objc::ClassDefinition definition();

 protected:
  void viewWillAppearImpl(bool animated);
  void viewWillDisappearImpl(bool animated);
  objc::Ref<uikit::UITableViewCell> cellForRowImpl(uikit::UITableView* table, uikit::NSIndexPath* indexPath);
};

}  // namespace velumo
