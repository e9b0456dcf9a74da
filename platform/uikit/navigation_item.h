// UINavigationItem: what a page shows in the navigation bar.
#pragma once

#include "platform/uikit/base.h"

namespace uikit {

// Declares the holder of a page's title, title view and bar buttons, with public accessors that
// send messages and protected Impl methods that do the storage work. The view and button types are
// only forward-declared, so code that uses the returned objects has to include their headers.
class UIBarButtonItem;
class UIView;

class UINavigationItem : public NSObject {
 public:
  static constexpr const char* kClassName = "UINavigationItem";

  Ref<NSString> title() const;
  void setTitle(const NSString* title);
  Ref<UIView> titleView();
  void setTitleView(UIView* view);
  Ref<UIBarButtonItem> rightBarButtonItem();
  void setRightBarButtonItem(UIBarButtonItem* item);
  Ref<UIBarButtonItem> leftBarButtonItem();
  void setLeftBarButtonItem(UIBarButtonItem* item);
  Ref<UIBarButtonItem> backBarButtonItem();
  void setBackBarButtonItem(UIBarButtonItem* item);

  UINavigationItem();
  // Defined in the .cpp, where the headers of the types held by the Ref fields are included.
  ~UINavigationItem() override;
  std::string describe() const override;
  static objc::ClassDefinition definition();

 protected:
  Ref<UIView> titleViewImpl() const;
  void setTitleViewImpl(UIView* view);
  Ref<UIBarButtonItem> rightImpl() const;
  void setRightImpl(UIBarButtonItem* item);
  void setRightAnimatedImpl(UIBarButtonItem* item, bool animated);
  Ref<UIBarButtonItem> leftImpl() const;
  void setLeftImpl(UIBarButtonItem* item);
  Ref<UIBarButtonItem> backImpl() const;
  void setBackImpl(UIBarButtonItem* item);

 private:
  Ref<NSString> title_;
  // Null until set; the getters hand that null on to the caller.
  Ref<UIView> titleView_;
  Ref<UIBarButtonItem> right_;
  Ref<UIBarButtonItem> left_;
  Ref<UIBarButtonItem> back_;
};

}  // namespace uikit
