/*
 * Checks what rows of several cell types show for a stored value, and what the page's setter
 * receives when a control is used. Each test builds a page of rows, fills its value map, reads the
 * shown rows by title and, where the row has a control, works it through the drivers. The page
 * records each set as a value and row pair and also keeps the value, so a test can check both the
 * object handed over and what the row shows afterwards.
 */
#include "tests/preferences/framework_fixture.h"

namespace preferences_test {

using namespace preferences;
namespace {

class CellsTest : public FrameworkTest {
 protected:
  // Reads the whole page afresh and finds the row by title; with equal titles the first one wins.
  // The result points into `sections`, which the next call replaces, so use it before calling
  // again. A missing title fails the test but still returns an empty row, so the caller can go on.
  const ShownRow& shown(PSListController* page, const std::string& title) {
    sections = shownSections(page);
    for (const ShownSection& section : sections)
      for (const ShownRow& row : section.rows)
        if (row.title == title) return row;
    ADD_FAILURE() << "no row " << title;
    static const ShownRow none;
    return none;
  }
  std::vector<ShownSection> sections;
};

TEST_F(CellsTest, SwitchShowsTheGettersBooleanAndHandsABooleanNumberToTheSetter) {
  Ref<TestPage> page = showPage([](TestPage* self) {
    Ref<PSSpecifier> locked = row("Locked", PSSwitchCell, self, "locked");
    locked->setProperty(NSNumber::numberWithBool(false), property::kEnabled);
    return array({row("Fresh", PSSwitchCell, self, "fresh"), row("Stored", PSSwitchCell, self, "stored"),
                  row("Text", PSSwitchCell, self, "text"), row("Odd", PSSwitchCell, self, "odd"), locked});
  });
  // A real number, not a boolean one: 1.0 must still read as on.
  page->values["stored"] = NSNumber::numberWithDouble(1.0);
  page->values["text"] = "YES"_ns;
  page->values["odd"] = NSDictionary::make();  // a stored value with no boolean reading
  page->values["locked"] = NSNumber::numberWithBool(true);
  EXPECT_EQ(shown(page, "Fresh").value, "off");  // nil is off
  EXPECT_EQ(shown(page, "Stored").value, "on");
  EXPECT_EQ(shown(page, "Text").value, "on");
  EXPECT_EQ(shown(page, "Odd").value, "off");
  EXPECT_EQ(shown(page, "Fresh").kind, "switch");

  ASSERT_TRUE(setSwitch(page, "Fresh", true));
  ASSERT_EQ(page->sets.size(), 1u);
  auto* value = dynamic_cast<NSNumber*>(page->sets[0].first.get());
  ASSERT_TRUE(value);
  // The kind is checked apart from the truth value, because a plain integer 1 would also answer
  // true to boolValue.
  EXPECT_EQ(value->kind(), NSNumber::Kind::Bool);
  EXPECT_TRUE(value->boolValue());
  EXPECT_EQ(page->sets[0].second.get(), page->specifierForID("fresh"_ns).get());

  EXPECT_FALSE(shown(page, "Locked").enabled);
  // A disabled row refuses the switch: the count of sets stays at the one made by "Fresh", and the
  // stored true still shows as on.
  EXPECT_FALSE(setSwitch(page, "Locked", false));
  EXPECT_EQ(page->sets.size(), 1u);
  EXPECT_EQ(shown(page, "Locked").value, "on");
}

TEST_F(CellsTest, EditTextShowsTextAndPlaceholderAndHandsTheTextOverWhenEditingEnds) {
  Ref<TestPage> page = showPage([](TestPage* self) {
    Ref<PSSpecifier> carrier = row("Carrier", PSEditTextCell, self, "carrier");
    carrier->setProperty("Carrier name"_ns, property::kPlaceholder);
    return array({carrier, row("Other", PSEditTextCell, self, "other")});
  });
  page->values["other"] = "Stored text"_ns;
  EXPECT_EQ(shown(page, "Carrier").value, "");
  EXPECT_EQ(shown(page, "Carrier").placeholder, "Carrier name");
  EXPECT_EQ(shown(page, "Other").value, "Stored text");

  ASSERT_TRUE(typeIntoRow(page, "Carrier", "Velumo"));
  EXPECT_TRUE(page->sets.empty());  // nothing is stored while typing
  EXPECT_EQ(shown(page, "Carrier").value, "Velumo");
  EXPECT_TRUE(finishEditing(page));
  ASSERT_EQ(page->sets.size(), 1u);
  EXPECT_EQ(foundation::describe(page->sets[0].first), "Velumo");
  // The description alone would match for another kind of object with the same text, so the type
  // is checked as well.
  EXPECT_TRUE(dynamic_cast<NSString*>(page->sets[0].first.get()));
  // The first call ended the editing, so there is nothing left to finish and no second set.
  EXPECT_FALSE(finishEditing(page));
}

TEST_F(CellsTest, SliderTakesItsRangeAndValueAndADragHandsOverARealNumber) {
  Ref<TestPage> page = showPage([](TestPage* self) {
    Ref<PSSpecifier> size = row("Size", PSSliderCell, self, "size");
    size->setProperty(NSNumber::numberWithInt(10), property::kMin);
    size->setProperty(NSNumber::numberWithInt(50), property::kMax);
    size->setProperty(NSNumber::numberWithBool(true), property::kShowValue);
    return array({size, row("Plain", PSSliderCell, self, "plain")});
  });
  page->values["size"] = NSNumber::numberWithInt(20);
  EXPECT_EQ(shown(page, "Size").value, "20.00");
  // "Plain" sets no range of its own, so its minimum is 0, while "Size" starts at 10.
  EXPECT_EQ(shown(page, "Plain").value, "0.00");  // no value: the slider rests at its minimum

  auto cell = objc::ref_dynamic_cast<PSSliderTableCell>(
      page->table()->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0)));
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->control().get(), cell->slider().get());
  EXPECT_EQ(cell->slider()->minimumValue(), 10.0f);
  EXPECT_EQ(cell->slider()->maximumValue(), 50.0f);
  EXPECT_FALSE(cell->valueLabel()->isHidden());

  ASSERT_TRUE(dragSlider(page, "Size", 35.5f));
  ASSERT_EQ(page->sets.size(), 1u);
  auto* value = dynamic_cast<NSNumber*>(page->sets[0].first.get());
  ASSERT_TRUE(value);
  EXPECT_TRUE(value->isReal());
  // 35.5 has an exact binary form, so comparing floats with == is sound here.
  EXPECT_EQ(value->floatValue(), 35.5f);
}

