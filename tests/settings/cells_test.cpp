// The bundle's three cells on their own rows: the slider cell's entry box, toolbar and error box;
// the stepper cell's working copy, stored value and posts; the colour swatch and the colour round
// trip with the colour-picker stand-in.
#include <cmath>
#include <functional>
#include <limits>

#include "platform/outside/color_picker.h"
#include "platform/outside/color_text.h"
#include "platform/uikit/alert_view.h"
#include "settings/shell/color_rows.h"
#include "settings/shell/color_swatch.h"
#include "settings/shell/messages.h"
#include "settings/shell/slider_cell.h"
#include "settings/shell/stepper_cell.h"
#include "store/store.h"
#include "tests/settings/settings_fixture.h"

namespace settings_test {
namespace {

using foundation::NSNumber;
using foundation::NSString;
using preferences::PSSpecifier;

// Builds single rows and cells by hand, so a cell can be tested with a range or default of the
// test's choosing rather than those of a real page.
class CellsTest : public SettingsTest {
 protected:
  // These fixtures type into fields; the keyboard's posts are not what they check.
  CellsTest() { leaveOutKeyboardPosts = true; }

  // A row of `cellType` showing `cellClass`, with the given properties, targeting the root page.
  Ref<PSSpecifier> row(const char* title, long cellType, const char* cellClass,
                       std::vector<std::pair<const char*, Ref<objc::Object>>> properties) {
    Ref<PSSpecifier> made = PSSpecifier::preferenceSpecifierNamed(NSString::make(title), topPage(), nullptr,
                                                                  nullptr, nullptr, cellType, nullptr);
    // The class and the properties are set on the row before cellFor() makes a cell from it, so
    // the cell finds them in place.
    made->setProperty(objc::objc_getClass(cellClass), preferences::property::kCellClass);
    for (auto& [name, value] : properties) made->setProperty(value, name);
    return made;
  }
  // Makes the cell straight from its class, without a table. The result is null if the object made
  // is not a `Cell`.
  template <class Cell>
  Ref<Cell> cellFor(PSSpecifier* shownRow) {
    return objc::ref_dynamic_cast<Cell>(preferences::PSTableCell::makeOf(
        objc::objc_getClass(Cell::kClassName), uikit::UITableViewCellStyleValue1, nullptr, shownRow));
  }
  // The key "stiffness" is this row's own, not the "userSpringyAnimationStiffness" that the
  // Animations page stores under.
  Ref<velumo::TKVelumoSliderCell> sliderCell(double min, double max) {
    return cellFor<velumo::TKVelumoSliderCell>(row("Stiffness", preferences::PSSliderCell,
                                                   "TKVelumoSliderCell",
                                                   {{"min", NSNumber::numberWithDouble(min)},
                                                    {"max", NSNumber::numberWithDouble(max)},
                                                    {"key", NSString::make("stiffness")}}));
  }
  // Reads the toolbar above the keyboard of the cell's entry box, so the box must have been opened
  // first. A field without a toolbar gives an empty list, which is what the pad cases expect.
  std::vector<std::string> toolbarTitles(velumo::TKVelumoSliderCell* cell) {
    std::vector<std::string> titles;
    auto toolbar =
        objc::ref_dynamic_cast<uikit::UIToolbar>(cell->alert()->textFieldAtIndex(0)->inputAccessoryView());
    if (!toolbar) return titles;
    for (const Ref<objc::Object>& item : *toolbar->items())
      titles.push_back(objc::ref_dynamic_cast<uikit::UIBarButtonItem>(item)->title()->utf8());
    return titles;
  }
  // Types `text` into the shown entry box and presses "Enter".
  void enter(const char* text) {
    // A failed ASSERT here ends only this helper, and the calling test goes on. The tag check
    // keeps the text from being typed into an error box that happens to be on top.
    Ref<uikit::UIAlertView> box = uikit::UIAlertView::topShownAlert();
    ASSERT_TRUE(box);
    ASSERT_EQ(box->tag(), velumo::TKVelumoSliderCell::kEntryBoxTag);
    box->textFieldAtIndex(0)->simulateTyping(NSString::make(text));
    ASSERT_TRUE(box->pressButtonTitled("Enter"));
  }
};

// A slider range, the message its entry box must show, and the toolbar titles expected on a phone,
// in order from the left of the list.
struct ToolbarCase {
  double min, max;
  std::string message;
  std::vector<std::string> phoneItems;
};

TEST_F(CellsTest, EntryBoxNamesTheRangeAndOffersTheKeysTheRangeNeedsOnAPhoneOnly) {
  // "Negate" goes with a minimum below zero. "Point" is offered for 0.2 to 1 and for -5 to 5, but
  // not for 0.1 to 100, even though that minimum has a fraction. Whole limits are written with one
  // decimal, so 1 reads "1.0".
  const std::vector<ToolbarCase> cases = {
      {0.2, 1, "Please enter a value between 0.2 and 1.0.", {"Point"}},
      {0.1, 100, "Please enter a value between 0.1 and 100.0.", {}},
      {-5, 5, "Please enter a value between -5.0 and 5.0.", {"Negate", "Point"}},
      {-50, 50, "Please enter a value between -50.0 and 50.0.", {"Negate"}},
  };
  for (device::Idiom idiom : {device::Idiom::Phone, device::Idiom::Pad}) {
    boot(idiom);
    for (const ToolbarCase& range : cases) {
      Ref<velumo::TKVelumoSliderCell> cell = sliderCell(range.min, range.max);
      cell->entryButton()->simulateTap();
      Ref<uikit::UIAlertView> box = uikit::UIAlertView::topShownAlert();
      // Compares pointers: the box on screen must be the very one the cell holds, because
      // toolbarTitles() reads the cell's.
      ASSERT_EQ(box.get(), cell->alert().get());
      EXPECT_EQ(box->title()->utf8(), "Stiffness");
      EXPECT_EQ(box->message()->utf8(), range.message);
      EXPECT_EQ(box->alertViewStyle(), uikit::UIAlertViewStylePlainTextInput);
      EXPECT_EQ(box->textFieldAtIndex(0)->keyboardType(), uikit::UIKeyboardTypeNumberPad);
      EXPECT_TRUE(box->textFieldAtIndex(0)->isFirstResponder());
      EXPECT_EQ(toolbarTitles(cell),
                idiom == device::Idiom::Pad ? std::vector<std::string>{} : range.phoneItems)
          << range.message;
      // Closes the box so that the next range finds its own box on top.
      ASSERT_TRUE(box->pressButtonTitled("Cancel"));
    }
    // Called by hand so the next boot starts without the old device. The test framework calls it
    // once more after the test, so TearDown() has to bear being run twice in a row.
    TearDown();
  }
}

// The title, the slider and the footer stand one under the other in the content view, which spans
// the row at the device's width, and the entry button keeps to the right end; the footer follows
// the slider's height (the stand-in's slider has none of its own, so the test gives it one).
TEST_F(CellsTest, SliderCellStacksTitleSliderAndFooterAcrossTheRowOnAPhoneAndAPad) {
  for (const auto& [idiom, width] : {std::pair{device::Idiom::Phone, 375.0}, {device::Idiom::Pad, 768.0}}) {
    SCOPED_TRACE(idiom == device::Idiom::Pad ? "pad" : "phone");
    boot(idiom);
    {  // the page and the cell are let go before their device
      // Written before the page opens, so the page is built with springy animations already on.
      store::writeValue("Animation_Defaults", "userRequestsSpringyAnimations",
                        NSNumber::numberWithBool(true));
      Ref<preferences::PSListController> page = open("Animations");
      Ref<velumo::TKVelumoSliderCell> cell;
      // Looks through the table's visible cells. Both the cell's class and the row's name are
      // compared, since the page has other sliders, such as "Velocity".
      for (const uikit::TableSection& section : page->table()->visibleSections())
        for (const Ref<uikit::UITableViewCell>& shown : section.cells)
          if (auto slider = objc::ref_dynamic_cast<velumo::TKVelumoSliderCell>(shown);
              slider && slider->specifier()->name()->utf8() == "Stiffness")
            cell = slider;
      ASSERT_TRUE(cell);
      using coregraphics::CGRect;
      // The expected frames scale with the width: on a phone the 50-point button starts at 375 -
      // 50 = 325 and the slider is 375 - 20 = 355 wide, while on a pad they are 718 and 748. With
      // a slider height of 0 the footer sits 5 below the slider's top, at 25 + 0 + 5 = 30.
      EXPECT_EQ(cell->contentView()->frame(), (CGRect{{0, 0}, {width, 44}}));
      EXPECT_EQ(cell->entryButton()->frame(), (CGRect{{width - 50, 0}, {50, 44}})) << "on the right end";
      EXPECT_EQ(cell->labelText()->frame(), (CGRect{{16, 5}, {250, 20}}));
      EXPECT_EQ(cell->slider()->frame(), (CGRect{{10, 25}, {width - 20, 0}}));
      EXPECT_EQ(cell->footerText()->frame(), (CGRect{{16, 30}, {0, 0}}));

      // Only the height of this frame should last. Layout puts the origin and width back and moves
      // the footer to 25 + 31 + 5 = 61.
      cell->slider()->setFrame({{0, 0}, {10, 31}});
      cell->layoutIfNeeded();
      EXPECT_EQ(cell->slider()->frame(), (CGRect{{10, 25}, {width - 20, 31}}));
      EXPECT_EQ(cell->footerText()->frame(), (CGRect{{16, 61}, {0, 0}}));
    }
    TearDown();
  }
}

TEST_F(CellsTest, NegateTogglesALeadingMinusAndPointAppendsAPoint) {
  boot();
  Ref<velumo::TKVelumoSliderCell> cell = sliderCell(-5, 5);
  objc::send(cell, velumo::msg::typeMinus);  // no box opened yet: nothing happens
  cell->entryButton()->simulateTap();
  Ref<uikit::UITextField> field = cell->alert()->textFieldAtIndex(0);
  field->setText(NSString::make("12"));
  // Each press works on the text the one before it left, so the order matters: 12, -12, 12, "12."
  // and then "12..". The second point is appended too; the text is judged only when "Enter" is
  // pressed.
  const std::vector<std::pair<const char*, std::string>> presses = {
      {"Negate", "-12"}, {"Negate", "12"}, {"Point", "12."}, {"Point", "12.."}};
  for (const auto& [button, expected] : presses) {
    auto toolbar = objc::ref_dynamic_cast<uikit::UIToolbar>(field->inputAccessoryView());
    ASSERT_TRUE(toolbar->itemTitled(button)->press());
    EXPECT_EQ(field->text()->utf8(), expected) << button;
  }
}

// One text typed into the entry box and whether the cell must accept it. `newValue` is left empty
// for refused texts, which post nothing.
struct EntryCase {
  const char* typed;
  bool accepted;
  std::string newValue;  // the posted number, when accepted
};

TEST_F(CellsTest, TypedValuesWithinTheRangeArePostedOthersOpenTheErrorBox) {
  // An accepted number is posted as a 32-bit float widened to a double, which is why 0.2 comes out
  // as 0.20000000298023224 while 0.5, which a float holds exactly, stays 0.5. "1e999" is too large
  // for a double and must be refused like any number above the maximum.
  const std::vector<EntryCase> cases = {
      {"0.2", true, "0.20000000298023224"},  // the minimum itself, compared as a 32-bit float
      {"1", true, "1"},                      // the maximum itself
      {"1.0001", false, ""},
      {"0.1", false, ""},
      {"abc", false, ""},  // reads 0, below this range
      {"1e999", false, ""},
      {"0.5kg", true, "0.5"},  // a leading number is read
  };
  boot();
  for (const EntryCase& entry : cases) {
    SCOPED_TRACE(entry.typed);
    Ref<velumo::TKVelumoSliderCell> cell = sliderCell(0.2, 1);
    cell->entryButton()->simulateTap();
    // Throws away what was posted up to now, so postLines() below sees only what pressing "Enter"
    // causes.
    posts();
    enter(entry.typed);
    Ref<uikit::UIAlertView> shown = uikit::UIAlertView::topShownAlert();
    if (entry.accepted) {
      EXPECT_FALSE(shown);
      // The post carries the row itself as its object, and the user info gives the number with the
      // row's key. This cell stands on no opened page, so only the post is checked here; the next
      // test follows the value into the store.
      EXPECT_EQ(postLines(), std::vector<std::string>{
                                 "local sliderValueChanged object=\"<PSSpecifier \"Stiffness\" cell 5 key "
                                 "stiffness>\" userInfo={\"newValue\" = " +
                                 entry.newValue + ", \"settingsKey\" = stiffness}"});
    } else {
      ASSERT_TRUE(shown);
      EXPECT_EQ(shown->title()->utf8(), "Error");
      EXPECT_EQ(shown->message()->utf8(), "Ensure you enter a valid value.");
      EXPECT_EQ(shown->tag(), velumo::TKVelumoSliderCell::kErrorBoxTag);
      EXPECT_TRUE(postLines().empty());
      // Refusal is a loop: the error box leads back to the entry box, and only "Cancel" gets out
      // of it. Without that press, the check below that no box is left would fail.
      ASSERT_TRUE(shown->pressButtonTitled("OK"));  // opens the entry box again
      ASSERT_TRUE(uikit::UIAlertView::topShownAlert());
      EXPECT_EQ(uikit::UIAlertView::topShownAlert()->tag(), velumo::TKVelumoSliderCell::kEntryBoxTag);
      ASSERT_TRUE(uikit::UIAlertView::topShownAlert()->pressButtonTitled("Cancel"));
      EXPECT_TRUE(postLines().empty());
    }
    EXPECT_FALSE(uikit::UIAlertView::topShownAlert());
  }
}

TEST_F(CellsTest, AcceptedValueIsStoredByThePageAndShownOnlyAfterTheDelayedReload) {
  boot();
  store::writeValue("Animation_Defaults", "userRequestsSpringyAnimations", NSNumber::numberWithBool(true));
  Ref<preferences::PSListController> page = open("Animations");
  ASSERT_TRUE(drivers::tapSliderButton(page, "Stiffness"));
  enter("250");
  // The store has the new number at once, before any time passes on the device.
  EXPECT_EQ(foundation::doubleValue(
                store::readDictionary("Animation_Defaults")->objectForKey("userSpringyAnimationStiffness")),
            250.0);
  // Reads the value from the rows as now shown. Both title and kind must match; if no such slider
  // is found, the empty string makes the comparison fail.
  auto sliderValue = [&] {
    for (const drivers::ShownSection& section : drivers::shownSections(page))
      for (const drivers::ShownRow& shownRow : section.rows)
        if (shownRow.title == "Stiffness" && shownRow.kind == "slider") return shownRow.value;
    return std::string();
  };
  // Steps up to the reload and then over it: after 0.19 seconds the slider still shows the old
  // 100, and the further 0.01 brings the total to 0.20, when it shows 250.
  device->advance(0.19);
  EXPECT_EQ(sliderValue(), "100.00");
  device->advance(0.01);
  EXPECT_EQ(sliderValue(), "250.00");
}

// Another program may store any number under a slider's key. A number past the slider's range,
// however large (past a float's range, or infinite), shows at that end of the range; NaN, which is
// no number, shows as nothing stored: at the minimum.
TEST_F(CellsTest, SliderHoldsAStoredNumberOfAnySizeAtItsRangesEndAndTakesNaNAsAbsent) {
  boot();
  store::writeValue("Animation_Defaults", "userRequestsSpringyAnimations", NSNumber::numberWithBool(true));
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  // The velocity slider runs from 10 to 50, so 1000 shows as 50. 1e39 lies past the largest 32-bit
  // float, about 3.4e38, yet must behave just like 1000. NaN compares false with both ends, so a
  // clamp made only of comparisons would not catch it.
  const std::vector<std::pair<double, std::string>> cases = {
      {25, "25.00"},        {1000, "50.00"},       {1e39, "50.00"},         {-1e39, "10.00"},
      {kInfinity, "50.00"}, {-kInfinity, "10.00"}, {std::nan(""), "10.00"},
  };
  for (const auto& [stored, shown] : cases) {
    store::writeValue("Animation_Defaults", "userSpringyAnimationVelocity",
                      NSNumber::numberWithDouble(stored));
    // A new page is opened for each number, after it is stored, and popped at the end of the
    // round, so no case reads a slider built for the one before.
    Ref<preferences::PSListController> page = open("Animations");
    std::string velocity;
    for (const drivers::ShownSection& section : drivers::shownSections(page))
      for (const drivers::ShownRow& shownRow : section.rows)
        if (shownRow.title == "Velocity" && shownRow.kind == "slider") velocity = shownRow.value;
    EXPECT_EQ(velocity, shown) << stored;
    hosts::settingsNavigation()->popViewControllerAnimated(false);
  }
}

TEST_F(CellsTest, StepperShowsItsDefaultUntilPressedThenStoresARealKeepingOtherKeys) {
  boot();
  // Gives rows that differ only in whether they notify their page and whether they show the value
  // in the label. The default of 10.7 has a fraction on purpose, to show that it is cut to 10 and
  // not rounded to 11.
  auto stepperRow = [&](bool requestsNotification, bool updatesLabel) {
    return row("Maximum Cards", preferences::PSStaticTextCell, "TKVelumoStepperCell",
               {{"key", NSString::make("switcherMaxCards")},
                {"defaultsKey", NSString::make("AppSwitcher_Defaults")},
                {"default", NSNumber::numberWithDouble(10.7)},
                {"minimumValue", NSNumber::numberWithInt(1)},
                {"maximumValue", NSNumber::numberWithInt(11)},
                {"updatesLabelValue", NSNumber::numberWithBool(updatesLabel)},
                {"requestsNotification", NSNumber::numberWithBool(requestsNotification)}});
  };
  Ref<velumo::TKVelumoStepperCell> cell = cellFor<velumo::TKVelumoStepperCell>(stepperRow(false, true));
  // The frames are checked before any layout pass. The label ends at 141 + 72 = 213, which leaves
  // 7 points before the stepper at 220.
  EXPECT_EQ(cell->stepper()->frame(), (coregraphics::CGRect{{220, 8}, {84, 28}}));
  EXPECT_EQ(cell->label()->frame(), (coregraphics::CGRect{{141, 0}, {72, 44}}));
  cell->layoutIfNeeded();
  EXPECT_EQ(cell->stepper()->value(), 10);  // the default's integer part
  EXPECT_EQ(cell->label()->text()->utf8(), "10");
  // Showing a default must not store it; the dictionary does not exist until something is written.
  EXPECT_FALSE(store::hasDictionary("AppSwitcher_Defaults"));

  // Another writer's key, stored after the cell loaded its copy, survives the press.
  store::writeValue("AppSwitcher_Defaults", "userLimitsMaxSwitcherCards", NSNumber::numberWithBool(true));
  // Clears the log, so that only the press is seen below.
  posts();
  cell->stepper()->simulateIncrement();
  // Read back from the store, not from the cell, so the check covers what other programs would
  // find. The number must be stored as a real even though 11 is whole.
  Ref<foundation::NSDictionary> stored = store::readDictionary("AppSwitcher_Defaults");
  auto* value = dynamic_cast<NSNumber*>(stored->objectForKey("switcherMaxCards"));
  ASSERT_TRUE(value);
  EXPECT_TRUE(value->isReal());
  EXPECT_EQ(value->doubleValue(), 11.0);
  // This key was missing from the copy the cell loaded. Had the cell written that copy back whole,
  // the key would be lost here.
  EXPECT_TRUE(foundation::boolValue(stored->objectForKey("userLimitsMaxSwitcherCards")));
  EXPECT_EQ(cell->label()->text()->utf8(), "11");
  EXPECT_EQ(postLines(), std::vector<std::string>{"darwin com.tarnwick.velumo2.settings (by name)"});
  cell->stepper()->simulateIncrement();  // at the maximum: no event, nothing stored or posted
  EXPECT_TRUE(postLines().empty());

  // A row that asks for it tells its page after the general change; one without a label value
  // leaves the label empty.
  Ref<velumo::TKVelumoStepperCell> notifying = cellFor<velumo::TKVelumoStepperCell>(stepperRow(true, false));
  notifying->layoutIfNeeded();
  // The label has no text object at all, which differs from an empty string.
  EXPECT_FALSE(notifying->label()->text());
  EXPECT_EQ(notifying->stepper()->value(), 11);  // the stored value
  notifying->stepper()->simulateDecrement();
  // The order is part of the check: the general Darwin post comes first, then the local one, whose
  // object is the row's key and not the row.
  EXPECT_EQ(postLines(), (std::vector<std::string>{"darwin com.tarnwick.velumo2.settings (by name)",
                                                   "local stepperValueChanged object=\"switcherMaxCards\""}));
  // The cell's own copy must follow the press as well as the store, going from 11 to 10.
  EXPECT_EQ(foundation::doubleValue(notifying->userDefaults()->objectForKey("switcherMaxCards")), 10.0);
}

// Another program may store any number under a stepper's key. The stepper holds it within its
// range, an infinity at that end; NaN, which is no number, shows the row's default.
TEST_F(CellsTest, StepperHoldsAStoredNumberOfAnySizeWithinItsRangeAndTakesNaNAsAbsent) {
  boot();
  // The default of 10 differs from both ends, 1 and 11, so a fallback to the default cannot be
  // mistaken for a value held at an end.
  Ref<PSSpecifier> stepperRow = row("Maximum Cards", preferences::PSStaticTextCell, "TKVelumoStepperCell",
                                    {{"key", NSString::make("switcherMaxCards")},
                                     {"defaultsKey", NSString::make("AppSwitcher_Defaults")},
                                     {"default", NSNumber::numberWithInt(10)},
                                     {"minimumValue", NSNumber::numberWithInt(1)},
                                     {"maximumValue", NSNumber::numberWithInt(11)},
                                     {"updatesLabelValue", NSNumber::numberWithBool(true)}});
  auto number = [](double value) { return Ref<objc::Object>(NSNumber::numberWithDouble(value)); };
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  // Text can be stored as well as numbers. The string "1e999" is read as a number too large and
  // held at 11, while the string "inf" is not taken as a number and gives the default, 10.
  const std::vector<std::pair<Ref<objc::Object>, std::string>> cases = {
      {number(7), "7"},
      {number(1e300), "11"},
      {number(-1e300), "1"},
      {number(kInfinity), "11"},
      {number(-kInfinity), "1"},
      {NSString::make("1e999"), "11"},
      {number(std::nan("")), "10"},
      {NSString::make("inf"), "10"},
  };
  for (const auto& [stored, shown] : cases) {
    // Stored before the cell is made, because the cell loads its copy then. The row itself is
    // shared by all the cases.
    store::writeValue("AppSwitcher_Defaults", "switcherMaxCards", stored.get());
    Ref<velumo::TKVelumoStepperCell> cell = cellFor<velumo::TKVelumoStepperCell>(stepperRow);
    cell->layoutIfNeeded();
    EXPECT_EQ(cell->label()->text()->utf8(), shown) << foundation::describe(stored.get());
  }
}

TEST(ColorSwatchTest, ReadsTheHexDigitsAfterTheFirstCharacterUpToTheColon) {
  // The first character is skipped whatever it is, so "x1a2b3c" reads like "#1a2b3c". Short text
  // is not padded: "#12" is 0x12. Ten digits are more than 32 bits can hold and give 0xffffffff,
  // and text without a hex digit after the first character gives 0.
  const std::vector<std::pair<const char*, std::uint32_t>> cases = {
      {"#ff0000", 0xff0000},       {"#00FF00:0.5", 0x00ff00}, {"#12", 0x12}, {"#", 0}, {"", 0}, {"#zz", 0},
      {"#ffffffffff", 0xffffffff}, {"x1a2b3c", 0x1a2b3c},
  };
  for (const auto& [text, bits] : cases) EXPECT_EQ(velumo::swatchColorBits(text), bits) << text;
}

TEST(ColorTextTest, ParsesAndWritesTheColourTextForm) {
  // Stricter than the swatch reader: exactly six hex digits are needed, and anything after them
  // must be a colon with a number. The leading # may be left out but is written back, and letters
  // come out in lower case. An alpha of 1 or more means opaque and is dropped, so ":7" vanishes.
  const std::vector<std::pair<const char*, std::optional<std::string>>> cases = {
      {"#1A2B3C", "#1a2b3c"},
      {"1a2b3c", "#1a2b3c"},
      {"#ff0000:0.5", "#ff0000:0.5"},
      {"#ff0000:1", "#ff0000"},
      {"#ff0000:7", "#ff0000"},
      {"#ff00", std::nullopt},
      {"#ff0000:", std::nullopt},
      {"#ff0000x", std::nullopt},
      {"#gg0000", std::nullopt},
      {"", std::nullopt},
      // An alpha just below 1 keeps its digits, so it does not read back as opaque.
      {"#ffffff:.999999944444444", "#ffffff:0.999999944444444"},
      {"#ffffff:0.99999999999999989", "#ffffff:0.9999999999999999"},
      {"#000000:0.1234567", "#000000:0.1234567"},
      {"#000000:1e-5", "#000000:1e-05"},
  };
  for (const auto& [text, written] : cases) {
    std::optional<outside::RGBA> color = outside::parseColorText(text);
    // Refused text becomes nullopt here, so one comparison covers both accepted and refused cases.
    const std::optional<std::string> formatted =
        color ? std::optional(outside::formatColorText(*color)) : std::nullopt;
    EXPECT_EQ(formatted, written) << text;
    // What is written reads back as the same colour.
    if (formatted) {
      // Alpha is compared exactly, with no tolerance, so the written form must carry enough digits
      // to give back the same double.
      const std::optional<outside::RGBA> reread = outside::parseColorText(*formatted);
      ASSERT_TRUE(reread) << text;
      EXPECT_EQ(reread->alpha, color->alpha) << text;
    }
  }
}

TEST_F(CellsTest, SwatchIsAnOpaqueFilledCircleWithTransparentCorners) {
  boot();
  // The swatch ignores the alpha in the text: "#00ff00:0.5" still fills with alpha 255. "zz" has
  // no hex digit after its first character, so it reads as 0 and gives opaque black.
  for (const auto& [text, centre] : std::vector<std::pair<const char*, coregraphics::RGBA>>{
           {"#ff0000", {255, 0, 0, 255}}, {"#00ff00:0.5", {0, 255, 0, 255}}, {"zz", {0, 0, 0, 255}}}) {
    Ref<uikit::UIImage> swatch = velumo::accessoryImageForColor(NSString::make(text));
    ASSERT_TRUE(swatch);
    EXPECT_EQ(swatch->size(), (coregraphics::CGSize{30, 30}));
    // Positions are counted in pixels, which need not equal the 30 by 30 points of the size, so
    // the centre and the far corner are worked out from the pixel width and height.
    EXPECT_EQ(swatch->pixel(swatch->pixelWidth() / 2, swatch->pixelHeight() / 2), centre) << text;
    EXPECT_EQ(swatch->pixel(0, 0).alpha, 0) << text;
    EXPECT_EQ(swatch->pixel(swatch->pixelWidth() - 1, swatch->pixelHeight() - 1).alpha, 0) << text;
  }
  // The settings bundle exports the function, as the system finds it by name.
  EXPECT_EQ(settings->symbol<Ref<uikit::UIImage>(NSString*)>("accessoryImageForColor"),
            &velumo::accessoryImageForColor);
}

TEST_F(CellsTest, ColourAlertStartsAtTheStoredColourAndItsChoiceKeepsEveryOtherKey) {
  boot();
  Ref<PSSpecifier> colorRow = row("Flash Color", preferences::PSButtonCell, "TKVelumoColorPreviewTableCell",
                                  {{"colorKey", NSString::make("userCustomScreenshotFlashColor")},
                                   {"defaultsKey", NSString::make("SystemWide_Defaults")},
                                   {"defaultColor", NSString::make("#ffffff")}});
  std::vector<std::string> chosen;
  // Presents the alert for the row and returns the one on screen. A choice adds its text to
  // `chosen`, which the callback holds by reference.
  auto open = [&](bool showAlpha) {
    velumo::presentColorAlert(colorRow, showAlpha, nullptr,
                              [&](NSString* text) { chosen.push_back(text->utf8()); });
    return outside::PFColorAlert::shownAlert();
  };
  // Nothing stored, or a value that is not a string: the row's default colour, left in the store.
  store::writeValue("SystemWide_Defaults", "userCustomScreenshotFlashColor", NSNumber::numberWithInt(3));
  Ref<outside::PFColorAlert> alert = open(false);
  ASSERT_TRUE(alert);
  EXPECT_EQ(outside::hexFromColor(alert->startColor())->utf8(), "#ffffff");
  // Cancelling must close the alert without running the callback, so `chosen` stays empty.
  EXPECT_TRUE(alert->cancel());
  EXPECT_TRUE(chosen.empty());

  // Both choices have an alpha of 0.5. Without the alpha control it is dropped and the text is
  // "#ff0000"; with it the text ends in ":0.5".
  open(false)->choose(uikit::UIColor::colorWithRedGreenBlueAlpha(1, 0, 0, 0.5));
  open(true)->choose(uikit::UIColor::colorWithRedGreenBlueAlpha(0, 0, 1, 0.5));
  EXPECT_EQ(chosen, (std::vector<std::string>{"#ff0000", "#0000ff:0.5"}));

  // A second key in the same dictionary, written before the save, so that a save replacing the
  // whole dictionary would be noticed.
  store::writeValue("SystemWide_Defaults", "userHidesTableSeperators", NSNumber::numberWithBool(true));
  Ref<NSString> text = NSString::make(chosen[0]);
  Ref<foundation::NSMutableDictionary> written = velumo::saveColorText(
      topPage(), "SystemWide_Defaults", "userCustomScreenshotFlashColor", text, velumo::ColorSave{});
  EXPECT_TRUE(foundation::boolValue(written->objectForKey("userHidesTableSeperators")));
  // The row's default is white, so a red start shows that the alert now reads the saved text,
  // which has replaced the number 3 stored earlier.
  EXPECT_EQ(outside::hexFromColor(open(false)->startColor())->utf8(), "#ff0000");
}

}  // namespace
}  // namespace settings_test
