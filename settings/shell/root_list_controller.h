// VelumoListController: the bundle's principal class and the root page. It shows the master
// switch and a link to each page the page list puts on the root page (settings/pages/page_list.h), a
// "Respring" button with its confirmation sheet, and a header logo that fades in. It stores nothing itself:
// the framework stores the master switch.
#pragma once

#include "platform/uikit/bar_button_item.h"
#include "settings/shell/base_list_controller.h"

namespace velumo {

class VelumoListController : public TKVelumoListController {
 public:
  static constexpr const char* kClassName = "VelumoListController";
  static objc::ClassDefinition definition();

  objc::Ref<uikit::UIBarButtonItem> barButton() const { return barButton_; }

 protected:
  objc::Ref<foundation::NSArray> specifiersImpl();
  void loadViewImpl();
  void viewDidLoadImpl();
  void increaseAlpha();
  void respring(objc::Object* sender);

 private:
  objc::Ref<uikit::UIBarButtonItem> barButton_;
};

}  // namespace velumo