TEST_F(CellsTest, SegmentChoiceHandsOverTheValueObject) {
  Ref<NSNumber> two = NSNumber::numberWithInt(2);
  Ref<TestPage> page = showPage([&](TestPage* self) {
    Ref<PSSpecifier> mode = row("Mode", PSSegmentCell, self, "mode");
    mode->setValuesTitles(array({NSNumber::numberWithInt(1), two}), array({"One"_ns, "Two"_ns}));
    return array({mode});
  });
  // The row lists the integer 1 while the page stores the real 1.0; the segment is found by equal
  // value, not by identity or number kind.
  page->values["mode"] = NSNumber::numberWithDouble(1.0);
  EXPECT_EQ(shown(page, "Mode").value, "One");
  ASSERT_TRUE(chooseSegment(page, "Mode", "Two"));
  ASSERT_EQ(page->sets.size(), 1u);
  // The setter gets the very object from the row's value list, neither a copy nor the title or
  // index of the segment.
  EXPECT_EQ(page->sets[0].first.get(), two.get());
  EXPECT_EQ(shown(page, "Mode").value, "Two");
  EXPECT_FALSE(chooseSegment(page, "Mode", "Three"));
}

TEST_F(CellsTest, LinkRowsShowTheTitleOfTheirValueAndIconsShowInTheImageView) {
  Ref<uikit::UIImage> icon = uikit::UIImage::imageWithCGImage(coregraphics::CGImage::create(4, 4), 2);
  Ref<TestPage> page = showPage([&](TestPage* self) {
    Ref<PSSpecifier> style = row("Style", PSLinkListCell, self, "style");
    style->setValuesTitles(array({NSNumber::numberWithInt(9), NSNumber::numberWithInt(12)}),
                           array({"Very White"_ns, "Normal"_ns}));
    style->setProperty(icon, property::kIconImage);
    return array({style, row("Static", PSStaticTextCell, self, "static")});
  });
  page->values["style"] = NSNumber::numberWithInt(12);
  page->values["static"] = NSNumber::numberWithInt(7);
  // 12 is the second value, so the second title is shown. "Static" has no titles, so its 7 appears
  // as plain text.
  EXPECT_EQ(shown(page, "Style").value, "Normal");
  EXPECT_EQ(shown(page, "Style").kind, "list");
  EXPECT_EQ(shown(page, "Static").value, "7");
  auto cell = page->table()->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0));
  EXPECT_EQ(cell->imageView()->image().get(), icon.get());
  EXPECT_EQ(cell->accessoryType(), uikit::UITableViewCellAccessoryDisclosureIndicator);
}

}  // namespace
}  // namespace preferences_test
