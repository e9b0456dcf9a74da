// UIToolbar: a bar of bar button items, as a keyboard's input accessory view shows them.
#pragma once

#include "platform/uikit/bar_button_item.h"
#include "platform/uikit/view.h"

namespace uikit {

class UIToolbar : public UIView {
 public:
  static constexpr const char* kClassName = "UIToolbar";

  static Ref<UIToolbar> make(CGRect frame = coregraphics::CGRectZero) { return makeView<UIToolbar>(frame); }

  Ref<NSArray> items() const { return items_; }
  void setItems(NSArray* items) { objc::send(this, msg::setItems, items); }
  // The item titled `title`, or nil.
  Ref<UIBarButtonItem> itemTitled(std::string_view title) const;

  UIToolbar();
  ~UIToolbar() override;
  static objc::ClassDefinition definition();

 protected:
  void setItemsImpl(NSArray* items);

 private:
  Ref<NSArray> items_;
};

}  // namespace uikit
