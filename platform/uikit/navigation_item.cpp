#include "platform/uikit/navigation_item.h"

#include "platform/uikit/bar_button_item.h"
#include "platform/uikit/view.h"

namespace uikit {

namespace {
using objc::method;
}  // namespace

UINavigationItem::UINavigationItem() = default;
UINavigationItem::~UINavigationItem() = default;

Ref<NSString> UINavigationItem::title() const {
  return title_;
}
void UINavigationItem::setTitle(const NSString* title) {
  title_ = sendable(title);
}

Ref<UIView> UINavigationItem::titleView() {
  return objc::send<Ref<UIView>>(this, "titleView"_sel);
}
void UINavigationItem::setTitleView(UIView* view) {
  objc::send<void>(this, "setTitleView:"_sel, view);
}
Ref<UIBarButtonItem> UINavigationItem::rightBarButtonItem() {
  return objc::send<Ref<UIBarButtonItem>>(this, "rightBarButtonItem"_sel);
}
void UINavigationItem::setRightBarButtonItem(UIBarButtonItem* item) {
  objc::send<void>(this, "setRightBarButtonItem:"_sel, item);
}
void UINavigationItem::setRightBarButtonItemAnimated(UIBarButtonItem* item, bool animated) {
  objc::send<void>(this, "setRightBarButtonItem:animated:"_sel, item, animated);
}
Ref<UIBarButtonItem> UINavigationItem::leftBarButtonItem() {
  return objc::send<Ref<UIBarButtonItem>>(this, "leftBarButtonItem"_sel);
}
void UINavigationItem::setLeftBarButtonItem(UIBarButtonItem* item) {
  objc::send<void>(this, "setLeftBarButtonItem:"_sel, item);
}
Ref<UIBarButtonItem> UINavigationItem::backBarButtonItem() {
  return objc::send<Ref<UIBarButtonItem>>(this, "backBarButtonItem"_sel);
}
void UINavigationItem::setBackBarButtonItem(UIBarButtonItem* item) {
  objc::send<void>(this, "setBackBarButtonItem:"_sel, item);
}

Ref<UIView> UINavigationItem::titleViewImpl() const {
  return titleView_;
}
void UINavigationItem::setTitleViewImpl(UIView* view) {
  titleView_ = view;
}
Ref<UIBarButtonItem> UINavigationItem::rightImpl() const {
  return right_;
}
void UINavigationItem::setRightImpl(UIBarButtonItem* item) {
  right_ = item;
}
void UINavigationItem::setRightAnimatedImpl(UIBarButtonItem* item, bool) {
  setRightBarButtonItem(item);
}
Ref<UIBarButtonItem> UINavigationItem::leftImpl() const {
  return left_;
}
void UINavigationItem::setLeftImpl(UIBarButtonItem* item) {
  left_ = item;
}
Ref<UIBarButtonItem> UINavigationItem::backImpl() const {
  return back_;
}
void UINavigationItem::setBackImpl(UIBarButtonItem* item) {
  back_ = item;
}

std::string UINavigationItem::describe() const {
  return "<UINavigationItem" + (title_ ? " \"" + title_->utf8() + "\"" : std::string()) +
         (right_ ? " right=" + right_->describe() : std::string()) + ">";
}

objc::ClassDefinition UINavigationItem::definition() {
  return {kClassName,
          "NSObject",
          &objc::makeInstance<UINavigationItem>,
          {
              method<&UINavigationItem::title>("title"),
              method<&UINavigationItem::setTitle>("setTitle:"),
              method<&UINavigationItem::titleViewImpl>("titleView"),
              method<&UINavigationItem::setTitleViewImpl>("setTitleView:"),
              method<&UINavigationItem::rightImpl>("rightBarButtonItem"),
              method<&UINavigationItem::setRightImpl>("setRightBarButtonItem:"),
              method<&UINavigationItem::setRightAnimatedImpl>("setRightBarButtonItem:animated:"),
              method<&UINavigationItem::leftImpl>("leftBarButtonItem"),
              method<&UINavigationItem::setLeftImpl>("setLeftBarButtonItem:"),
              method<&UINavigationItem::backImpl>("backBarButtonItem"),
              method<&UINavigationItem::setBackImpl>("setBackBarButtonItem:"),
          },
          {}};
}

}  // namespace uikit
