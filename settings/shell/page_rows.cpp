/*
 * Builds preference rows from RowSpec tables. makeRows walks a table and appends what rowsFor
 * gives for each spec: nothing, a loaded or custom list, or one row from makeRow. makeRow creates
 * a group or a value row and then applies the spec's extra properties, its enabled condition and
 * its configure hook, in that order, so a later step overrides an earlier one.
 */
#include "settings/shell/page_rows.h"

#include <utility>

#include "platform/uikit/image.h"
#include "settings/shell/base_list_controller.h"
#include "settings/shell/localizer.h"

namespace velumo {

using foundation::NSArray;
using foundation::NSMutableArray;
using foundation::NSNumber;
using foundation::NSString;

namespace {

constexpr std::pair<RowKind, long> kCellTypes[] = {
    {RowKind::Switch, preferences::PSSwitchCell},      {RowKind::Slider, preferences::PSSliderCell},
    {RowKind::Stepper, preferences::PSStaticTextCell}, {RowKind::Edit, preferences::PSEditTextCell},
    {RowKind::Segment, preferences::PSSegmentCell},    {RowKind::List, preferences::PSLinkListCell},
    {RowKind::Link, preferences::PSLinkListCell},      {RowKind::Button, preferences::PSButtonCell},
};

long cellTypeOf(RowKind kind) {
  // Group, RowList and Custom are not in the table, and rowsFor and makeRow branch off before
  // asking for their type. A new value kind must be added to the table, or its rows silently
  // become group cells.
  for (const auto& [rowKind, cellType] : kCellTypes)
    if (rowKind == kind) return cellType;
  return preferences::PSGroupCell;
}

Ref<NSString> rowTitle(const RowSpec& spec) {
  return spec.text == Text::Localized ? localized(spec.title) : NSString::make(spec.title);
}

Ref<PSSpecifier> makeGroup(const RowSpec& spec) {
  Ref<NSString> title = spec.text == Text::Localized ? groupTitle(spec.title) : NSString::make(spec.title);
  Ref<PSSpecifier> row = PSSpecifier::groupSpecifierWithName(title);
  if (spec.footerText)
    row->setProperty(spec.footerShownAsWritten ? NSString::make(spec.footerText) : localized(spec.footerText),
                     property::kFooterText);
  return row;
}

void setChoices(const RowSpec& spec, PSSpecifier* row) {
  // Without constant values the row's choices are left untouched, for the configure hook to fill
  // in.
  if (spec.values.empty()) return;
  Ref<NSMutableArray> values = NSMutableArray::make();
  Ref<NSMutableArray> titles = NSMutableArray::make();
  // The values set the length and the titles are fitted to it, so both arrays stay index-aligned.
  // With three values and two titles the third choice gets an empty title; surplus titles are
  // ignored.
  for (std::size_t i = 0; i < spec.values.size(); ++i) {
    values->addObject(spec.values[i].make());
    // Choice titles are shown as written.
    titles->addObject(NSString::make(i < spec.valueTitles.size() ? spec.valueTitles[i] : ""));
  }
  row->setValuesTitles(values, titles);
}

Ref<PSSpecifier> makeValueRow(const RowSpec& spec, TKVelumoListController* page) {
  // Classes are looked up by name when the row is made, so a class not registered with the runtime
  // by then gives null here, and for the cell class below leaves the property unset.
  objc::Class* detail = spec.detail ? objc::objc_getClass(spec.detail) : nullptr;
  Ref<PSSpecifier> row =
      PSSpecifier::preferenceSpecifierNamed(rowTitle(spec), page, msg::setPreferenceValue_specifier,
                                            msg::readPreferenceValue, detail, cellTypeOf(spec.kind), nullptr);
  if (spec.key) row->setProperty(NSString::make(spec.key), property::kKey);
  // Tests the kind, not the number, so a default of integer(0) is still written; only a spec with
  // no default skips this.
  if (spec.defaultValue.isSet()) row->setProperty(spec.defaultValue.make(), property::kDefault);
  if (spec.cellClass)
    if (objc::Class* cellClass = objc::objc_getClass(spec.cellClass))
      row->setProperty(cellClass, property::kCellClass);
  if (spec.action.selector) row->setButtonAction(spec.action.selector());
  // Through the image cache, by full path; a missing image leaves the row without an icon.
  if (spec.icon)
    if (Ref<uikit::UIImage> icon =
            uikit::UIImage::imageNamed(NSString::make(std::string(kImagesFolder) + spec.icon)))
      row->setProperty(icon, property::kIconImage);
  setChoices(spec, row);
  return row;
}

Ref<PSSpecifier> makeRow(const RowSpec& spec, TKVelumoListController* page) {
  Ref<PSSpecifier> row = spec.kind == RowKind::Group ? makeGroup(spec) : makeValueRow(spec, page);
  // Unused slots have a null name. These properties go on after the built-in ones, so an entry
  // named like one of those replaces it.
  for (const NamedValue& property : spec.properties)
    if (property.name) row->setProperty(property.value.make(), property.name);
  // The condition is asked once, while the row is made; a later change shows only when the row is
  // made again or its property is set. It also beats the table: a stepper starts with enabled
  // true, and enabledIf answering false turns that to false.
  if (spec.enabledWhen) row->setProperty(NSNumber::numberWithBool(spec.enabledWhen()), property::kEnabled);
  if (spec.configure) spec.configure(row);
  return row;
}

}  // namespace

void tooManyRowProperties() {
  objc::runtimeFailure("a row spec was given more properties than RowSpec::kMaxProperties");
}

Ref<objc::Object> PropertyValue::make() const {
  switch (kind) {
    case Kind::Bool:
      return NSNumber::numberWithBool(number != 0);
    case Kind::Integer:
      // Integers travel through a double, so they are exact only up to 2^53 in magnitude.
      return NSNumber::numberWithInteger(static_cast<long long>(number));
    case Kind::Real:
      return NSNumber::numberWithDouble(number);
    case Kind::Text:
      return NSString::make(text ? text : "");
    case Kind::None:
      break;
  }
  return nullptr;
}

Ref<NSMutableArray> rowsFor(const RowSpec& spec, TKVelumoListController* page) {
  // Checked before anything is loaded or made, so a hidden row list or custom maker costs nothing.
  // Every path returns an array, empty if need be, so makeRows can append the result without a
  // null test.
  if (spec.shownWhen && !spec.shownWhen()) return NSMutableArray::make();
  switch (spec.kind) {
    case RowKind::RowList: {
      Ref<NSMutableArray> rows = page->loadSpecifiersFromPlistName(NSString::make(spec.title), page);
      return rows ? rows : NSMutableArray::make();
    }
    case RowKind::Custom: {
      Ref<NSArray> rows = spec.make ? spec.make(page) : nullptr;
      // A copy, so that a caller changing the result does not alter an array the maker may still
      // hold.
      return rows ? rows->mutableCopy() : NSMutableArray::make();
    }
    default:
      return NSMutableArray::make({makeRow(spec, page)});
  }
}

Ref<NSMutableArray> makeRows(std::span<const RowSpec> specs, TKVelumoListController* page) {
  Ref<NSMutableArray> rows = NSMutableArray::make();
  for (const RowSpec& spec : specs) rows->addObjectsFromArray(rowsFor(spec, page));
  return rows;
}

}  // namespace velumo
