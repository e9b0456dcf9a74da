// UIAlertController and UIAlertAction: an alert or action sheet with its actions in the order they
// were added. Shown as a sheet on a pad, it is presented as a popover.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/uikit/view_controller.h"

namespace uikit {

class UIAlertAction;

enum UIAlertControllerStyle : NSInteger {
  UIAlertControllerStyleActionSheet = 0,
  UIAlertControllerStyleAlert = 1,
};

enum UIAlertActionStyle : NSInteger {
  UIAlertActionStyleDefault = 0,
  UIAlertActionStyleCancel = 1,
  UIAlertActionStyleDestructive = 2,
};

using UIAlertActionHandler = std::function<void(UIAlertAction* action)>;

class UIAlertAction : public NSObject {
 public:
  static constexpr const char* kClassName = "UIAlertAction";

  // `+actionWithTitle:style:handler:`; the handler may be empty.
  static Ref<UIAlertAction> actionWithTitle(const NSString* title, UIAlertActionStyle style,
                                            UIAlertActionHandler handler);
  // The registered form (enumerations travel as NSInteger).
  static Ref<UIAlertAction> actionWithTitleImpl(const NSString* title, NSInteger style,
                                                UIAlertActionHandler handler);

  Ref<NSString> title() const { return title_; }
  UIAlertActionStyle style() const { return style_; }
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  // Runs the handler, if there is one.
  void runHandler();

  std::string describe() const override;
  static objc::ClassDefinition definition();

 private:
  Ref<NSString> title_;
  UIAlertActionStyle style_ = UIAlertActionStyleDefault;
  UIAlertActionHandler handler_;
  bool enabled_ = true;
};

class UIAlertController : public UIViewController {
 public:
  static constexpr const char* kClassName = "UIAlertController";

  // `+alertControllerWithTitle:message:preferredStyle:`. A sheet on a pad is a popover.
  static Ref<UIAlertController> alertControllerWithTitle(const NSString* title, const NSString* message,
                                                         UIAlertControllerStyle style);
  static Ref<UIAlertController> alertControllerWithTitleImpl(const NSString* title, const NSString* message,
                                                             NSInteger style);

  Ref<NSString> message() const { return message_; }
  UIAlertControllerStyle preferredStyle() const { return style_; }
  void addAction(UIAlertAction* action) { objc::send<void>(this, msg::addAction, action); }
  const std::vector<Ref<UIAlertAction>>& actions() const { return actions_; }

  // A person presses the enabled action with this title: the alert is dismissed, then the
  // handler runs. Answers whether such an action was found.
  bool pressActionTitled(std::string_view title);

  UIAlertController();
  ~UIAlertController() override;
  std::string describe() const override;
  static objc::ClassDefinition definition();

 protected:
  void addActionImpl(UIAlertAction* action);
  Ref<NSArray> actionsArray() const;

 private:
  Ref<NSString> message_;
  UIAlertControllerStyle style_ = UIAlertControllerStyleAlert;
  std::vector<Ref<UIAlertAction>> actions_;
};

enum UIPopoverArrowDirection : NSUInteger {
  UIPopoverArrowDirectionUp = 1 << 0,
  UIPopoverArrowDirectionDown = 1 << 1,
  UIPopoverArrowDirectionLeft = 1 << 2,
  UIPopoverArrowDirectionRight = 1 << 3,
  UIPopoverArrowDirectionAny = 15,
};

class UIBarButtonItem;

// Where a popover points: a bar button item or a view, and the arrows it may use.
class UIPopoverPresentationController : public NSObject {
 public:
  static constexpr const char* kClassName = "UIPopoverPresentationController";

  Ref<UIBarButtonItem> barButtonItem() const;
  void setBarButtonItem(UIBarButtonItem* item);
  Ref<UIView> sourceView() const { return sourceView_; }
  void setSourceView(UIView* view) { sourceView_ = view; }
  NSUInteger permittedArrowDirections() const { return arrows_; }
  void setPermittedArrowDirections(NSUInteger arrows) { arrows_ = arrows; }
  // Whether the popover has something to point at (the platform refuses to present otherwise).
  bool isAnchored() const { return barButtonItem_ || sourceView_; }

  UIPopoverPresentationController();
  ~UIPopoverPresentationController() override;
  static objc::ClassDefinition definition();

 private:
  Ref<UIBarButtonItem> barButtonItem_;
  Ref<UIView> sourceView_;
  NSUInteger arrows_ = UIPopoverArrowDirectionAny;
};

}  // namespace uikit
