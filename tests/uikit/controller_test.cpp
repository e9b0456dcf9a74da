/*
 * Exercises view controllers, navigation, bar buttons and alerts through the messages they send
 * and the references they keep. LoggingPage overrides the life-cycle methods and writes each
 * arrival into the fixture's log, which all pages of a test share, so the order between two pages
 * shows as well. Target records which of its actions ran and who sent them. Weak references and
 * scopes that end early show which objects are kept alive and which are let go.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/uikit/uikit_fixture.h"

namespace uikit_test {

using namespace uikit;
namespace {

namespace msg {
using namespace uikit::msg;
// These sit beside the platform's messages in a local msg namespace, so msg:: finds both kinds.
// Save has no colon and takes no argument; respring: has one and takes the sender.
inline constexpr objc::Message<"Save", void()> Save;
inline constexpr objc::Message<"respring:", void(Object*)> respring;
}  // namespace msg

// A page of the tests' own that overrides the life-cycle methods, calling the platform's first,
// and records the order in which they arrive.
class LoggingPage : public UIViewController {
 public:
  static constexpr const char* kClassName = "LoggingPage";
  // Not owned: it points at the fixture's log. While it is null, note records nothing.
  std::vector<std::string>* log = nullptr;

  static objc::ClassDefinition definition() {
    using objc::method;
    return {kClassName,
            "UIViewController",
            &objc::makeInstance<LoggingPage>,
            {method<&LoggingPage::loadViewOverride>(msg::loadView),
             method<&LoggingPage::viewDidLoadOverride>(msg::viewDidLoad),
             method<&LoggingPage::viewWillAppearOverride>(msg::viewWillAppear),
             method<&LoggingPage::viewWillDisappearOverride>(msg::viewWillDisappear)},
            {}};
  }

 private:
  void note(const std::string& what) {
    if (log) log->push_back(name + " " + what);
  }
  void loadViewOverride() {
    // The platform's part runs first and the note follows, so an entry in the log means that the
    // platform's own handling has returned. The other three overrides keep the same order.
    objc::sendSuper<void>(objc::classOf<LoggingPage>(), this, msg::loadView);
    note("loadView");
  }
  void viewDidLoadOverride() {
    objc::sendSuper<void>(objc::classOf<LoggingPage>(), this, msg::viewDidLoad);
    // Loading must be complete by the time this arrives; otherwise a different text is logged and
    // the expected order no longer matches.
    note(isViewLoaded() ? "viewDidLoad" : "viewDidLoad without a view");
  }
  void viewWillAppearOverride(bool animated) {
    objc::sendSuper<void>(objc::classOf<LoggingPage>(), this, msg::viewWillAppear, animated);
    note("viewWillAppear");
  }
  void viewWillDisappearOverride(bool animated) {
    objc::sendSuper<void>(objc::classOf<LoggingPage>(), this, msg::viewWillDisappear, animated);
    note("viewWillDisappear");
  }

 public:
  std::string name;
};

// A bar button target with actions of each arity.
class Target : public NSObject {
 public:
  static constexpr const char* kClassName = "Target";
  int plainPresses = 0;
  // Kept as a bare pointer and only compared by address, so recording a sender does not keep it
  // alive.
  Object* lastSender = nullptr;

  static objc::ClassDefinition definition() {
    using objc::method;
    return {kClassName,
            "NSObject",
            &objc::makeInstance<Target>,
            {method<&Target::save>(msg::Save), method<&Target::respring>(msg::respring)},
            {}};
  }

 private:
  void save() { ++plainPresses; }
  void respring(Object* sender) { lastSender = sender; }
};

class ControllerTest : public UIKitTest {
 protected:
  ControllerTest() : UIKitTest({LoggingPage::definition(), Target::definition()}) {}

  Ref<LoggingPage> page(const std::string& name) {
    // The name and log are set after the page is made, so anything sent during its creation would
    // go unlogged.
    Ref<LoggingPage> made = UIViewController::makeOf<LoggingPage>();
    made->name = name;
    made->log = &log;
    return made;
  }
  std::vector<std::string> log;
};

TEST_F(ControllerTest, ViewLoadsOnceThroughTheSubclassesOverrides) {
  Ref<LoggingPage> root = page("root");
  EXPECT_FALSE(root->isViewLoaded());
  Ref<UIView> view = root->view();
  ASSERT_TRUE(view);
  // Asking a second time gives the same view, and the log below shows that loadView and
  // viewDidLoad were each sent once.
  EXPECT_EQ(root->view(), view);
  EXPECT_EQ(view->viewController(), root);
  EXPECT_EQ(log, (std::vector<std::string>{"root loadView", "root viewDidLoad"}));
}

TEST_F(ControllerTest, PushAndPopSendTheLifeCycleAndReleaseThePoppedPage) {
  Ref<LoggingPage> root = page("root");
  Ref<UINavigationController> navigation = UINavigationController::withRoot(root);
  Weak<LoggingPage> weakDetail;
  {
    // The inner scope drops the test's own reference, which leaves the navigation controller as
    // the one that keeps the pushed page alive.
    Ref<LoggingPage> detail = page("detail");
    weakDetail = detail.get();
    navigation->pushViewController(detail, true);
    EXPECT_EQ(detail->navigationController(), navigation);
  }
  EXPECT_EQ(navigation->topViewController().get(), weakDetail.get());
  // The root has no loadView entry, since nothing here asks for its view or the navigation
  // controller's. The pushed page loads its view before it is told that it will appear.
  EXPECT_EQ(log, (std::vector<std::string>{"root viewWillDisappear", "detail loadView", "detail viewDidLoad",
                                           "detail viewWillAppear"}));
  log.clear();

  EXPECT_TRUE(navigation->popViewControllerAnimated(true));  // the answer is dropped at once
  EXPECT_EQ(log, (std::vector<std::string>{"detail viewWillDisappear", "root viewWillAppear"}));
  // With the answer dropped nothing holds the page any more, so the weak reference is empty. A
  // caller that kept the answer would keep the page.
  EXPECT_FALSE(weakDetail);
  EXPECT_EQ(navigation->topViewController(), root);
  EXPECT_FALSE(navigation->popViewControllerAnimated(true));  // the root stays
}

TEST_F(ControllerTest, ANavigationControllersViewHoldsOnlyItsTopPageFillingItsBounds) {
  Ref<LoggingPage> root = page("root");
  Ref<UINavigationController> navigation = UINavigationController::withRoot(root);
  Ref<UIView> holder = navigation->view();
  EXPECT_EQ(root->view()->superview(), holder);
  // The origin is deliberately not zero: the page has to fill the holder's bounds, which start at
  // 0, 0, and not copy its frame.
  holder->setFrame({{96, 128}, {576, 768}});
  holder->layoutIfNeeded();
  EXPECT_EQ(root->view()->frame(), (CGRect{{0, 0}, {576, 768}}));

  Ref<LoggingPage> detail = page("detail");
  navigation->pushViewController(detail, true);
  // The root's view is taken out on a push, not left beneath the new one, so the holder has
  // exactly one subview.
  EXPECT_EQ(holder->subviews(), std::vector<Ref<UIView>>{detail->view()});
  EXPECT_EQ(detail->view()->frame(), (CGRect{{0, 0}, {576, 768}}));

  navigation->popViewControllerAnimated(true);
  EXPECT_EQ(holder->subviews(), std::vector<Ref<UIView>>{root->view()});
  // The local reference keeps the popped page alive, so its view can still be asked and is seen to
  // have left the holder.
  EXPECT_FALSE(detail->view()->superview());
}

// A page whose field is being edited ends that editing when it leaves the screen, whichever way it
// leaves: the field hands over its text (EditingDidEnd) and the keyboard goes down.
TEST_F(ControllerTest, APageLeavingTheScreenEndsTheEditingInIt) {
  // Each way gets the navigation controller and the page being edited, and uses the one it acts
  // on: popping and pushing go through the navigation controller, dismissing through the page
  // itself.
  const struct {
    const char* name;
    std::function<void(UINavigationController*, UIViewController* editing)> leave;
  } ways[] = {
      {"popped", [](UINavigationController* navigation,
                    UIViewController*) { navigation->popViewControllerAnimated(true); }},
      {"covered by a push",
       [this](UINavigationController* navigation, UIViewController*) {
         navigation->pushViewController(page("next"), true);
       }},
      {"dismissed", [](UINavigationController*,
                       UIViewController* editing) { editing->dismissViewControllerAnimated(true); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    Ref<LoggingPage> root = page("root");
    Ref<UINavigationController> navigation = UINavigationController::withRoot(root);
    Ref<LoggingPage> editing = page("editing");
    // Dismissal needs a presented page, so that case presents it from the root; the other two push
    // it. The name is made a std::string so that its text is compared and not a pointer.
    if (std::string(way.name) == "dismissed")
      root->presentViewController(editing, true, nullptr);
    else
      navigation->pushViewController(editing, true);
    Ref<UITextField> field = UITextField::make();
    editing->view()->addSubview(field);
    Ref<Target> target = objc::alloc<Target>();
    // Registered for the end of editing only, so typing alone does not set lastSender. The target
    // is new in each round and starts with no sender.
    field->addTarget(target, msg::respring, UIControlEventEditingDidEnd);
    field->simulateTyping("Acme"_ns);
    // Typing has to have brought up the keyboard, or finding it gone afterwards would prove
    // nothing.
    ASSERT_TRUE(UIKeyboardLayoutStar::active());

    way.leave(navigation, editing);
    EXPECT_FALSE(field->isFirstResponder());
    EXPECT_EQ(target->lastSender, field.get());
    EXPECT_FALSE(UIKeyboardLayoutStar::active());
  }
}

TEST_F(ControllerTest, ShowPushesInsideANavigationControllerAndPresentsOutside) {
  Ref<LoggingPage> root = page("root");
  Ref<UINavigationController> navigation = UINavigationController::withRoot(root);
  Ref<LoggingPage> pushed = page("pushed");
  // The same call does either job: a page inside a navigation controller has the new page pushed
  // there, and one without presents it itself.
  root->showViewController(pushed, nullptr);
  EXPECT_EQ(navigation->topViewController(), pushed);

  Ref<LoggingPage> alone = page("alone");
  Ref<LoggingPage> shown = page("shown");
  alone->showViewController(shown, nullptr);
  EXPECT_EQ(alone->presentedViewController(), shown);
  EXPECT_EQ(shown->presentingViewController(), alone);
  shown->dismissViewControllerAnimated(true);  // sent to the presented page: its presenter lets go
  EXPECT_FALSE(alone->presentedViewController());
}

TEST_F(ControllerTest, BarButtonTargetIsWeakAndActionsFitTheirArity) {
  Ref<Target> target = objc::alloc<Target>();
  Ref<UIBarButtonItem> save =
      UIBarButtonItem::withTitle("Save"_ns, UIBarButtonItemStyleDone, target, msg::Save);
  Ref<UIBarButtonItem> respring =
      UIBarButtonItem::withTitle("Respring"_ns, UIBarButtonItemStyleDone, target, msg::respring);
  // One target serves both arities: Save is called with nothing and counts its presses, while
  // respring: receives the bar button item that was pressed.
  EXPECT_TRUE(save->press());
  EXPECT_TRUE(respring->press());
  EXPECT_EQ(target->plainPresses, 1);
  EXPECT_EQ(target->lastSender, respring.get());

  Weak<Target> weakTarget = target.get();
  target = nullptr;
  EXPECT_FALSE(weakTarget);  // the item did not keep it
  // With its target gone, a press answers false and does not fail.
  EXPECT_FALSE(save->press());
}

TEST_F(ControllerTest, AlertKeepsActionsInOrderAndPressingOneDismissesThenRunsItsHandler) {
  Ref<LoggingPage> presenter = page("presenter");
  Ref<UIAlertController> alert = UIAlertController::alertControllerWithTitle(
      "Are You Sure?"_ns, "Respring Confirmation"_ns, UIAlertControllerStyleActionSheet);
  std::vector<std::string> ran;
  // Starts as true, so the final false can only come from the handler having looked and found the
  // alert already dismissed.
  bool presentedWhenHandled = true;
  // An action may have no handler.
  alert->addAction(UIAlertAction::actionWithTitle("Not Right Now"_ns, UIAlertActionStyleCancel, nullptr));
  alert->addAction(UIAlertAction::actionWithTitle(
      "Respring"_ns, UIAlertActionStyleDestructive, [&](UIAlertAction* action) {
        ran.push_back(action->title()->utf8());
        presentedWhenHandled = presenter->presentedViewController();
      }));
  ASSERT_EQ(alert->actions().size(), 2u);
  EXPECT_EQ(alert->actions()[0]->style(), UIAlertActionStyleCancel);
  EXPECT_EQ(alert->actions()[1]->title()->utf8(), "Respring");

  presenter->presentViewController(alert, true);
  EXPECT_EQ(presenter->presentedViewController(), alert);
  // An unknown title answers false and leaves the alert in place, which is why the next press
  // still succeeds.
  EXPECT_FALSE(alert->pressActionTitled("Missing"));
  EXPECT_TRUE(alert->pressActionTitled("Respring"));
  EXPECT_EQ(ran, std::vector<std::string>{"Respring"});
  EXPECT_FALSE(presentedWhenHandled);
}

TEST_F(ControllerTest, OnlyASheetOnAPadHasAPopover) {
  struct Case {
    UIUserInterfaceIdiom idiom;
    UIAlertControllerStyle style;
    bool popover;
  };
  for (const Case& c : {Case{UIUserInterfaceIdiomPhone, UIAlertControllerStyleActionSheet, false},
                        Case{UIUserInterfaceIdiomPad, UIAlertControllerStyleAlert, false},
                        Case{UIUserInterfaceIdiomPad, UIAlertControllerStyleActionSheet, true}}) {
    // Set anew in each round, before the alert is made, because the idiom decides whether a sheet
    // gets a popover. Style matters as well: an alert on a pad has none.
    configureDevice({c.idiom, {{0, 0}, {768, 1024}}, 2});
    EXPECT_EQ(objc::send<NSInteger>(UIDevice::currentDevice(), msg::userInterfaceIdiom), NSInteger{c.idiom});
    Ref<UIAlertController> alert = UIAlertController::alertControllerWithTitle(nullptr, nullptr, c.style);
    EXPECT_EQ(static_cast<bool>(alert->popoverPresentationController()), c.popover)
        << "idiom " << c.idiom << " style " << c.style;
  }
}

using ControllerDeathTest = ControllerTest;

TEST_F(ControllerDeathTest, APopoverWithNothingToPointAtIsNotPresented) {
  // The pad idiom matters here, because on a phone the sheet would have no popover and nothing to
  // anchor.
  configureDevice({UIUserInterfaceIdiomPad, {{0, 0}, {768, 1024}}, 2});
  Ref<LoggingPage> presenter = page("presenter");
  Ref<UIAlertController> sheet =
      UIAlertController::alertControllerWithTitle(nullptr, nullptr, UIAlertControllerStyleActionSheet);
  // GoogleTest runs this statement in a child process, so the aborted attempt leaves this process
  // untouched and the same sheet can be presented below.
  EXPECT_DEATH(presenter->presentViewController(sheet, true), "neither a barButtonItem nor a sourceView");

  Ref<Target> target = objc::alloc<Target>();
  // Serves only as something to point at, so it needs no action. Setting it is enough to let the
  // sheet be presented, without a sourceView.
  Ref<UIBarButtonItem> anchor =
      UIBarButtonItem::withTitle("Respring"_ns, UIBarButtonItemStyleDone, target, nullptr);
  sheet->popoverPresentationController()->setBarButtonItem(anchor);
  sheet->popoverPresentationController()->setPermittedArrowDirections(UIPopoverArrowDirectionAny);
  presenter->presentViewController(sheet, true);
  EXPECT_EQ(presenter->presentedViewController(), sheet);
}

}  // namespace
}  // namespace uikit_test
