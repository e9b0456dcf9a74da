/*
 * Keeps the array of items a bar is given and looks one of them up by exact title.
 */
#include "platform/uikit/toolbar.h"

namespace uikit {

UIToolbar::UIToolbar() = default;
UIToolbar::~UIToolbar() = default;

void UIToolbar::setItemsImpl(NSArray* items) {
  // A nil array clears the items, after which itemTitled finds nothing.
  items_ = items ? items->copy() : nullptr;
}

Ref<UIBarButtonItem> UIToolbar::itemTitled(std::string_view title) const {
  if (!items_) return nullptr;
  for (const Ref<Object>& object : *items_) {
    // Entries of other classes and items without a title are passed over; with repeated titles the
    // first wins.
    auto* item = dynamic_cast<UIBarButtonItem*>(object.get());
    if (item && item->title() && item->title()->utf8() == title) return Ref<UIBarButtonItem>(item);
  }
  return nullptr;
}

objc::ClassDefinition UIToolbar::definition() {
  using objc::method;
  return {kClassName,
          "UIView",
          &objc::makeInstance<UIToolbar>,
          {
              method<&UIToolbar::items>(msg::items),
              method<&UIToolbar::setItemsImpl>(msg::setItems),
          },
          {}};
}

}  // namespace uikit
