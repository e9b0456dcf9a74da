/*
 * Creates alerts and their actions, carries out a press on an action by its title, and stores what
 * a popover points at. The C++ factories and addAction() only send a message; the tables returned
 * by definition() route it to the matching Impl function, which does the work. A controller holds
 * its actions in the order they were added, and a press searches that list, dismisses the alert
 * and then runs the handler of the action it found.
 */
#include "platform/uikit/alert_controller.h"

#include "platform/uikit/bar_button_item.h"
#include "platform/uikit/screen.h"

namespace uikit {

namespace {
using objc::classMethod;
using objc::method;
}  // namespace

// The style is sent as NSInteger because that is the parameter type of actionWithTitleImpl, the
// function registered for this selector; the two must stay in step.
Ref<UIAlertAction> UIAlertAction::actionWithTitle(const NSString* title, UIAlertActionStyle style,
                                                  UIAlertActionHandler handler) {
  return objc::send<Ref<UIAlertAction>>(objc::classOf<UIAlertAction>(), msg::actionWithTitle_style_handler,
                                        sendable(title), NSInteger{style}, std::move(handler));
}

Ref<UIAlertAction> UIAlertAction::actionWithTitleImpl(const NSString* title, NSInteger style,
                                                      UIAlertActionHandler handler) {
  Ref<UIAlertAction> action = objc::alloc<UIAlertAction>();
  action->title_ = sendable(title);
  // The cast checks no range, so a number outside the enumeration is stored as it came. Code that
  // indexes by style has to guard for that, as describe() does.
  action->style_ = UIAlertActionStyle(style);
  action->handler_ = std::move(handler);
  return action;
}

void UIAlertAction::runHandler() {
  // The handler may drop the last other reference to this action. Holding one here keeps handler_,
  // the function being executed, alive until it returns.
  Ref<UIAlertAction> keep(this);
  if (handler_) handler_(this);
}

std::string UIAlertAction::describe() const {
  static const char* const kStyles[] = {"default", "cancel", "destructive"};
  // The style indexes kStyles directly, so the order of the names must follow the enumeration: 2
  // prints "destructive", while 7 fails the range test and prints "?". A null title prints as
  // empty quotes.
  return "<UIAlertAction \"" + (title_ ? title_->utf8() : std::string()) + "\" " +
         (style_ >= 0 && style_ <= 2 ? kStyles[style_] : "?") + ">";
}

objc::ClassDefinition UIAlertAction::definition() {
  return {kClassName,
          "NSObject",
          &objc::makeInstance<UIAlertAction>,
          {
              classMethod<&UIAlertAction::actionWithTitleImpl>(msg::actionWithTitle_style_handler),
              method<&UIAlertAction::title>(msg::title),
              method<&UIAlertAction::isEnabled>(msg::isEnabled),
              method<&UIAlertAction::setEnabled>(msg::setEnabled),
          },
          {}};
}

UIAlertController::UIAlertController() = default;
UIAlertController::~UIAlertController() = default;

Ref<UIAlertController> UIAlertController::alertControllerWithTitle(const NSString* title,
                                                                   const NSString* message,
                                                                   UIAlertControllerStyle style) {
  return objc::send<Ref<UIAlertController>>(objc::classOf<UIAlertController>(),
                                            msg::alertControllerWithTitle_message_preferredStyle,
                                            sendable(title), sendable(message), NSInteger{style});
}

Ref<UIAlertController> UIAlertController::alertControllerWithTitleImpl(const NSString* title,
                                                                       const NSString* message,
                                                                       NSInteger style) {
  Ref<UIAlertController> alert = makeOf<UIAlertController>();
  // The title goes to the base controller through its setter, while the message and style are
  // fields of this class.
  alert->setTitle(title);
  alert->message_ = sendable(message);
  alert->style_ = UIAlertControllerStyle(style);
  // A sheet on a pad points at what opened it.
  if (alert->style_ == UIAlertControllerStyleActionSheet && deviceTraits().idiom == UIUserInterfaceIdiomPad)
    alert->setModalPresentationStyle(UIModalPresentationPopover);
  return alert;
}

void UIAlertController::addActionImpl(UIAlertAction* action) {
  // Null is ignored. Nothing looks for duplicates, so an action added twice is listed twice.
  if (action) actions_.push_back(Ref<UIAlertAction>(action));
}

Ref<NSArray> UIAlertController::actionsArray() const {
  // Each call copies the references into a new array: actions added later do not appear in an
  // array already handed out, but the action objects themselves are shared.
  return NSArray::make(std::vector<Ref<Object>>(actions_.begin(), actions_.end()));
}

bool UIAlertController::pressActionTitled(std::string_view title) {
  for (const Ref<UIAlertAction>& action : actions_) {
    // Disabled and untitled actions are passed over, so with two actions titled "OK" of which the
    // first is disabled, the second is pressed.
    if (!action->isEnabled() || !action->title() || action->title()->utf8() != title) continue;
    // Dismissing may release the last outside reference to the alert, and the handler may add
    // actions, which can move the vector's storage. These two references keep the alert and the
    // chosen action alive regardless of either; returning straight after the handler also means
    // the loop never resumes over a changed list.
    Ref<UIAlertController> keep(this);
    Ref<UIAlertAction> pressed = action;
    dismissViewControllerAnimated(true, nullptr);
    pressed->runHandler();
    return true;
  }
  return false;
}

std::string UIAlertController::describe() const {
  Ref<NSString> title = const_cast<UIAlertController*>(this)->title();
  std::string text = "<UIAlertController \"" + (title ? title->utf8() : std::string()) + "\"";
  // Each action adds a space and its own description, giving for example <UIAlertController
  // "Delete?" <UIAlertAction "OK" default>>.
  for (const Ref<UIAlertAction>& action : actions_) text += " " + action->describe();
  return text + ">";
}

objc::ClassDefinition UIAlertController::definition() {
  return {kClassName,
          "UIViewController",
          &objc::makeInstance<UIAlertController>,
          {
              classMethod<&UIAlertController::alertControllerWithTitleImpl>(
                  msg::alertControllerWithTitle_message_preferredStyle),
              method<&UIAlertController::addActionImpl>(msg::addAction),
              method<&UIAlertController::actionsArray>(msg::actions),
              method<&UIAlertController::message>(msg::message),
          },
          {}};
}

// The header only forward-declares UIBarButtonItem. The members that create, copy or release a
// reference to one are therefore defined here, where its full type is included.
UIPopoverPresentationController::UIPopoverPresentationController() = default;
UIPopoverPresentationController::~UIPopoverPresentationController() = default;

Ref<UIBarButtonItem> UIPopoverPresentationController::barButtonItem() const {
  return barButtonItem_;
}

void UIPopoverPresentationController::setBarButtonItem(UIBarButtonItem* item) {
  // Setting the item leaves sourceView_ alone, so after passing null isAnchored() still answers
  // true if a view is set.
  barButtonItem_ = item;
}

objc::ClassDefinition UIPopoverPresentationController::definition() {
  return {
      kClassName,
      "NSObject",
      &objc::makeInstance<UIPopoverPresentationController>,
      {
          method<&UIPopoverPresentationController::barButtonItem>(msg::barButtonItem),
          method<&UIPopoverPresentationController::setBarButtonItem>(msg::setBarButtonItem),
          method<&UIPopoverPresentationController::sourceView>(msg::sourceView),
          method<&UIPopoverPresentationController::setSourceView>(msg::setSourceView),
          method<&UIPopoverPresentationController::permittedArrowDirections>(msg::permittedArrowDirections),
          method<&UIPopoverPresentationController::setPermittedArrowDirections>(
              msg::setPermittedArrowDirections),
      },
      {}};
}

}  // namespace uikit
