// UIKit's messages, declared once (see platform/objc/message.h), grouped by the class that first
// defines them. Qualified lookup in `uikit::msg` also finds Foundation's messages.
#pragma once

#include <functional>

#include "platform/coregraphics/geometry.h"
#include "platform/foundation/foundation.h"
#include "platform/foundation/messages.h"

namespace uikit {

class UIButton;
class UIGestureRecognizer;
class UIImage;
class UINavigationController;
class UINavigationItem;
class UIPopoverPresentationController;
class UIView;
class UIViewController;

using CompletionBlock = std::function<void()>;

namespace msg {

using namespace foundation::msg;
using coregraphics::CGRect;
using foundation::NSInteger;
using foundation::NSString;
using foundation::NSUInteger;
using objc::id;
using objc::Message;
using objc::Object;
using objc::Ref;
using objc::SEL;

// UIView
inline constexpr Message<"initWithFrame:", Ref<Object>(CGRect)> initWithFrame;
inline constexpr Message<"addGestureRecognizer:", void(UIGestureRecognizer*)> addGestureRecognizer;

// UIControl
inline constexpr Message<"addTarget:action:forControlEvents:", void(Object*, SEL, NSUInteger)>
    addTarget_action_forControlEvents;
inline constexpr Message<"removeTarget:action:forControlEvents:", void(Object*, SEL, NSUInteger)>
    removeTarget_action_forControlEvents;
inline constexpr Message<"sendActionsForControlEvents:", void(NSUInteger)> sendActionsForControlEvents;
inline constexpr Message<"isEnabled", bool()> isEnabled;
inline constexpr Message<"setEnabled:", void(bool)> setEnabled;
inline constexpr Message<"isSelected", bool()> isSelected;
inline constexpr Message<"setSelected:", void(bool)> setSelected;

// UIButton
inline constexpr Message<"buttonWithType:", Ref<UIButton>(NSInteger)> buttonWithType;
inline constexpr Message<"buttonType", NSInteger()> buttonType;
inline constexpr Message<"titleForState:", Ref<NSString>(NSUInteger)> titleForState;
inline constexpr Message<"setTitle:forState:", void(const NSString*, NSUInteger)> setTitle_forState;
inline constexpr Message<"imageForState:", Ref<UIImage>(NSUInteger)> imageForState;
inline constexpr Message<"setImage:forState:", void(UIImage*, NSUInteger)> setImage_forState;

// UIGestureRecognizer, UITapGestureRecognizer
inline constexpr Message<"initWithTarget:action:", Ref<Object>(Object*, SEL)> initWithTarget_action;
inline constexpr Message<"addTarget:action:", void(Object*, SEL)> addTarget_action;
inline constexpr Message<"view", Ref<UIView>()> view;
inline constexpr Message<"numberOfTapsRequired", NSUInteger()> numberOfTapsRequired;
inline constexpr Message<"setNumberOfTapsRequired:", void(NSUInteger)> setNumberOfTapsRequired;
inline constexpr Message<"numberOfTouchesRequired", NSUInteger()> numberOfTouchesRequired;
inline constexpr Message<"setNumberOfTouchesRequired:", void(NSUInteger)> setNumberOfTouchesRequired;

// UIViewController
inline constexpr Message<"initWithNibName:bundle:", Ref<Object>(const NSString*, Object*)>
    initWithNibName_bundle;
inline constexpr Message<"setView:", void(UIView*)> setView;
inline constexpr Message<"isViewLoaded", bool()> isViewLoaded;
inline constexpr Message<"loadView", void()> loadView;
inline constexpr Message<"viewDidLoad", void()> viewDidLoad;
inline constexpr Message<"viewWillAppear:", void(bool)> viewWillAppear;
inline constexpr Message<"viewDidAppear:", void(bool)> viewDidAppear;
inline constexpr Message<"viewWillDisappear:", void(bool)> viewWillDisappear;
inline constexpr Message<"viewDidDisappear:", void(bool)> viewDidDisappear;
inline constexpr Message<"viewWillLayoutSubviews", void()> viewWillLayoutSubviews;
inline constexpr Message<"didReceiveMemoryWarning", void()> didReceiveMemoryWarning;
inline constexpr Message<"title", Ref<NSString>()> title;
inline constexpr Message<"setTitle:", void(const NSString*)> setTitle;
inline constexpr Message<"navigationItem", Ref<UINavigationItem>()> navigationItem;
inline constexpr Message<"navigationController", Ref<UINavigationController>()> navigationController;
inline constexpr Message<"showViewController:sender:", void(UIViewController*, Object*)>
    showViewController_sender;
inline constexpr Message<"presentViewController:animated:completion:",
                         void(UIViewController*, bool, CompletionBlock)>
    presentViewController_animated_completion;
inline constexpr Message<"dismissViewControllerAnimated:completion:", void(bool, CompletionBlock)>
    dismissViewControllerAnimated_completion;
inline constexpr Message<"presentedViewController", Ref<UIViewController>()> presentedViewController;
inline constexpr Message<"presentingViewController", Ref<UIViewController>()> presentingViewController;
inline constexpr Message<"popoverPresentationController", Ref<UIPopoverPresentationController>()>
    popoverPresentationController;

}  // namespace msg
}  // namespace uikit
