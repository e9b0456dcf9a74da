/*
 * Checks the view layer from ownership up to layout: the view tree, appearance rules, animations,
 * text fields and the keyboard, controls, gestures, constraints and autoresizing. A Listener turns
 * incoming messages into words, so order and number of events can be compared as lists. Time moves
 * just when a test calls advance, which makes animation timing exact. Layout tests build a holder
 * with children, apply constraints or a new size, and compare the resulting frames with worked-out
 * ones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/runloop/notification_center.h"
#include "platform/uikit/layout_constraint.h"
#include "tests/uikit/uikit_fixture.h"

namespace uikit_test {

using namespace uikit;
namespace {
namespace msg {
using namespace uikit::msg;
// This nested msg also imports uikit::msg, so `msg::` inside this file finds both UIKit's messages
// and the ones declared here.
inline constexpr objc::Message<"changed:", void(Object*)> changed;
inline constexpr objc::Message<"keyboardWillShow:", void(Object*)> keyboardWillShow;
inline constexpr objc::Message<"keyboardWillHide:", void(Object*)> keyboardWillHide;
}  // namespace msg

// Two page classes and a subclass of the first, for appearance rules.
class TintedPage : public UIViewController {
 public:
  static constexpr const char* kClassName = "TintedPage";
};
class TintedSubpage : public TintedPage {
 public:
  static constexpr const char* kClassName = "TintedSubpage";
};
class OtherPage : public UIViewController {
 public:
  static constexpr const char* kClassName = "OtherPage";
};

// Hears the keyboard notifications, a text field's delegate messages and control actions.
class Listener : public NSObject {
 public:
  static constexpr const char* kClassName = "Listener";
  // Entries stand in order of arrival, and tests compare the whole list, so an extra or missing
  // message fails them too.
  std::vector<std::string> heard;

  static objc::ClassDefinition definition() {
    using objc::method;
    return {
        kClassName,
        "NSObject",
        &objc::makeInstance<Listener>,
        {method<&Listener::shown>(msg::keyboardWillShow), method<&Listener::hidden>(msg::keyboardWillHide),
         method<&Listener::ended>(msg::textFieldDidEndEditing), method<&Listener::changed>(msg::changed)},
        {}};
  }

 private:
  // The argument is ignored, so the same message can also serve as a gesture action in the
  // double-tap test.
  void shown(Object*) { heard.push_back("show"); }
  void hidden(Object*) { heard.push_back("hide"); }
  void ended(Object* field) {
    // The text is read while the message is being handled, so the entry shows which field ended
    // and what it held then.
    heard.push_back("ended " + objc::send<Ref<NSString>>(field, msg::text)->utf8());
  }
  void changed(Object*) { heard.push_back("changed"); }
};

std::vector<objc::ClassDefinition> testClasses() {
  // The page classes add no methods and no factory of their own; they exist for their names and
  // their place in the class tree. TintedSubpage names TintedPage as its superclass, which is
  // listed before it.
  return {{TintedPage::kClassName, "UIViewController", nullptr, {}, {}},
          {TintedSubpage::kClassName, TintedPage::kClassName, nullptr, {}, {}},
          {OtherPage::kClassName, "UIViewController", nullptr, {}, {}},
          Listener::definition()};
}

class ViewTest : public UIKitTest {
 protected:
  // The classes go through the base constructor so that the runtime knows them before a test looks
  // one up by name.
  ViewTest() : UIKitTest(testClasses()) {}

  // A switch inside a cell inside the view of a new page of `pageClass`.
  Ref<UISwitch> switchOnPage(const char* pageClass, std::vector<Ref<UIViewController>>& keep) {
    // The page is made by class name through the runtime, so one helper serves all three page
    // classes.
    Ref<UIViewController> page = objc::ref_cast<UIViewController>(
        objc::send<Ref<Object>>(objc::objc_getClass(pageClass)->createInstance(), msg::init));
    Ref<UIView> cell = UIView::make();
    Ref<UISwitch> control = UISwitch::make();
    cell->addSubview(control);
    page->view()->addSubview(cell);
    // Superviews are weak, so the returned switch keeps neither its cell nor its page alive. The
    // caller's vector does, and must outlive the checks on the switch.
    keep.push_back(page);
    return control;
  }
};

TEST_F(ViewTest, SubviewsAreOwnedAndTheSuperviewIsWeak) {
  Ref<UIView> first = UIView::make();
  Ref<UIView> second = UIView::make();
  Weak<UIView> child;
  {
    Ref<UIView> made = UIView::make({{1, 2}, {30, 40}});
    child = made.get();
    first->addSubview(made);
  }
  // The local reference is gone by now, so `first` is what keeps the child alive.
  ASSERT_TRUE(child);
  // The bounds start at zero whatever the frame's origin: {1, 2} is dropped and the size {30, 40}
  // stays.
  EXPECT_EQ(child.get()->bounds(), (CGRect{{0, 0}, {30, 40}}));
  second->addSubview(child.get());  // moves it
  EXPECT_TRUE(first->subviews().empty());
  EXPECT_EQ(child.get()->superview(), second);
  EXPECT_TRUE(child.get()->isDescendantOfView(second));
  child.get()->addSubview(second);  // an ancestor cannot become a subview
  EXPECT_TRUE(child.get()->subviews().empty());

  Weak<UIView> weakParent = second.get();
  second = nullptr;  // the child does not keep its parent
  EXPECT_FALSE(weakParent);
  // The move left `second` as the child's owner, so freeing it frees the child as well.
  EXPECT_FALSE(child);
}

TEST_F(ViewTest, AppearanceTintReachesOnlySwitchesInsideThatPageClass) {
  Ref<UIColor> blue = UIColor::colorWithRedGreenBlueAlpha(65 / 255.0, 169 / 255.0, 214 / 255.0, 1);
  Ref<UIAppearance> proxy = objc::send<Ref<UIAppearance>>(
      objc::classOf<UISwitch>(), msg::appearanceWhenContainedIn, objc::objc_getClass(TintedPage::kClassName));
  // The colour is set on the proxy, before any switch exists; the switches made below pick it up
  // from the page they sit in.
  objc::send<void>(proxy, msg::setOnTintColor, blue);

  std::vector<Ref<UIViewController>> pages;
  EXPECT_TRUE(foundation::isEqual(switchOnPage(TintedPage::kClassName, pages)->onTintColor(), blue));
  // A subclass of the named page class counts as that class.
  EXPECT_TRUE(foundation::isEqual(switchOnPage(TintedSubpage::kClassName, pages)->onTintColor(), blue));
  EXPECT_FALSE(switchOnPage(OtherPage::kClassName, pages)->onTintColor());
  EXPECT_FALSE(UISwitch::make()->onTintColor());  // shown in no page

  Ref<UISwitch> own = switchOnPage(TintedPage::kClassName, pages);
  // A colour set on the switch itself wins over the appearance rule.
  own->setOnTintColor(UIColor::redColor());
  EXPECT_TRUE(foundation::isEqual(own->onTintColor(), UIColor::redColor()));

  // A later rule for the same page class replaces the earlier one.
  objc::send<void>(proxy, msg::setOnTintColor, UIColor::greenColor());
  EXPECT_TRUE(
      foundation::isEqual(switchOnPage(TintedPage::kClassName, pages)->onTintColor(), UIColor::greenColor()));
}

TEST_F(ViewTest, AnimationSetsFinalValuesAtOnceAndCompletesWhenItsTimeHasPassed) {
  Ref<UIView> logo = UIView::make();
  logo->setAlpha(0);
  std::vector<bool> completions;
  // Starting at 0.5 rather than zero shows that the animation is timed from the moment it was
  // asked for and not from the start of the clock.
  advance(0.5);
  UIView::animate(
      0.5, [&] { logo->setAlpha(1); }, [&](bool finished) { completions.push_back(finished); }, 0.25,
      UIViewAnimationOptionBeginFromCurrentState);
  EXPECT_EQ(logo->alpha(), 1);  // the model value at once

  const AnimationRecord* record = logo->lastAnimation("alpha");
  ASSERT_NE(record, nullptr);
  // The record refers to its group weakly, so it has to be locked before its fields are read.
  const std::shared_ptr<AnimationGroup> group = record->group.lock();
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->duration, 0.5);
  EXPECT_EQ(group->delay, 0.25);
  EXPECT_EQ(group->options, NSUInteger{UIViewAnimationOptionBeginFromCurrentState});
  // Asked for at 0.5 with a delay of 0.25, the animation runs from 0.75 to 1.25. At 0.6 it has not
  // begun, at 1.0 it is halfway and at 1.25 it has arrived.
  EXPECT_DOUBLE_EQ(logo->presentedAlphaAt(at(0.6)), 0);  // still in its delay
  EXPECT_DOUBLE_EQ(logo->presentedAlphaAt(at(1.0)), 0.5);
  EXPECT_DOUBLE_EQ(logo->presentedAlphaAt(at(1.25)), 1);

  // This brings the clock to 1.1, short of the end at 1.25; the next step of 0.2 reaches 1.3 and
  // lets the completion run.
  advance(0.6);
  EXPECT_TRUE(completions.empty());
  advance(0.2);
  EXPECT_EQ(completions, std::vector<bool>{true});
}

TEST_F(ViewTest, ANewerAnimationOfTheSamePropertyEndsTheOlderOneFirst) {
  Ref<UIView> box = UIView::make();
  std::vector<std::string> events;
  UIView::animate(
      1.0, [&] { box->setTransform(coregraphics::CGAffineTransformMakeScale(0, 0)); },
      [&](bool finished) { events.push_back(finished ? "first done" : "first cut"); });
  UIView::animate(
      1.0,
      [&] {
        // Logged before the transform is set, so the list shows that the block runs at once and
        // that setting the property, not starting the second animation, is what cuts the first.
        events.push_back("second sets");
        box->setTransform(coregraphics::CGAffineTransformIdentity);
      },
      [&](bool finished) { events.push_back(finished ? "second done" : "second cut"); });
  EXPECT_EQ(events, (std::vector<std::string>{"second sets", "first cut"}));
  // Two seconds pass the end of both animations; the first, already cut, must not report a second
  // time.
  advance(2);
  EXPECT_EQ(events, (std::vector<std::string>{"second sets", "first cut", "second done"}));
  EXPECT_TRUE(coregraphics::CGAffineTransformIsIdentity(box->transform()));
}

TEST_F(ViewTest, TextFieldsRaiseAndLowerTheKeyboardOnTheLocalCentre) {
  Ref<Listener> listener = objc::alloc<Listener>();
  Ref<foundation::NSNotificationCenter> centre = foundation::NSNotificationCenter::defaultCenter();
  // The null object means notifications are heard from any sender.
  centre->addObserver(listener, msg::keyboardWillShow, NSString::make(UIKeyboardWillShowNotification),
                      nullptr);
  centre->addObserver(listener, msg::keyboardWillHide, NSString::make(UIKeyboardWillHideNotification),
                      nullptr);

  Ref<UIView> page = UIView::make();
  Ref<UITextField> first = UITextField::make();
  Ref<UITextField> second = UITextField::make();
  page->addSubview(first);
  page->addSubview(second);
  first->setDelegate(listener);
  second->setDelegate(listener);

  // Typing also gives the field the focus, which brings the first "show".
  first->simulateTyping("2060"_ns);
  EXPECT_TRUE(first->isFirstResponder());
  // The move ends the first field, logging "ended 2060", and posts "show" again although the
  // keyboard never went down.
  second->becomeFirstResponder();  // focus moves; the keyboard stays up
  second->setText("11"_ns);
  EXPECT_FALSE(first->isFirstResponder());
  // Here the order is the other way round from a focus move's: "hide" comes before "ended 11".
  EXPECT_TRUE(page->endEditing(true));
  EXPECT_FALSE(page->endEditing(true));  // nothing left editing
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"show", "ended 2060", "show", "hide", "ended 11"}));
}

TEST_F(ViewTest, KeysAppendToTheFocusedFieldsTextEachAsOneEdit) {
  Ref<Listener> listener = objc::alloc<Listener>();
  Ref<UITextField> field = UITextField::make();
  // The listener is a target for editing changes, so each "changed" stands for one key.
  field->addTarget(listener, msg::changed, UIControlEventEditingChanged);
  EXPECT_FALSE(field->text());
  ASSERT_TRUE(field->becomeFirstResponder());
  Ref<UIKeyboardLayoutStar> keyboard = UIKeyboardLayoutStar::active();
  ASSERT_TRUE(keyboard);

  keyboard->simulateKeys("\u00e91");  // a nil text takes the keys; a two-byte character is one key
  Ref<NSString> typed = field->text();
  ASSERT_TRUE(typed);
  EXPECT_EQ(typed->utf8(), "\u00e91");
  EXPECT_EQ(field->text(), typed) << "an unchanged text is the same object";
  field->setText("ab"_ns);
  keyboard->simulateKeys("c");
  EXPECT_EQ(field->text()->utf8(), "abc");
  EXPECT_EQ(typed->utf8(), "\u00e91") << "a text handed out before keeps its value";
  field->setText(nullptr);
  EXPECT_FALSE(field->text());
  // Two edits come from the first call and one from "c"; the setText calls, nil included, fire
  // nothing.
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"changed", "changed", "changed"}));
}

TEST_F(ViewTest, ControlsSendActionsOnlyForTheirEventsAndOnlyToLiveTargets) {
  Ref<UISwitch> control = UISwitch::make();
  Weak<Listener> weakListener;
  {
    Ref<Listener> listener = objc::alloc<Listener>();
    // Watches the listener without owning it, so the check after this block can tell whether the
    // control kept it alive.
    weakListener = listener.get();
    control->addTarget(listener, msg::changed, UIControlEventValueChanged);
    control->simulateTap();  // touches are not value changes
    control->simulateToggle();
    EXPECT_TRUE(control->isOn());
    EXPECT_EQ(listener->heard, std::vector<std::string>{"changed"});
    control->setEnabled(false);
    // A disabled control ignores the toggle altogether: the switch stays on and no action is sent.
    control->simulateToggle();
    EXPECT_TRUE(control->isOn());
    EXPECT_EQ(listener->heard.size(), 1u);
  }
  EXPECT_FALSE(weakListener);  // the control did not keep its target
  // The entry of a freed target no longer counts, although nobody removed it.
  EXPECT_EQ(control->targetCount(UIControlEventValueChanged), 0u);
  control->setEnabled(true);
  control->simulateToggle();  // nobody left to hear it; nothing breaks
  EXPECT_FALSE(control->isOn());
}

TEST_F(ViewTest, StepperClampsAndEachPressWithinRangeFiresValueChanged) {
  Ref<Listener> listener = objc::alloc<Listener>();
  Ref<UIStepper> stepper = UIStepper::make();
  EXPECT_EQ(stepper->minimumValue(), 0);
  EXPECT_EQ(stepper->maximumValue(), 100);
  EXPECT_EQ(stepper->stepValue(), 1);
  stepper->addTarget(listener, msg::changed, UIControlEventValueChanged);

  stepper->setMaximumValue(12);
  // 40 is above the new maximum and is held at 12. Setting a value in code sends no action, which
  // the count below depends on.
  stepper->setValue(40);
  EXPECT_EQ(stepper->value(), 12);
  EXPECT_FALSE(stepper->simulateIncrement());  // at the top
  EXPECT_TRUE(stepper->simulateDecrement());
  EXPECT_TRUE(stepper->simulateIncrement());
  EXPECT_EQ(stepper->value(), 12);
  // The refused press at the top sent nothing; going down to 11 and back up to 12 sent one action
  // each.
  EXPECT_EQ(listener->heard.size(), 2u);

  stepper->setWraps(true);
  // With wrapping on, the press that was refused at 12 is accepted and goes round to the minimum,
  // 0.
  EXPECT_TRUE(stepper->simulateIncrement());
  EXPECT_EQ(stepper->value(), 0);

  Ref<UISlider> slider = UISlider::make();
  slider->setMinimumValue(5);
  slider->setMaximumValue(10);
  // A drag beyond the range ends at its nearer bound, so 25 becomes 10.
  slider->simulateDrag(25);
  EXPECT_EQ(slider->value(), 10.0f);
}

// A stepper or slider never holds a value that is no finite number: NaN or an infinity, as value
// or bound, leaves it as it was, so the next press moves from a number.
TEST_F(ViewTest, StepperAndSliderRefuseValuesAndBoundsThatAreNotFinite) {
  // NaN needs its own case: it compares false with every number, so a plain range check can let it
  // through where an infinity would be clamped.
  for (double odd : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
    SCOPED_TRACE(odd);
    Ref<UIStepper> stepper = UIStepper::make();
    stepper->setMaximumValue(10);
    stepper->setValue(4);
    stepper->setValue(odd);
    // All three setters are tried before any check, because a bound that went bad could also spoil
    // the value held between the bounds.
    stepper->setMinimumValue(odd);
    stepper->setMaximumValue(odd);
    EXPECT_EQ(stepper->value(), 4);
    EXPECT_EQ(stepper->minimumValue(), 0);
    EXPECT_EQ(stepper->maximumValue(), 10);
    // The press shows that the arithmetic still works from the kept value: 4 plus a step of 1 is
    // 5.
    EXPECT_TRUE(stepper->simulateIncrement());
    EXPECT_EQ(stepper->value(), 5);

    Ref<UISlider> slider = UISlider::make();
    slider->setValue(0.5f);
    slider->setValue(static_cast<float>(odd));
    slider->setMaximumValue(static_cast<float>(odd));
    EXPECT_EQ(slider->value(), 0.5f);
    EXPECT_EQ(slider->maximumValue(), 1.0f);
  }
}

TEST_F(ViewTest, DoubleTapFiresOnlyTheRecognizersThatNeedTwoTaps) {
  Ref<Listener> listener = objc::alloc<Listener>();
  Ref<UIView> view = UIView::make();
  Ref<UITapGestureRecognizer> single =
      UIGestureRecognizer::make<UITapGestureRecognizer>(listener, msg::changed);
  Ref<UITapGestureRecognizer> twice =
      UIGestureRecognizer::make<UITapGestureRecognizer>(listener, msg::keyboardWillShow);
  twice->setNumberOfTapsRequired(2);
  view->addGestureRecognizer(single);
  view->addGestureRecognizer(twice);
  view->simulateTaps(2);
  EXPECT_EQ(listener->heard, std::vector<std::string>{"show"});
}

// A layout pass places a subview from the edges and centres its holder's constraints pin (equal,
// multiplier 1), the constant added; an axis pinned at one edge or its centre keeps the size, and
// constraints of another kind, or between other views, move nothing.
TEST_F(ViewTest, LayoutPlacesSubviewsByTheEdgesAndCentresTheirHolderPins) {
  // One attribute serves both sides of the constraint, so each pin ties an edge of the child to
  // the same edge of the holder.
  struct Pin {
    NSLayoutAttribute attribute;
    CGFloat constant = 0;
    CGFloat multiplier = 1;
  };
  // The holder is 200 by 100 and the child 20 by 10 at {1, 7}. Insets of 10 and 5 leave 200 - 20 =
  // 180 by 100 - 10 = 90; centring gives (200 - 20) / 2 = 90 and (100 - 10) / 2 = 45; pinning the
  // right edge alone gives 200 - 20 = 180 and keeps y at 7.
  const struct {
    const char* name;
    std::vector<Pin> pins;
    CGRect expected;
  } cases[] = {
      {"four edges",
       {{NSLayoutAttributeTop}, {NSLayoutAttributeBottom}, {NSLayoutAttributeLeft}, {NSLayoutAttributeRight}},
       {{0, 0}, {200, 100}}},
      {"four edges with constants",
       {{NSLayoutAttributeTop, 5},
        {NSLayoutAttributeBottom, -5},
        {NSLayoutAttributeLeading, 10},
        {NSLayoutAttributeTrailing, -10}},
       {{10, 5}, {180, 90}}},
      {"centre", {{NSLayoutAttributeCenterX}, {NSLayoutAttributeCenterY}}, {{90, 45}, {20, 10}}},
      {"centre x, top", {{NSLayoutAttributeCenterX}, {NSLayoutAttributeTop, 3}}, {{90, 3}, {20, 10}}},
      {"right only", {{NSLayoutAttributeRight}}, {{180, 7}, {20, 10}}},
      {"not multiplier 1", {{NSLayoutAttributeCenterX, 0, 2}}, {{1, 7}, {20, 10}}},
      {"width (not resolved)", {{NSLayoutAttributeWidth}}, {{1, 7}, {20, 10}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The origin {50, 50} must not show in any result, since a child's frame is in its holder's
    // own coordinates.
    Ref<UIView> holder = UIView::make({{50, 50}, {200, 100}});
    Ref<UIView> child = UIView::make({{1, 7}, {20, 10}});
    // Needed for the constraints to count: a subview that translates its mask is left where it is.
    child->setTranslatesAutoresizingMaskIntoConstraints(false);
    holder->addSubview(child);
    for (const Pin& pin : c.pins)
      holder->addConstraint(NSLayoutConstraint::make(child, pin.attribute, NSLayoutRelationEqual, holder,
                                                     pin.attribute, pin.multiplier, pin.constant)
                                .get());
    holder->layoutIfNeeded();
    EXPECT_EQ(child->frame(), c.expected);
  }
}

// Constraints resolve only between a holder and its own subviews, and not for a subview that
// translates its autoresizing mask.
TEST_F(ViewTest, LayoutLeavesViewsOutsideTheHoldersConstraintsAlone) {
  Ref<UIView> holder = UIView::make({{0, 0}, {200, 100}});
  Ref<UIView> translating = UIView::make({{1, 2}, {3, 4}});
  // Never added to the holder, so constraints that name it must not move it.
  Ref<UIView> stranger = UIView::make({{1, 2}, {3, 4}});
  holder->addSubview(translating);
  // Each of these would visibly move a view if it were applied: top and left to 0, the centre to x
  // = (200 - 3) / 2 = 98.5.
  for (NSLayoutAttribute edge : {NSLayoutAttributeTop, NSLayoutAttributeLeft, NSLayoutAttributeCenterX}) {
    holder->addConstraint(
        NSLayoutConstraint::make(translating, edge, NSLayoutRelationEqual, holder, edge, 1, 0).get());
    holder->addConstraint(
        NSLayoutConstraint::make(stranger, edge, NSLayoutRelationEqual, holder, edge, 1, 0).get());
  }
  holder->layoutIfNeeded();
  EXPECT_EQ(translating->frame(), (CGRect{{1, 2}, {3, 4}}));
  EXPECT_EQ(stranger->frame(), (CGRect{{1, 2}, {3, 4}}));
}

// A subview placed against a sibling takes the sibling's frame after the sibling's own constraints
// have placed it, whatever the order of the subviews; a relation across axes, or a cycle, places
// nothing from it.
TEST_F(ViewTest, LayoutPlacesASubviewAgainstASiblingPlacedFirst) {
  struct Relation {
    bool toTitle;  // to the title, else to the holder
    NSLayoutAttribute attribute, toAttribute;
    CGFloat constant = 0;
  };
  // The title ends up at {16, 5} with size {50, 20}, so its right edge is 66 and its bottom 25.
  // Under it the child's top is 25 + 5 = 30, and its width runs from 10 to 190. Beside it the left
  // edge is 66 + 2 = 68, and the shared centre at y = 15 puts the top at 10.
  const struct {
    const char* name;
    std::vector<Relation> relations;
    CGRect expected;
  } cases[] = {
      {"under the title",
       {{true, NSLayoutAttributeTop, NSLayoutAttributeBottom, 5},
        {false, NSLayoutAttributeLeft, NSLayoutAttributeLeft, 10},
        {false, NSLayoutAttributeRight, NSLayoutAttributeRight, -10}},
       {{10, 30}, {180, 10}}},
      {"right of the title, centred on it",
       {{true, NSLayoutAttributeLeft, NSLayoutAttributeRight, 2},
        {true, NSLayoutAttributeCenterY, NSLayoutAttributeCenterY}},
       {{68, 10}, {20, 10}}},
      {"across axes (not resolved)",
       {{true, NSLayoutAttributeTop, NSLayoutAttributeRight}},
       {{1, 7}, {20, 10}}},
  };
  for (const auto& c : cases) {
    // Both orders must give the same frames, so the result cannot hang on which subview the pass
    // meets first.
    for (bool dependentFirst : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (dependentFirst ? ", added before the title" : ""));
      Ref<UIView> holder = UIView::make({{0, 0}, {200, 100}});
      // The title starts away from its final place on purpose: a child placed against this frame
      // would get a top of 20 + 5 = 25 instead of 30.
      Ref<UIView> title = UIView::make({{0, 0}, {50, 20}});
      Ref<UIView> child = UIView::make({{1, 7}, {20, 10}});
      title->setTranslatesAutoresizingMaskIntoConstraints(false);
      child->setTranslatesAutoresizingMaskIntoConstraints(false);
      holder->addSubview(dependentFirst ? child : title);
      holder->addSubview(dependentFirst ? title : child);
      // Pins the title's left at 16 and its top at 5; the title has no other constraints, so it
      // keeps its size.
      for (NSLayoutAttribute edge : {NSLayoutAttributeLeft, NSLayoutAttributeTop})
        holder->addConstraint(NSLayoutConstraint::make(title, edge, NSLayoutRelationEqual, holder, edge, 1,
                                                       edge == NSLayoutAttributeTop ? 5 : 16)
                                  .get());
      for (const Relation& r : c.relations)
        holder->addConstraint(NSLayoutConstraint::make(child, r.attribute, NSLayoutRelationEqual,
                                                       r.toTitle ? title.get() : holder.get(), r.toAttribute,
                                                       1, r.constant)
                                  .get());
      holder->layoutIfNeeded();
      EXPECT_EQ(title->frame(), (CGRect{{16, 5}, {50, 20}}));
      EXPECT_EQ(child->frame(), c.expected);
    }
  }
}

TEST_F(ViewTest, ConstraintsThatReferToEachOtherEndTheLayoutPass) {
  Ref<UIView> holder = UIView::make({{0, 0}, {200, 100}});
  Ref<UIView> first = UIView::make({{0, 0}, {10, 10}});
  Ref<UIView> second = UIView::make({{0, 0}, {10, 10}});
  for (UIView* view : {first.get(), second.get()}) {
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    holder->addSubview(view);
  }
  // Each view's top hangs on the other's bottom, so no order satisfies both; the pass has to stop
  // rather than chase them round.
  holder->addConstraint(NSLayoutConstraint::make(first, NSLayoutAttributeTop, NSLayoutRelationEqual, second,
                                                 NSLayoutAttributeBottom, 1, 0)
                            .get());
  holder->addConstraint(NSLayoutConstraint::make(second, NSLayoutAttributeTop, NSLayoutRelationEqual, first,
                                                 NSLayoutAttributeBottom, 1, 0)
                            .get());
  // The second view takes the first one's old bottom, 10. The first then takes the second's new
  // bottom, 10 + 10 = 20, and the pass ends there without going back to the second.
  holder->layoutIfNeeded();
  EXPECT_EQ(second->frame(), (CGRect{{0, 10}, {10, 10}}));  // placed against `first` as it stood
  EXPECT_EQ(first->frame(), (CGRect{{0, 20}, {10, 10}}));
}

// When a view's size changes, each subview that translates its autoresizing mask shares the change
// out among its flexible margins and sizes, in proportion to their lengths; fixed ones keep theirs.
TEST_F(ViewTest, ASizeChangeMovesAndSizesSubviewsByTheirAutoresizingMasks) {
  // The holder grows by 450 in width and 30 in height. One flexible part takes the whole change:
  // 100 + 450 = 550, or 50 + 450 = 500. Margins of 100 and 150 split 450 as 180 and 270, so x is
  // 280. A top margin of 10 and a height of 20 split 30 as 10 and 20, giving 20 and 40.
  const struct {
    const char* name;
    NSUInteger mask;
    bool translates;
    CGRect expected;
  } cases[] = {
      {"none", UIViewAutoresizingNone, true, {{100, 10}, {50, 20}}},
      {"flexible left margin", UIViewAutoresizingFlexibleLeftMargin, true, {{550, 10}, {50, 20}}},
      {"flexible width", UIViewAutoresizingFlexibleWidth, true, {{100, 10}, {500, 20}}},
      {"flexible both margins",
       UIViewAutoresizingFlexibleLeftMargin | UIViewAutoresizingFlexibleRightMargin,
       true,
       {{280, 10}, {50, 20}}},
      {"flexible top margin and height",
       UIViewAutoresizingFlexibleTopMargin | UIViewAutoresizingFlexibleHeight,
       true,
       {{100, 20}, {50, 40}}},
      {"laid out by constraints", UIViewAutoresizingFlexibleLeftMargin, false, {{100, 10}, {50, 20}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<UIView> holder = UIView::make({{0, 0}, {300, 40}});
    Ref<UIView> child = UIView::make({{100, 10}, {50, 20}});
    child->setAutoresizingMask(c.mask);
    // When this is false the mask has no effect, which the last case shows with a flexible margin
    // that does not move.
    child->setTranslatesAutoresizingMaskIntoConstraints(c.translates);
    holder->addSubview(child);
    // Setting the frame is enough to move the children; no layout pass is asked for before the
    // check.
    holder->setFrame({{0, 0}, {750, 70}});
    EXPECT_EQ(child->frame(), c.expected);
  }
}

}  // namespace
}  // namespace uikit_test
