// UIKit's messages, declared once (see platform/objc/message.h), grouped by the class that first
// defines them. Qualified lookup in `uikit::msg` also finds Foundation's messages.
#pragma once

#include <functional>

#include "platform/coregraphics/geometry.h"
#include "platform/foundation/foundation.h"
#include "platform/foundation/messages.h"

namespace uikit {

// Forward declarations are enough here, since the signatures below name these classes only through
// pointers or `Ref`. Code that uses members of an object it gets back must include that class's
// own header.
class UIButton;
class UIGestureRecognizer;
class UIImage;
class UINavigationController;
class UINavigationItem;
class UIPopoverPresentationController;
class UIView;
class UIViewController;
class CALayer;
class NSIndexPath;
class UIAlertAction;
class UIAlertController;
class UIBarButtonItem;
class UICollectionView;
class UICollectionViewCell;
class UICollectionViewLayout;
class UIColor;
class UIControl;
class UIDevice;
class UIFont;
class UIImageView;
class UILabel;
class UIScreen;
class UISwitch;
class UITableView;
class UITableViewCell;
class UIAlertView;
class UIStepper;
class UITextField;
class NSLayoutConstraint;
class UIWindow;
class UIEvent;
class UIStatusBarForegroundStyleAttributes;
class _UITapticEngine;

using CompletionBlock = std::function<void()>;

namespace msg {

using namespace foundation::msg;
using coregraphics::CGFloat;
using coregraphics::CGRect;
using coregraphics::CGAffineTransform;
using coregraphics::CGPoint;
using coregraphics::CGSize;
using foundation::NSBundle;

// UIView
inline constexpr Message<"initWithFrame:", Ref<Object>(CGRect)> initWithFrame;
// Constants take their names from the selector: inner colons become underscores and the last colon
// is dropped. A selector with a final colon and one without it would therefore get the same name.
// In UIKit a recognizer belongs to one view, so adding it to a second takes it off the first.
inline constexpr Message<"addGestureRecognizer:", void(UIGestureRecognizer*)> addGestureRecognizer;

// UIControl
inline constexpr Message<"addTarget:action:forControlEvents:", void(Object*, SEL, NSUInteger)>
    addTarget_action_forControlEvents;
// In UIKit a null target matches every target and a null action every action, so passing null for
// both clears the registrations for the given events.
inline constexpr Message<"removeTarget:action:forControlEvents:", void(Object*, SEL, NSUInteger)>
    removeTarget_action_forControlEvents;
// The argument is a bit mask, so one send can stand for several events: 64 (touch up inside) |
// 4096 (value changed) = 4160 reaches targets registered for either.
inline constexpr Message<"sendActionsForControlEvents:", void(NSUInteger)> sendActionsForControlEvents;
// The getter's selector carries the `is` prefix and the setter's does not. The string must match
// the method's selector exactly, so "enabled" would be a different message.
inline constexpr Message<"isEnabled", bool()> isEnabled;
inline constexpr Message<"setEnabled:", void(bool)> setEnabled;
inline constexpr Message<"isSelected", bool()> isSelected;
inline constexpr Message<"setSelected:", void(bool)> setSelected;

// UIButton
inline constexpr Message<"buttonWithType:", Ref<UIButton>(NSInteger)> buttonWithType;
// UIKit's enums travel as plain integers throughout this header, so the compiler cannot catch a
// constant taken from the wrong enum.
inline constexpr Message<"buttonType", NSInteger()> buttonType;
// The state is a bit mask in which 0 means normal, 1 highlighted, 2 disabled and 4 selected;
// selected and highlighted together is 5.
inline constexpr Message<"titleForState:", Ref<NSString>(NSUInteger)> titleForState;
inline constexpr Message<"setTitle:forState:", void(const NSString*, NSUInteger)> setTitle_forState;
inline constexpr Message<"imageForState:", Ref<UIImage>(NSUInteger)> imageForState;
inline constexpr Message<"setImage:forState:", void(UIImage*, NSUInteger)> setImage_forState;

// UIGestureRecognizer, UITapGestureRecognizer
inline constexpr Message<"initWithTarget:action:", Ref<Object>(Object*, SEL)> initWithTarget_action;
// Unlike the UIControl message of similar name, this has no event mask: a recognizer calls its
// targets when its own gesture state calls for it.
inline constexpr Message<"addTarget:action:", void(Object*, SEL)> addTarget_action;
// Also the message for a view controller's view, which is why the UIViewController group declares
// just the setter. On a controller the getter may load the view as a side effect; on a recognizer
// it merely reports the view it is attached to.
inline constexpr Message<"view", Ref<UIView>()> view;
inline constexpr Message<"numberOfTapsRequired", NSUInteger()> numberOfTapsRequired;
inline constexpr Message<"setNumberOfTapsRequired:", void(NSUInteger)> setNumberOfTapsRequired;
inline constexpr Message<"numberOfTouchesRequired", NSUInteger()> numberOfTouchesRequired;
inline constexpr Message<"setNumberOfTouchesRequired:", void(NSUInteger)> setNumberOfTouchesRequired;

// UIViewController
inline constexpr Message<"initWithNibName:bundle:", Ref<Object>(const NSString*, Object*)>
    initWithNibName_bundle;
inline constexpr Message<"setView:", void(UIView*)> setView;
// Answers without loading anything, so ask this first wherever a call to `view` would create a
// view too early.
inline constexpr Message<"isViewLoaded", bool()> isViewLoaded;
// UIKit sends this when the view is asked for and does not exist yet. An override has to supply
// the view through `setView`; reading `view` inside it before that would ask for loading again.
inline constexpr Message<"loadView", void()> loadView;
// Follows loading, not display, so the view may not have its final size yet. Work that depends on
// size belongs in a layout message.
inline constexpr Message<"viewDidLoad", void()> viewDidLoad;
// The four appearance messages come in will/did pairs and their argument says whether the change
// is animated. An override is expected to pass the message on to its superclass.
inline constexpr Message<"viewWillAppear:", void(bool)> viewWillAppear;
inline constexpr Message<"viewDidAppear:", void(bool)> viewDidAppear;
inline constexpr Message<"viewWillDisappear:", void(bool)> viewWillDisappear;
inline constexpr Message<"viewDidDisappear:", void(bool)> viewDidDisappear;
// Can arrive many times for one view, for instance after each change of bounds, so an
// implementation must give the same result when repeated.
inline constexpr Message<"viewWillLayoutSubviews", void()> viewWillLayoutSubviews;
inline constexpr Message<"didReceiveMemoryWarning", void()> didReceiveMemoryWarning;
// Not tied to view controllers: bar button items, alert controllers and alert actions answer the
// same selector with the same signature.
inline constexpr Message<"title", Ref<NSString>()> title;
inline constexpr Message<"setTitle:", void(const NSString*)> setTitle;
inline constexpr Message<"navigationItem", Ref<UINavigationItem>()> navigationItem;
// Null while the controller is on no navigation stack. The push and pop code in
// navigation_controller.cpp sets and clears the link.
inline constexpr Message<"navigationController", Ref<UINavigationController>()> navigationController;
inline constexpr Message<"showViewController:sender:", void(UIViewController*, Object*)>
    showViewController_sender;
// The completion block runs after the presented controller has appeared, not when this call
// returns, so whatever it captures must still be valid then.
inline constexpr Message<"presentViewController:animated:completion:",
                         void(UIViewController*, bool, CompletionBlock)>
    presentViewController_animated_completion;
// May be sent to either end of a presentation: a controller that presents nothing itself passes
// the request to the one that presented it.
inline constexpr Message<"dismissViewControllerAnimated:completion:", void(bool, CompletionBlock)>
    dismissViewControllerAnimated_completion;
// Looks the opposite way from `presentingViewController`. If A presents B, A's
// `presentedViewController` is B and B's `presentingViewController` is A.
inline constexpr Message<"presentedViewController", Ref<UIViewController>()> presentedViewController;
inline constexpr Message<"presentingViewController", Ref<UIViewController>()> presentingViewController;
inline constexpr Message<"popoverPresentationController", Ref<UIPopoverPresentationController>()>
    popoverPresentationController;

// UIAlertView and its delegate
inline constexpr Message<"initWithTitle:message:delegate:cancelButtonTitle:otherButtonTitles:",
                         Ref<Object>(const NSString*, const NSString*, Object*, const NSString*,
                                     const NSString*)>
    initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles;
// The initializer's signature has room for one other title, so further buttons are added here. The
// result is the new button's index, which is worth keeping to recognize the button in the
// delegate's click message.
inline constexpr Message<"addButtonWithTitle:", NSInteger(const NSString*)> addButtonWithTitle;
inline constexpr Message<"numberOfButtons", NSInteger()> numberOfButtons;
inline constexpr Message<"buttonTitleAtIndex:", Ref<NSString>(NSInteger)> buttonTitleAtIndex;
// UIKit reports -1 when the alert has no cancel button, so compare before using the result as an
// index.
inline constexpr Message<"cancelButtonIndex", NSInteger()> cancelButtonIndex;
// 0 is a plain alert, 1 has a secure field, 2 a text field and 3 a login field with a password
// field.
inline constexpr Message<"alertViewStyle", NSInteger()> alertViewStyle;
inline constexpr Message<"setAlertViewStyle:", void(NSInteger)> setAlertViewStyle;
// The index must suit the alert's style: styles 1 and 2 have just field 0, style 3 has 0 for the
// login and 1 for the password, and style 0 has no field to ask for.
inline constexpr Message<"textFieldAtIndex:", Ref<UITextField>(NSInteger)> textFieldAtIndex;
// Returns at once without waiting for an answer. The choice arrives later through the delegate.
inline constexpr Message<"show", void()> show;
// Sent to the delegate while the alert is still up. Indexes depend on how the buttons were added,
// so test against `cancelButtonIndex` or a saved index, not an assumed order.
inline constexpr Message<"alertView:clickedButtonAtIndex:", void(UIAlertView*, NSInteger)>
    alertView_clickedButtonAtIndex;

// UIToolbar
inline constexpr Message<"items", Ref<NSArray>()> items;
// The array is untyped on the C++ side, so the caller must see to it that the elements are bar
// button items.
inline constexpr Message<"setItems:", void(NSArray*)> setItems;

// UIAlertController, UIAlertAction, UIPopoverPresentationController
inline constexpr Message<"actionWithTitle:style:handler:",
                         Ref<UIAlertAction>(const NSString*, NSInteger, std::function<void(UIAlertAction*)>)>
    actionWithTitle_style_handler;
inline constexpr Message<"actions", Ref<NSArray>()> actions;
// Actions are kept in the order they are added, though UIKit may place the cancel action apart
// from the others. It accepts at most one action of cancel style.
inline constexpr Message<"addAction:", void(UIAlertAction*)> addAction;
// Style 0 is an action sheet and 1 an alert. Where a sheet is shown as a popover, it needs an
// anchor, set with `setBarButtonItem` or `setSourceView`, before it is presented.
inline constexpr Message<"alertControllerWithTitle:message:preferredStyle:",
                         Ref<UIAlertController>(const NSString*, const NSString*, NSInteger)>
    alertControllerWithTitle_message_preferredStyle;
inline constexpr Message<"barButtonItem", Ref<UIBarButtonItem>()> barButtonItem;
inline constexpr Message<"message", Ref<NSString>()> message;
// A bit mask: up 1, down 2, left 4, right 8. Allowing up or down is 1 | 2 = 3, and 15 allows any
// direction.
inline constexpr Message<"permittedArrowDirections", NSUInteger()> permittedArrowDirections;
inline constexpr Message<"setBarButtonItem:", void(UIBarButtonItem*)> setBarButtonItem;
inline constexpr Message<"setPermittedArrowDirections:", void(NSUInteger)> setPermittedArrowDirections;
// One of the two ways to anchor a popover; the other is `setBarButtonItem`. UIKit raises an
// exception when a popover is presented with neither.
inline constexpr Message<"setSourceView:", void(UIView*)> setSourceView;
inline constexpr Message<"sourceView", Ref<UIView>()> sourceView;

// UIView animations (class messages)
inline constexpr Message<"animateWithDuration:animations:", void(double, std::function<void()>)>
    animateWithDuration_animations;
// The completion block's bool is false when the animation was cut short, so clean-up that must
// happen regardless should not depend on it.
inline constexpr Message<"animateWithDuration:animations:completion:",
                         void(double, std::function<void()>, std::function<void(bool)>)>
    animateWithDuration_animations_completion;
// Both leading doubles are seconds, duration first and delay second. Swapping them still compiles:
// (0.3, 1.0) waits one second and then animates for 0.3.
inline constexpr Message<"animateWithDuration:delay:options:animations:completion:",
                         void(double, double, NSUInteger, std::function<void()>, std::function<void(bool)>)>
    animateWithDuration_delay_options_animations_completion;

// UIAppearance
inline constexpr Message<"appearance", Ref<Object>()> appearance;
// UIKit declares this with a variable, nil-ended list of classes. The signature here carries a
// single object, so nesting inside several containers has to go through the array form below.
inline constexpr Message<"appearanceWhenContainedIn:", Ref<Object>(Object*)> appearanceWhenContainedIn;
// The argument is an array of container classes, innermost first, and not a single class.
inline constexpr Message<"appearanceWhenContainedInInstancesOfClasses:", Ref<Object>(Object*)>
    appearanceWhenContainedInInstancesOfClasses;

// UIBarButtonItem
inline constexpr Message<"action", SEL()> action;
inline constexpr Message<"initWithTitle:style:target:action:",
                         Ref<Object>(const NSString*, NSInteger, Object*, SEL)>
    initWithTitle_style_target_action;
inline constexpr Message<"setAction:", void(SEL)> setAction;
// UIKit does not retain the target, so its owner must keep it alive as long as the item can fire.
// A null target sends the action along the responder chain.
inline constexpr Message<"setTarget:", void(Object*)> setTarget;
inline constexpr Message<"style", NSInteger()> style;
inline constexpr Message<"target", Ref<Object>()> target;

// UIColor
inline constexpr Message<"blackColor", Ref<UIColor>()> blackColor;
// The named colors are class messages: they go to the UIColor class, not to an existing color.
inline constexpr Message<"blueColor", Ref<UIColor>()> blueColor;
inline constexpr Message<"clearColor", Ref<UIColor>()> clearColor;
// Sent to an existing color, which stays as it is; the result is a new color with the given alpha.
inline constexpr Message<"colorWithAlphaComponent:", Ref<UIColor>(double)> colorWithAlphaComponent;
// Components are fractions from 0 to 1, so a byte value must be divided first: 128 becomes 128 /
// 255, about 0.502.
inline constexpr Message<"colorWithRed:green:blue:alpha:", Ref<UIColor>(double, double, double, double)>
    colorWithRed_green_blue_alpha;
inline constexpr Message<"colorWithWhite:alpha:", Ref<UIColor>(double, double)> colorWithWhite_alpha;
inline constexpr Message<"darkGrayColor", Ref<UIColor>()> darkGrayColor;
// Results come back through the four pointers. A false return means the color could not be
// expressed as RGB, and the outputs should then not be used.
inline constexpr Message<"getRed:green:blue:alpha:", bool(double*, double*, double*, double*)>
    getRed_green_blue_alpha;
inline constexpr Message<"grayColor", Ref<UIColor>()> grayColor;
inline constexpr Message<"greenColor", Ref<UIColor>()> greenColor;
inline constexpr Message<"lightGrayColor", Ref<UIColor>()> lightGrayColor;
inline constexpr Message<"redColor", Ref<UIColor>()> redColor;
// Affects the current graphics context, so it has a use only while drawing, and lasts until
// another fill color is set.
inline constexpr Message<"setFill", void()> setFill;
inline constexpr Message<"whiteColor", Ref<UIColor>()> whiteColor;

// UIFont
inline constexpr Message<"boldSystemFontOfSize:", Ref<UIFont>(double)> boldSystemFontOfSize;
inline constexpr Message<"fontName", Ref<NSString>()> fontName;
inline constexpr Message<"pointSize", double()> pointSize;
// The argument is one of UIKit's text style constants, not a font name. The size that comes back
// follows the user's text size setting.
inline constexpr Message<"preferredFontForTextStyle:", Ref<UIFont>(const NSString*)>
    preferredFontForTextStyle;
inline constexpr Message<"systemFontOfSize:", Ref<UIFont>(double)> systemFontOfSize;
// Weight runs from -1 to 1 with 0 as regular; it is not the 100 to 900 scale used elsewhere.
inline constexpr Message<"systemFontOfSize:weight:", Ref<UIFont>(double, double)> systemFontOfSize_weight;

// UIImage
inline constexpr Message<"_flatImageWithColor:", Ref<UIImage>(const UIColor*)> _flatImageWithColor;
// Looks the name up in the main bundle and caches what it finds. Null when there is no such image.
inline constexpr Message<"imageNamed:", Ref<UIImage>(const NSString*)> imageNamed;
inline constexpr Message<"imageNamed:inBundle:", Ref<UIImage>(const NSString*, const NSBundle*)>
    imageNamed_inBundle;
// Takes a path and does not use the cache behind `imageNamed`, so repeated calls load the file
// again. Null when the file cannot be read as an image.
inline constexpr Message<"imageWithContentsOfFile:", Ref<UIImage>(const NSString*)> imageWithContentsOfFile;
// Returns a new image and leaves the receiver alone. Mode 0 lets the context decide, 1 keeps the
// original colors and 2 draws the image as a template in the tint color.
inline constexpr Message<"imageWithRenderingMode:", Ref<UIImage>(NSInteger)> imageWithRenderingMode;
// Initializers are typed `Ref<Object>` because they may return a different object from the
// receiver, or null. Go on with the result, not with the allocated object.
inline constexpr Message<"initWithContentsOfFile:", Ref<Object>(const NSString*)> initWithContentsOfFile;
inline constexpr Message<"renderingMode", NSInteger()> renderingMode;
// Pixels per point. `size` is in points, so a bitmap 60 pixels wide at scale 2 reports a width of
// 30.
inline constexpr Message<"scale", double()> scale;
inline constexpr Message<"size", CGSize()> size;

// UIImageView
inline constexpr Message<"image", Ref<UIImage>()> image;
// The new view takes its frame size from the image, so a later `setImage` with another size does
// not resize it.
inline constexpr Message<"initWithImage:", Ref<Object>(UIImage*)> initWithImage;
inline constexpr Message<"setImage:", void(UIImage*)> setImage;

// NSIndexPath
inline constexpr Message<"indexPathForRow:inSection:", Ref<NSIndexPath>(NSInteger, NSInteger)>
    indexPathForRow_inSection;
inline constexpr Message<"row", NSInteger()> row;
// Rows count from 0 within their section, so a row number identifies a cell only together with
// this.
inline constexpr Message<"section", NSInteger()> section;

// UILabel
inline constexpr Message<"font", Ref<UIFont>()> font;
// 0 means as many lines as needed, not none.
inline constexpr Message<"numberOfLines", NSInteger()> numberOfLines;
inline constexpr Message<"setFont:", void(UIFont*)> setFont;
inline constexpr Message<"setNumberOfLines:", void(NSInteger)> setNumberOfLines;
inline constexpr Message<"setText:", void(const NSString*)> setText;
inline constexpr Message<"setTextAlignment:", void(NSInteger)> setTextAlignment;
inline constexpr Message<"setTextColor:", void(UIColor*)> setTextColor;
inline constexpr Message<"text", Ref<NSString>()> text;
inline constexpr Message<"textAlignment", NSInteger()> textAlignment;
inline constexpr Message<"textColor", Ref<UIColor>()> textColor;

// CALayer
inline constexpr Message<"cornerRadius", double()> cornerRadius;
// The corner radius alone shapes the layer's own background and border. Contents and sublayers are
// cut to the rounded shape only when this is set.
inline constexpr Message<"masksToBounds", bool()> masksToBounds;
// In points, and not tied to the layer's size: 20 makes a 40 by 40 layer a circle, but has to be
// set again if the layer grows.
inline constexpr Message<"setCornerRadius:", void(double)> setCornerRadius;
inline constexpr Message<"setMasksToBounds:", void(bool)> setMasksToBounds;

// UINavigationController
inline constexpr Message<"initWithRootViewController:", Ref<Object>(UIViewController*)>
    initWithRootViewController;
// The result is the controller that was removed, or null when just the root is left, since the
// root cannot be popped.
inline constexpr Message<"popViewControllerAnimated:", Ref<UIViewController>(bool)> popViewControllerAnimated;
inline constexpr Message<"pushViewController:animated:", void(UIViewController*, bool)>
    pushViewController_animated;
// The last controller pushed. `visibleViewController` differs from it when a controller is
// presented on top.
inline constexpr Message<"topViewController", Ref<UIViewController>()> topViewController;
// Ordered from the root at index 0 to the top controller at the end.
inline constexpr Message<"viewControllers", Ref<NSArray>()> viewControllers;
inline constexpr Message<"visibleViewController", Ref<UIViewController>()> visibleViewController;

// UINavigationItem
inline constexpr Message<"backBarButtonItem", Ref<UIBarButtonItem>()> backBarButtonItem;
inline constexpr Message<"leftBarButtonItem", Ref<UIBarButtonItem>()> leftBarButtonItem;
inline constexpr Message<"rightBarButtonItem", Ref<UIBarButtonItem>()> rightBarButtonItem;
// Set on the item of the controller being covered, not the one being pushed: with B pushed over A,
// B's back button comes from A's item.
inline constexpr Message<"setBackBarButtonItem:", void(UIBarButtonItem*)> setBackBarButtonItem;
inline constexpr Message<"setLeftBarButtonItem:", void(UIBarButtonItem*)> setLeftBarButtonItem;
inline constexpr Message<"setRightBarButtonItem:", void(UIBarButtonItem*)> setRightBarButtonItem;
inline constexpr Message<"setRightBarButtonItem:animated:", void(UIBarButtonItem*, bool)>
    setRightBarButtonItem_animated;
// When set, the view takes the place of the title text in the bar.
inline constexpr Message<"setTitleView:", void(UIView*)> setTitleView;
inline constexpr Message<"titleView", Ref<UIView>()> titleView;

// UIResponder
inline constexpr Message<"becomeFirstResponder", bool()> becomeFirstResponder;
// False by default for a plain responder, so a custom view that wants keyboard input has to
// override it.
inline constexpr Message<"canBecomeFirstResponder", bool()> canBecomeFirstResponder;
inline constexpr Message<"isFirstResponder", bool()> isFirstResponder;
// The receiver may refuse, so check the result before assuming that the keyboard is going away.
inline constexpr Message<"resignFirstResponder", bool()> resignFirstResponder;

// UIResponder, for a view's touches (the touches come as an array)
inline constexpr Message<"touchesBegan:withEvent:", void(NSArray*, UIEvent*)> touchesBegan_withEvent;

// UIEvent
inline constexpr Message<"allTouches", Ref<NSArray>()> allTouches;

// UIKeyboardLayoutStar
inline constexpr Message<"shouldShowDictationKey", bool()> shouldShowDictationKey;

// UIStatusBarServiceItemView, UIStatusBarTimeItemView, _UIExpandingGlyphsView,
// UIStatusBarForegroundStyleAttributes
inline constexpr Message<"updateForContentType:serviceString:serviceCrossfadeString:maxWidth:actions:",
                         bool(NSInteger, const NSString*, const NSString*, CGFloat, NSInteger)>
    updateForContentType_serviceString_serviceCrossfadeString_maxWidth_actions;
inline constexpr Message<"textStyle", NSInteger()> textStyle;
inline constexpr Message<"attributedString", Ref<foundation::NSAttributedString>()> attributedString;
inline constexpr Message<"setAttributedString:", void(const foundation::NSAttributedString*)>
    setAttributedString;
inline constexpr Message<"canShowBreadcrumbs", bool()> canShowBreadcrumbs;

// _UITapticEngine, and UIDevice's `_tapticEngine` (only on a device that has one)
inline constexpr Message<"_tapticEngine", Ref<_UITapticEngine>()> _tapticEngine;
// The parameter is a plain `int`, 32 bits wide, unlike the `NSInteger` used for most other codes
// here.
inline constexpr Message<"actuateFeedback:", void(int)> actuateFeedback;

// UIScreen, UIDevice
inline constexpr Message<"bounds", CGRect()> bounds;
// Like `mainScreen`, a class message that hands out a shared object, so changes made through it
// are seen by other users of it.
inline constexpr Message<"currentDevice", Ref<UIDevice>()> currentDevice;
inline constexpr Message<"mainScreen", Ref<UIScreen>()> mainScreen;
// Physical pixels per point, which can differ from `scale`: 1080 pixels across 414 points is about
// 2.61 while `scale` says 3.
inline constexpr Message<"nativeScale", double()> nativeScale;
// 0 is a phone and 1 a pad. Other values exist, so a test for one of the two should not be taken
// to prove the other.
inline constexpr Message<"userInterfaceIdiom", NSInteger()> userInterfaceIdiom;

// UISlider
inline constexpr Message<"maximumValue", float()> maximumValue;
inline constexpr Message<"minimumValue", float()> minimumValue;
inline constexpr Message<"setMaximumTrackTintColor:", void(UIColor*)> setMaximumTrackTintColor;
// Takes a `float`, as the slider's value messages do. Set the range before the value, because a
// value outside the current range is clamped: 50 sent while the maximum is still 1 is stored as 1.
inline constexpr Message<"setMaximumValue:", void(float)> setMaximumValue;
inline constexpr Message<"setMinimumTrackTintColor:", void(UIColor*)> setMinimumTrackTintColor;
inline constexpr Message<"setMinimumValue:", void(float)> setMinimumValue;
// Setting the value from code does not send the control's value-changed action; targets hear just
// of the user's changes.
inline constexpr Message<"setValue:", void(float)> setValue;
inline constexpr Message<"setValue:animated:", void(float, bool)> setValue_animated;
inline constexpr Message<"value", float()> value;

// UIStepper (its value messages are UISlider's with double values: named UIStepper_...)
inline constexpr Message<"maximumValue", double()> UIStepper_maximumValue;
// The string equals the slider's but the return type is `double`. The selector alone cannot tell
// the two apart, so choose the constant by the receiver's class; the wrong one reads the number at
// the wrong width.
inline constexpr Message<"minimumValue", double()> UIStepper_minimumValue;
inline constexpr Message<"setAutorepeat:", void(bool)> setAutorepeat;
// When true, changes are reported while the button is held; when false, just once when it is
// released.
inline constexpr Message<"setContinuous:", void(bool)> setContinuous;
inline constexpr Message<"setMaximumValue:", void(double)> UIStepper_setMaximumValue;
inline constexpr Message<"setMinimumValue:", void(double)> UIStepper_setMinimumValue;
// Must be greater than 0; UIKit raises an exception otherwise.
inline constexpr Message<"setStepValue:", void(double)> setStepValue;
inline constexpr Message<"setValue:", void(double)> UIStepper_setValue;
// With wrapping on, stepping past one end continues at the other: in a range of 0 to 5 with step
// 1, plus at 5 gives 0. With it off, the value stays at 5.
inline constexpr Message<"setWraps:", void(bool)> setWraps;
inline constexpr Message<"stepValue", double()> stepValue;
inline constexpr Message<"value", double()> UIStepper_value;

// UISwitch
inline constexpr Message<"isOn", bool()> isOn;
inline constexpr Message<"onTintColor", Ref<UIColor>()> onTintColor;
inline constexpr Message<"setOn:", void(bool)> setOn;
// Two bools in a row: the first is the new state, the second whether to animate. Swapped arguments
// compile without complaint.
inline constexpr Message<"setOn:animated:", void(bool, bool)> setOn_animated;
inline constexpr Message<"setOnTintColor:", void(UIColor*)> setOnTintColor;

// UITableView
inline constexpr Message<"beginUpdates", void()> beginUpdates;
// Null when the row is not on screen. This asks the table for an existing cell;
// `tableView_cellForRowAtIndexPath` asks the data source to supply one.
inline constexpr Message<"cellForRowAtIndexPath:", Ref<UITableViewCell>(const NSIndexPath*)>
    cellForRowAtIndexPath;
inline constexpr Message<"dataSource", Ref<Object>()> dataSource;
inline constexpr Message<"delegate", Ref<Object>()> delegate;
// Change the underlying data as well, before the table asks for row counts again; this message
// updates the table and not the model.
inline constexpr Message<"deleteRowsAtIndexPaths:withRowAnimation:", void(NSArray*, NSInteger)>
    deleteRowsAtIndexPaths_withRowAnimation;
// Null when no cell is waiting for reuse and none is registered for the identifier, so the caller
// must be ready to create one.
inline constexpr Message<"dequeueReusableCellWithIdentifier:", Ref<UITableViewCell>(const NSString*)>
    dequeueReusableCellWithIdentifier;
// Deselecting from code does not notify the delegate.
inline constexpr Message<"deselectRowAtIndexPath:animated:", void(const NSIndexPath*, bool)>
    deselectRowAtIndexPath_animated;
// Closes the batch opened by `beginUpdates`, and the two must balance. The data source's counts
// must then match the edits: 5 rows, 2 deleted and 1 inserted have to give 4, or UIKit raises an
// exception.
inline constexpr Message<"endUpdates", void()> endUpdates;
inline constexpr Message<"estimatedRowHeight", double()> estimatedRowHeight;
// Null when nothing is selected.
inline constexpr Message<"indexPathForSelectedRow", Ref<NSIndexPath>()> indexPathForSelectedRow;
// The style can be given only here; a table cannot change it later.
inline constexpr Message<"initWithFrame:style:", Ref<Object>(CGRect, NSInteger)> initWithFrame_style;
inline constexpr Message<"insertRowsAtIndexPaths:withRowAnimation:", void(NSArray*, NSInteger)>
    insertRowsAtIndexPaths_withRowAnimation;
// Applies to views in general, though grouped with tables here. UIKit sends it during a layout
// pass; to ask for one, use `setNeedsLayout` or `layoutIfNeeded`.
inline constexpr Message<"layoutSubviews", void()> layoutSubviews;
inline constexpr Message<"numberOfRowsInSection:", NSInteger(NSInteger)> numberOfRowsInSection;
inline constexpr Message<"numberOfSections", NSInteger()> numberOfSections;
inline constexpr Message<"reloadData", void()> reloadData;
inline constexpr Message<"reloadRowsAtIndexPaths:withRowAnimation:", void(NSArray*, NSInteger)>
    reloadRowsAtIndexPaths_withRowAnimation;
inline constexpr Message<"rowHeight", double()> rowHeight;
inline constexpr Message<"separatorStyle", NSInteger()> separatorStyle;
// UIKit does not retain a data source or delegate, so something else must own the object for as
// long as the table uses it.
inline constexpr Message<"setDataSource:", void(Object*)> setDataSource;
inline constexpr Message<"setDelegate:", void(Object*)> setDelegate;
inline constexpr Message<"setEstimatedRowHeight:", void(double)> setEstimatedRowHeight;
inline constexpr Message<"setRowHeight:", void(double)> setRowHeight;
inline constexpr Message<"setSeparatorStyle:", void(NSInteger)> setSeparatorStyle;

// UITableViewCell
inline constexpr Message<"_separatorHidden", bool()> _separatorHidden;
// The underscore comes before `set`, unlike the usual setter pattern, so the selector cannot be
// worked out from the getter's name.
inline constexpr Message<"_setSeparatorHidden:", void(bool)> _setSeparatorHidden;
inline constexpr Message<"accessoryType", NSInteger()> accessoryType;
inline constexpr Message<"accessoryView", Ref<UIView>()> accessoryView;
// Custom subviews belong in here and not directly in the cell, so that they move aside for
// accessories and editing controls.
inline constexpr Message<"contentView", Ref<UIView>()> contentView;
// Null for cell styles without a second label, the default style among them.
inline constexpr Message<"detailTextLabel", Ref<UILabel>()> detailTextLabel;
inline constexpr Message<"imageView", Ref<UIImageView>()> imageView;
inline constexpr Message<"initWithStyle:reuseIdentifier:", Ref<Object>(NSInteger, const NSString*)>
    initWithStyle_reuseIdentifier;
// Sent to a cell before it is handed out again. State left by the previous row has to be reset
// here or when the cell is filled.
inline constexpr Message<"prepareForReuse", void()> prepareForReuse;
inline constexpr Message<"reuseIdentifier", Ref<NSString>()> reuseIdentifier;
inline constexpr Message<"setAccessoryType:", void(NSInteger)> setAccessoryType;
// A view set here takes the place of the standard accessory, and `accessoryType` is then ignored
// until the view is null again.
inline constexpr Message<"setAccessoryView:", void(UIView*)> setAccessoryView;
inline constexpr Message<"textLabel", Ref<UILabel>()> textLabel;

// UITextField
inline constexpr Message<"insertText:", void(const NSString*)> insertText;
inline constexpr Message<"keyboardType", NSInteger()> keyboardType;
inline constexpr Message<"placeholder", Ref<NSString>()> placeholder;
inline constexpr Message<"setKeyboardType:", void(NSInteger)> setKeyboardType;
inline constexpr Message<"setPlaceholder:", void(const NSString*)> setPlaceholder;

// UIView (more)
inline constexpr Message<"addSubview:", void(UIView*)> addSubview;
inline constexpr Message<"alpha", double()> alpha;
inline constexpr Message<"backgroundColor", Ref<UIColor>()> backgroundColor;
// Later siblings are drawn on top, so this moves the view to the end of `subviews`.
inline constexpr Message<"bringSubviewToFront:", void(UIView*)> bringSubviewToFront;
inline constexpr Message<"center", CGPoint()> center;
inline constexpr Message<"clipsToBounds", bool()> clipsToBounds;
// The argument forces the issue: with false a text field may decline to give up focus, and the
// result tells whether it did.
inline constexpr Message<"endEditing:", bool(bool)> endEditing;
// In the superview's coordinates, whereas `bounds` is in the view's own. A child that fills its
// parent therefore takes the parent's `bounds`. Do not rely on the frame while the transform is
// not the identity.
inline constexpr Message<"frame", CGRect()> frame;
// A view counts as its own descendant, so this is true when the argument is the receiver.
inline constexpr Message<"isDescendantOfView:", bool(const UIView*)> isDescendantOfView;
inline constexpr Message<"isHidden", bool()> isHidden;
inline constexpr Message<"layer", Ref<CALayer>()> layer;
// Performs pending layout immediately; `setNeedsLayout` just marks the view and leaves the work to
// the next pass.
inline constexpr Message<"layoutIfNeeded", void()> layoutIfNeeded;
// The superview gives up its reference, so hold a `Ref` to the view if it is to be used
// afterwards.
inline constexpr Message<"removeFromSuperview", void()> removeFromSuperview;
inline constexpr Message<"removeGestureRecognizer:", void(UIGestureRecognizer*)> removeGestureRecognizer;
inline constexpr Message<"setAlpha:", void(double)> setAlpha;
inline constexpr Message<"setBackgroundColor:", void(UIColor*)> setBackgroundColor;
inline constexpr Message<"setBounds:", void(CGRect)> setBounds;
inline constexpr Message<"setCenter:", void(CGPoint)> setCenter;
inline constexpr Message<"setClipsToBounds:", void(bool)> setClipsToBounds;
inline constexpr Message<"setFrame:", void(CGRect)> setFrame;
inline constexpr Message<"setHidden:", void(bool)> setHidden;
inline constexpr Message<"setNeedsLayout", void()> setNeedsLayout;
inline constexpr Message<"setTag:", void(NSInteger)> setTag;
inline constexpr Message<"setTintColor:", void(UIColor*)> setTintColor;
inline constexpr Message<"setTransform:", void(CGAffineTransform)> setTransform;
// Works out a size without applying it. `sizeToFit` applies one by resizing the receiver.
inline constexpr Message<"sizeThatFits:", CGSize(CGSize)> sizeThatFits;
inline constexpr Message<"sizeToFit", void()> sizeToFit;
inline constexpr Message<"subviews", Ref<NSArray>()> subviews;
inline constexpr Message<"superview", Ref<UIView>()> superview;
// 0 unless set, so 0 is a poor value to search for with `viewWithTag`.
inline constexpr Message<"tag", NSInteger()> tag;
inline constexpr Message<"tintColor", Ref<UIColor>()> tintColor;
inline constexpr Message<"transform", CGAffineTransform()> transform;
// Searches the receiver itself and then its subviews at all depths, and returns the first match,
// or null.
inline constexpr Message<"viewWithTag:", Ref<UIView>(NSInteger)> viewWithTag;

// Sent by UIKit to delegates and data sources, which implement them
inline constexpr Message<"numberOfSectionsInTableView:", NSInteger(UITableView*)> numberOfSectionsInTableView;
// The data source must return a cell; UIKit raises an exception on null.
inline constexpr Message<"tableView:cellForRowAtIndexPath:", Ref<UITableViewCell>(UITableView*, NSIndexPath*)>
    tableView_cellForRowAtIndexPath;
inline constexpr Message<"tableView:didSelectRowAtIndexPath:", void(UITableView*, NSIndexPath*)>
    tableView_didSelectRowAtIndexPath;
// Asked once per section, with counts that must agree with the edits announced to the table.
// `numberOfRowsInSection` is the table's own answer to its callers.
inline constexpr Message<"tableView:numberOfRowsInSection:", NSInteger(UITableView*, NSInteger)>
    tableView_numberOfRowsInSection;
inline constexpr Message<"tableView:titleForFooterInSection:", Ref<NSString>(UITableView*, NSInteger)>
    tableView_titleForFooterInSection;
inline constexpr Message<"tableView:titleForHeaderInSection:", Ref<NSString>(UITableView*, NSInteger)>
    tableView_titleForHeaderInSection;
// Comes just before a cell is shown, which makes it the last chance to adjust its look.
inline constexpr Message<"tableView:willDisplayCell:forRowAtIndexPath:",
                         void(UITableView*, UITableViewCell*, NSIndexPath*)>
    tableView_willDisplayCell_forRowAtIndexPath;
inline constexpr Message<"textFieldDidBeginEditing:", void(Object*)> textFieldDidBeginEditing;
inline constexpr Message<"textFieldDidEndEditing:", void(Object*)> textFieldDidEndEditing;

// UIImage
inline constexpr Message<"imageWithContentsOfCPBitmapFile:flags:", Ref<UIImage>(const NSString*, NSInteger)>
    imageWithContentsOfCPBitmapFile_flags;

// UICollectionViewFlowLayout
inline constexpr Message<"scrollDirection", NSInteger()> scrollDirection;
inline constexpr Message<"setScrollDirection:", void(NSInteger)> setScrollDirection;
// A lower limit, not the actual gap. Three items 100 wide with a minimum of 5 need 310 of 320
// points; the 10 left over are shared out, so both gaps become 10.
inline constexpr Message<"minimumInteritemSpacing", CGFloat()> minimumInteritemSpacing;
inline constexpr Message<"setMinimumInteritemSpacing:", void(CGFloat)> setMinimumInteritemSpacing;
inline constexpr Message<"minimumLineSpacing", CGFloat()> minimumLineSpacing;
// Lines run across the scroll direction: for vertical scrolling this is the space between rows,
// for horizontal scrolling the space between columns.
inline constexpr Message<"setMinimumLineSpacing:", void(CGFloat)> setMinimumLineSpacing;
inline constexpr Message<"itemSize", CGSize()> itemSize;
inline constexpr Message<"setItemSize:", void(CGSize)> setItemSize;

// UICollectionView
inline constexpr Message<"initWithFrame:collectionViewLayout:", Ref<Object>(CGRect, UICollectionViewLayout*)>
    initWithFrame_collectionViewLayout;
inline constexpr Message<"collectionViewLayout", Ref<UICollectionViewLayout>()> collectionViewLayout;
// Must come before the first dequeue with this identifier. The argument is the class itself, from
// which the collection view creates cells when none can be reused.
inline constexpr Message<"registerClass:forCellWithReuseIdentifier:", void(Class*, const NSString*)>
    registerClass_forCellWithReuseIdentifier;
// Unlike the table view's older dequeue message, this creates a cell when the reuse queue is
// empty, so the caller needs no path for null.
inline constexpr Message<"dequeueReusableCellWithReuseIdentifier:forIndexPath:",
                         Ref<UICollectionViewCell>(const NSString*, const NSIndexPath*)>
    dequeueReusableCellWithReuseIdentifier_forIndexPath;
// Null when the item is not currently on screen.
inline constexpr Message<"cellForItemAtIndexPath:", Ref<UICollectionViewCell>(const NSIndexPath*)>
    cellForItemAtIndexPath;
inline constexpr Message<"numberOfItemsInSection:", NSInteger(NSInteger)> numberOfItemsInSection;

// _UIBackdropView
inline constexpr Message<"transitionToStyle:", void(NSInteger)> transitionToStyle;

// Sent by UIKit to a collection view's data source and delegate, which implement them
inline constexpr Message<"numberOfSectionsInCollectionView:", NSInteger(UICollectionView*)>
    numberOfSectionsInCollectionView;
inline constexpr Message<"collectionView:numberOfItemsInSection:", NSInteger(UICollectionView*, NSInteger)>
    collectionView_numberOfItemsInSection;
inline constexpr Message<"collectionView:cellForItemAtIndexPath:",
                         Ref<UICollectionViewCell>(UICollectionView*, NSIndexPath*)>
    collectionView_cellForItemAtIndexPath;
// When the delegate implements this, its answer takes the place of the layout's `itemSize` for
// that item.
inline constexpr Message<"collectionView:layout:sizeForItemAtIndexPath:",
                         CGSize(UICollectionView*, UICollectionViewLayout*, NSIndexPath*)>
    collectionView_layout_sizeForItemAtIndexPath;
inline constexpr Message<"collectionView:didSelectItemAtIndexPath:", void(UICollectionView*, NSIndexPath*)>
    collectionView_didSelectItemAtIndexPath;

// UIWindow
inline constexpr Message<"windowLevel", CGFloat()> windowLevel;
// Windows at a higher level lie in front of lower ones whatever order they were shown in; 0 is the
// normal level.
inline constexpr Message<"setWindowLevel:", void(CGFloat)> setWindowLevel;
inline constexpr Message<"rootViewController", Ref<UIViewController>()> rootViewController;
// The window installs the controller's view as its content and sizes it to match, so the caller
// need not add the view.
inline constexpr Message<"setRootViewController:", void(UIViewController*)> setRootViewController;
inline constexpr Message<"_setSecure:", void(bool)> _setSecure;

// NSLayoutConstraint, and the views that hold them
inline constexpr Message<"constraintWithItem:attribute:relatedBy:toItem:attribute:multiplier:constant:",
                         Ref<Object>(Object*, NSInteger, NSInteger, Object*, NSInteger, CGFloat, CGFloat)>
    constraintWithItem_attribute_relatedBy_toItem_attribute_multiplier_constant;
// The receiver must be an ancestor of both items, or one of them. A constraint states first =
// multiplier × second + constant: with 0.5, 200 and 10 the first attribute is 110.
inline constexpr Message<"addConstraint:", void(NSLayoutConstraint*)> addConstraint;

}  // namespace msg
}  // namespace uikit
