/*
 * Keeps what one page puts in the navigation bar and answers for it through Objective-C messages.
 * The public accessors for the title view and the three buttons send a selector to the object
 * itself, and definition() binds those selectors to the protected Impl methods, which read and
 * write the fields. A method put in place of one of these selectors therefore takes effect for C++
 * callers as well. The title works differently: its accessors touch the field directly and are
 * themselves the registered methods.
 */
#include "platform/uikit/navigation_item.h"

#include "platform/uikit/bar_button_item.h"
#include "platform/uikit/view.h"

namespace uikit {

namespace {
using objc::method;
}  // namespace

UINavigationItem::UINavigationItem() = default;
UINavigationItem::~UINavigationItem() = default;

// Reads the field without a send, so a C++ call here does not pass through whatever method the
// runtime holds for the title selector.
Ref<NSString> UINavigationItem::title() const {
  return title_;
}
void UINavigationItem::setTitle(const NSString* title) {
  title_ = sendable(title);
}

Ref<UIView> UINavigationItem::titleView() {
  // Ends in titleViewImpl as long as the selector keeps the method that definition() gave it.
  return objc::send<Ref<UIView>>(this, msg::titleView);
}
void UINavigationItem::setTitleView(UIView* view) {
  objc::send<void>(this, msg::setTitleView, view);
}
Ref<UIBarButtonItem> UINavigationItem::rightBarButtonItem() {
  return objc::send<Ref<UIBarButtonItem>>(this, msg::rightBarButtonItem);
}
void UINavigationItem::setRightBarButtonItem(UIBarButtonItem* item) {
  objc::send<void>(this, msg::setRightBarButtonItem, item);
}
Ref<UIBarButtonItem> UINavigationItem::leftBarButtonItem() {
  return objc::send<Ref<UIBarButtonItem>>(this, msg::leftBarButtonItem);
}
void UINavigationItem::setLeftBarButtonItem(UIBarButtonItem* item) {
  objc::send<void>(this, msg::setLeftBarButtonItem, item);
}
Ref<UIBarButtonItem> UINavigationItem::backBarButtonItem() {
  return objc::send<Ref<UIBarButtonItem>>(this, msg::backBarButtonItem);
}
void UINavigationItem::setBackBarButtonItem(UIBarButtonItem* item) {
  objc::send<void>(this, msg::setBackBarButtonItem, item);
}

Ref<UIView> UINavigationItem::titleViewImpl() const {
  return titleView_;
}
void UINavigationItem::setTitleViewImpl(UIView* view) {
  // Writes the field itself: calling setTitleView here would send the selector that leads back to
  // this method and never end.
  titleView_ = view;
}
Ref<UIBarButtonItem> UINavigationItem::rightImpl() const {
  return right_;
}
void UINavigationItem::setRightImpl(UIBarButtonItem* item) {
  right_ = item;
}
void UINavigationItem::setRightAnimatedImpl(UIBarButtonItem* item, bool) {
  // Forwards to the plain setter with a second send, so a hook on setRightBarButtonItem sees
  // animated changes too. The animation flag has no effect.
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
  // Absent parts are left out, which also keeps null references from being followed. With the
  // title "Inbox" and no right button the result is <UINavigationItem "Inbox">. The left and back
  // buttons and the title view are not reported.
  return "<UINavigationItem" + (title_ ? " \"" + title_->utf8() + "\"" : std::string()) +
         (right_ ? " right=" + right_->describe() : std::string()) + ">";
}

objc::ClassDefinition UINavigationItem::definition() {
  // Where a selector has an Impl method, the table must name that one. The public accessor sends
  // the same selector, so registering it would make it call itself without end.
  return {kClassName,
          "NSObject",
          &objc::makeInstance<UINavigationItem>,
          {
              method<&UINavigationItem::title>(msg::title),
              method<&UINavigationItem::setTitle>(msg::setTitle),
              method<&UINavigationItem::titleViewImpl>(msg::titleView),
              method<&UINavigationItem::setTitleViewImpl>(msg::setTitleView),
              method<&UINavigationItem::rightImpl>(msg::rightBarButtonItem),
              method<&UINavigationItem::setRightImpl>(msg::setRightBarButtonItem),
              method<&UINavigationItem::setRightAnimatedImpl>(msg::setRightBarButtonItem_animated),
              method<&UINavigationItem::leftImpl>(msg::leftBarButtonItem),
              method<&UINavigationItem::setLeftImpl>(msg::setLeftBarButtonItem),
              method<&UINavigationItem::backImpl>(msg::backBarButtonItem),
              method<&UINavigationItem::setBackImpl>(msg::setBackBarButtonItem),
          },
          {}};
}

}  // namespace uikit
