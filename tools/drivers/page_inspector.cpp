/*
 * Turns a page's laid-out table into plain structs, prints those as text, and plays touches on its
 * cells. For reading, shownSections walks the visible sections, has describeCell read each cell,
 * and hands the result to renderPage, which needs no page. For acting, cellTitled picks one cell
 * by title, occurrence and a test of what the action can use, and the action then simulates a
 * touch on that cell or its control. No cell is remembered between calls: every call searches the
 * table afresh, so a reload between two actions is harmless. A null page gives an empty result or
 * false.
 */
#include "tools/drivers/page_inspector.h"

#include <array>
#include <utility>

#include "platform/preferences/segment_cell.h"
#include "platform/preferences/table_cell.h"
#include "tools/drivers/escaped_text.h"

namespace drivers {

// The driver reads the framework's own views and cells.
using namespace preferences;

namespace {

// Types absent from this table are shown as "cell". "stepper" and "color" are absent because
// describeCell decides them from what the cell contains, not from the row's type.
constexpr std::array<std::pair<long, const char*>, 10> kKinds{{
    {PSLinkCell, "link"},
    {PSLinkListCell, "list"},
    {PSListItemCell, "item"},
    {PSSliderCell, "slider"},
    {PSSwitchCell, "switch"},
    {PSStaticTextCell, "static"},
    {PSEditTextCell, "text"},
    {PSSegmentCell, "segment"},
    {PSButtonCell, "button"},
    {PSGroupCell, "group"},
}};

std::string kindOf(const PSSpecifier* row) {
  if (!row) return "cell";
  // A list row without values is a plain link to a page.
  if (row->cellType() == PSLinkListCell && !row->values()) return "link";
  // A PSLinkListCell gets this far only when it has values, so "list" means a row with choices to
  // open, which openListRow relies on.
  for (const auto& [type, kind] : kKinds)
    if (type == row->cellType()) return kind;
  return "cell";
}

// A nil string reads as empty, so callers cannot tell a missing text from an empty one.
std::string text(const NSString* string) {
  return string ? string->utf8() : std::string();
}

// A cell that does not answer the selector gives nil, which kindOf shows as "cell" and swatchOf
// takes as no swatch.
Ref<PSSpecifier> rowOf(UITableViewCell* cell) {
  return objc::respondsToSelector(cell, preferences::msg::specifier)
             ? objc::send<Ref<PSSpecifier>>(cell, preferences::msg::specifier)
             : nullptr;
}

// describeCell and cellTitled both read the title through here, so the title printed for a row is
// the one an action finds it by. The fallback label may be nil, which callers check.
Ref<uikit::UILabel> titleLabelOf(UITableViewCell* cell) {
  return objc::respondsToSelector(cell, preferences::msg::titleLabel)
             ? objc::send<Ref<uikit::UILabel>>(cell, preferences::msg::titleLabel)
             : cell->textLabel();
}

Ref<uikit::UIControl> controlOf(UITableViewCell* cell) {
  return objc::respondsToSelector(cell, preferences::msg::control)
             ? objc::send<Ref<uikit::UIControl>>(cell, preferences::msg::control)
             : nullptr;
}

// A badged cell's number, read from its badge views as shown: empty unless both are visible.
std::string badgeOf(UITableViewCell* cell) {
  // The badge views are found by instance variable name on the cell's runtime class, so these two
  // names must stay in step with the cell class.
  objc::Class* cls = objc::object_getClass(cell);
  auto image = objc::ref_dynamic_cast<uikit::UIView>(
      objc::object_getIvar(cell, objc::class_getInstanceVariable(cls, "_badgeImageView")));
  auto label = objc::ref_dynamic_cast<uikit::UILabel>(
      objc::object_getIvar(cell, objc::class_getInstanceVariable(cls, "_badgeNumberLabel")));
  if (!image || !label || image->isHidden() || label->isHidden()) return "";
  return text(label->text());
}

// A cell without a cellEnabled method counts as enabled.
bool enabledOf(UITableViewCell* cell) {
  return !objc::respondsToSelector(cell, preferences::msg::cellEnabled) ||
         objc::send<bool>(cell, preferences::msg::cellEnabled);
}

// The first subview of the cell (itself, its content view, one level each) of kind T, or nil.
template <class T>
Ref<T> subviewOf(UITableViewCell* cell) {
  // Each subview is tested before its own children, and those before the next subview; anything
  // nested deeper is not found.
  for (const Ref<uikit::UIView>& view : cell->subviews()) {
    if (auto found = objc::ref_dynamic_cast<T>(view)) return found;
    for (const Ref<uikit::UIView>& inner : view->subviews())
      if (auto found = objc::ref_dynamic_cast<T>(inner)) return found;
  }
  return nullptr;
}

// The swatch a colour row shows: an image in the cell's accessory view, on a button row.
Ref<uikit::UIImage> swatchOf(UITableViewCell* cell) {
  Ref<PSSpecifier> row = rowOf(cell);
  // Only button rows qualify, so an accessory image on another kind of row is not taken for a
  // colour.
  if (!row || row->cellType() != PSButtonCell) return nullptr;
  auto imageView = objc::ref_dynamic_cast<uikit::UIImageView>(cell->accessoryView());
  return imageView ? imageView->image() : nullptr;
}

// The colour at the centre of a swatch, as "#rrggbb".
std::string swatchColor(const uikit::UIImage* image) {
  // Halves are rounded down: an image 29 pixels wide is read at column 14. Red 255, green 128 and
  // blue 0 give "#ff8000".
  const coregraphics::RGBA pixel = image->pixel(image->pixelWidth() / 2, image->pixelHeight() / 2);
  return NSString::format("#%02x%02x%02x", pixel.red, pixel.green, pixel.blue)->utf8();
}

ShownRow describeCell(UITableViewCell* cell) {
  ShownRow shown;
  shown.kind = kindOf(rowOf(cell));
  Ref<uikit::UILabel> title = titleLabelOf(cell);
  shown.title = text(title ? title->text() : nullptr);
  shown.enabled = enabledOf(cell);
  shown.checked = cell->accessoryType() == uikit::UITableViewCellAccessoryCheckmark;
  shown.badge = badgeOf(cell);
  Ref<uikit::UIControl> control = controlOf(cell);
  // The first branch that matches supplies the value, so the order matters: a cell's own control
  // goes before views found by searching, and the detail label is the last resort. A cell without
  // a control fails the first three casts and falls through.
  if (auto* toggle = dynamic_cast<uikit::UISwitch*>(control.get())) {
    shown.value = toggle->isOn() ? "on" : "off";
  } else if (auto* slider = dynamic_cast<uikit::UISlider*>(control.get())) {
    shown.value = NSString::format("%.2f", slider->value())->utf8();
  } else if (auto* field = dynamic_cast<uikit::UITextField*>(control.get())) {
    shown.value = text(field->text());
    shown.placeholder = text(field->placeholder());
  } else if (auto* segments = dynamic_cast<PSSegmentTableCell*>(cell)) {
    const auto titles = segments->segmentTitles();
    const NSInteger chosen = segments->selectedIndex();
    // An index outside the titles, such as a negative one for no choice, leaves the value empty,
    // and renderPage then prints no " = ".
    if (chosen >= 0 && static_cast<std::size_t>(chosen) < titles.size())
      shown.value = titles[static_cast<std::size_t>(chosen)];
  } else if (Ref<uikit::UIStepper> stepper = subviewOf<uikit::UIStepper>(cell)) {
    // Replaces the kind taken from the row. The value is printed without decimals, so 3.0 shows as
    // "3".
    shown.kind = "stepper";
    shown.value = NSString::format("%.f", stepper->value())->utf8();
  } else if (Ref<uikit::UIImage> swatch = swatchOf(cell)) {
    shown.kind = "color";
    shown.value = swatchColor(swatch);
  } else if (Ref<uikit::UILabel> detail = cell->detailTextLabel()) {
    shown.value = text(detail->text());
  }
  return shown;
}

// The laid-out cell named by `row` among the cells `accepts` takes, or nil.
template <class Accepts>
Ref<UITableViewCell> cellTitled(PSListController* page, const RowTitle& row, Accepts&& accepts) {
  Ref<UITableView> table = page ? page->table() : nullptr;
  if (!table || row.occurrence < 1) return nullptr;
  // Counts only cells that have the title and pass `accepts`, since the increment comes last in
  // the condition. With a static row and then a slider both titled "Volume", occurrence 1 is the
  // static row for tapRow but the slider for dragSlider.
  int seen = 0;
  for (const uikit::TableSection& section : table->visibleSections())
    for (const Ref<UITableViewCell>& cell : section.cells) {
      Ref<uikit::UILabel> label = titleLabelOf(cell);
      if (label && text(label->text()) == row.title && accepts(cell.get()) && ++seen == row.occurrence)
        return cell;
    }
  return nullptr;
}

// The result is a view into the argument, which must outlive it.
std::string_view withoutSurroundingBlanks(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\r\f\v";
  const std::size_t first = text.find_first_not_of(kBlanks);
  // Without this return, a text that is empty or all blanks would make substr throw for a start
  // past the end.
  if (first == std::string_view::npos) return {};
  // For "  Wi-Fi " the first kept index is 2 and the last is 6, so the length is 6 + 1 - 2 = 5.
  return text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

Ref<UITableViewCell> cellTitled(PSListController* page, const RowTitle& row) {
  return cellTitled(page, row, [](UITableViewCell*) { return true; });
}

template <class Control>
Ref<Control> enabledControlTitled(PSListController* page, const RowTitle& row) {
  Ref<UITableViewCell> cell = cellTitled(page, row, [](UITableViewCell* candidate) {
    return objc::ref_dynamic_cast<Control>(controlOf(candidate)) != nullptr;
  });
  // Checked after the cell is chosen, so a disabled row still counts as an occurrence and the
  // action fails on it instead of moving on to the next row of that title.
  if (!cell || !enabledOf(cell)) return nullptr;
  return objc::ref_dynamic_cast<Control>(controlOf(cell));
}

bool tapCell(PSListController* page, UITableViewCell* cell) {
  // Must come before page->table(): a null page reaches this point with a null cell.
  if (!cell) return false;
  Ref<UITableView> table = page->table();
  Ref<NSIndexPath> indexPath = table->indexPathForCell(cell);
  if (!indexPath) return false;
  table->simulateSelectRow(indexPath);
  return true;
}

// Goes through describeCell, not kindOf, so the kind compared is the one renderPage prints,
// "stepper" and "color" included.
bool isKind(UITableViewCell* cell, const char* kind) {
  return describeCell(cell).kind == kind;
}

}  // namespace

std::vector<ShownSection> shownSections(PSListController* page) {
  std::vector<ShownSection> result;
  Ref<UITableView> table = page ? page->table() : nullptr;
  if (!table) return result;
  const std::vector<uikit::TableSection> laidOut = table->visibleSections();
  // Every section starts at a group row, except rows shown before the page's first group. The rows
  // are read as shown, without asking the page for them again.
  auto rows =
      objc::ref_dynamic_cast<NSArray>(objc::object_getIvar(page, page->isa()->ivarNamed("_specifiers")));
  auto* first = rows && rows->count() ? static_cast<PSSpecifier*>(rows->objectAtIndex(0)) : nullptr;
  // Applies to the first section only; the loop sets it back to true. Rows of switch, group, link
  // give false for the first section and true for the second.
  bool startsWithGroup = first && first->cellType() == PSGroupCell;
  for (const uikit::TableSection& section : laidOut) {
    ShownSection shown{text(section.header), text(section.footer), startsWithGroup, {}};
    startsWithGroup = true;
    for (const Ref<UITableViewCell>& cell : section.cells) shown.rows.push_back(describeCell(cell));
    result.push_back(std::move(shown));
  }
  return result;
}

std::string titleShownWithOtherBlanks(PSListController* page, std::string_view title) {
  Ref<UITableView> table = page ? page->table() : nullptr;
  if (!table) return {};
  const std::string_view named = withoutSurroundingBlanks(title);
  for (const uikit::TableSection& section : table->visibleSections())
    for (const Ref<UITableViewCell>& cell : section.cells) {
      Ref<uikit::UILabel> label = titleLabelOf(cell);
      const std::string shown = text(label ? label->text() : nullptr);
      // An exact match is passed over because only a differing title is worth pointing out, and a
      // title of blanks alone names no row. Asked for "Wi-Fi", a row titled "Wi-Fi " is returned
      // with its blank.
      if (shown != title && !named.empty() && withoutSurroundingBlanks(shown) == named) return shown;
    }
  return {};
}

namespace {

// A footer is text of several paragraphs: shown escaped, but with its line breaks kept.
std::string quotedFooter(std::string_view footer) {
  std::string out = "\"";
  for (std::size_t start = 0;;) {
    const std::size_t end = footer.find('\n', start);
    // Split before escaping, as escapedText would turn each line break into a visible \n. For the
    // last line `end` is npos, and substr cuts the oversized length to what remains.
    out += escapedText(footer.substr(start, end - start));
    if (end == std::string_view::npos) break;
    out += "\n";
    start = end + 1;
  }
  return out + "\"";
}

}  // namespace

// A disabled switch that is on prints as: switch "Wi-Fi" = on (disabled). Placeholders are not
// printed, nor is the header of a section that does not start with a group.
std::string renderPage(const std::vector<ShownSection>& sections) {
  std::string out;
  for (const ShownSection& section : sections) {
    if (section.startsWithGroup) out += "group " + quotedText(section.header) + "\n";
    for (const ShownRow& row : section.rows) {
      out += row.kind + " " + quotedText(row.title);
      if (!row.value.empty()) out += " = " + escapedText(row.value);
      if (row.checked) out += " (chosen)";
      if (!row.enabled) out += " (disabled)";
      if (!row.badge.empty()) out += " badge=" + escapedText(row.badge);
      out += "\n";
    }
    if (!section.footer.empty()) out += "  footer " + quotedFooter(section.footer) + "\n";
  }
  return out;
}

bool tapRow(PSListController* page, const RowTitle& row) {
  return tapCell(page, cellTitled(page, row));
}

bool setSwitch(PSListController* page, const RowTitle& row, bool on) {
  Ref<uikit::UISwitch> toggle = enabledControlTitled<uikit::UISwitch>(page, row);
  if (!toggle) return false;
  // A toggle flips whatever state it finds, so a switch already as wanted is left untouched and
  // answers true. The state is read again afterwards, so a switch that did not end up as asked
  // answers false.
  if (toggle->isOn() != on) toggle->simulateToggle();
  return toggle->isOn() == on;
}

bool dragSlider(PSListController* page, const RowTitle& row, float value) {
  Ref<uikit::UISlider> slider = enabledControlTitled<uikit::UISlider>(page, row);
  if (!slider) return false;
  // Where the slider comes to rest is not compared with `value`; true means the drag was made.
  slider->simulateDrag(value);
  return true;
}

bool tapSliderButton(PSListController* page, const RowTitle& row) {
  Ref<UITableViewCell> cell = cellTitled(page, row, [](UITableViewCell* candidate) {
    return isKind(candidate, "slider") && subviewOf<uikit::UIButton>(candidate) != nullptr;
  });
  if (!cell || !enabledOf(cell)) return false;
  // Cannot be null here, since the test that chose this cell found the same button.
  subviewOf<uikit::UIButton>(cell)->simulateTap();
  return true;
}

bool pressStepper(PSListController* page, const RowTitle& row, bool up) {
  Ref<UITableViewCell> cell = cellTitled(page, row, [](UITableViewCell* candidate) {
    return subviewOf<uikit::UIStepper>(candidate) != nullptr;
  });
  if (!cell || !enabledOf(cell)) return false;
  Ref<uikit::UIStepper> stepper = subviewOf<uikit::UIStepper>(cell);
  if (up)
    stepper->simulateIncrement();
  else
    stepper->simulateDecrement();
  return true;
}

bool chooseSegment(PSListController* page, const RowTitle& row, std::string_view segmentTitle) {
  auto cell =
      objc::ref_dynamic_cast<PSSegmentTableCell>(cellTitled(page, row, [](UITableViewCell* candidate) {
        return dynamic_cast<PSSegmentTableCell*>(candidate) != nullptr;
      }));
  if (!cell) return false;
  const auto titles = cell->segmentTitles();
  // When segments share a title, the first is chosen. The cell's own answer is passed back, and an
  // unknown title gives false.
  for (std::size_t i = 0; i < titles.size(); ++i)
    if (titles[i] == segmentTitle) return cell->chooseSegment(static_cast<NSInteger>(i));
  return false;
}

bool openListRow(PSListController* page, const RowTitle& row) {
  return tapCell(page,
                 cellTitled(page, row, [](UITableViewCell* candidate) { return isKind(candidate, "list"); }));
}

// Takes the option page that openListRow brought up, not the page holding the list row.
bool chooseListItem(PSListController* listPage, const RowTitle& row) {
  return tapCell(listPage, cellTitled(listPage, row,
                                      [](UITableViewCell* candidate) { return isKind(candidate, "item"); }));
}

bool tapColorRow(PSListController* page, const RowTitle& row) {
  return tapCell(
      page, cellTitled(page, row, [](UITableViewCell* candidate) { return swatchOf(candidate) != nullptr; }));
}

bool typeIntoRow(PSListController* page, const RowTitle& row, std::string_view typed) {
  Ref<uikit::UITextField> field = enabledControlTitled<uikit::UITextField>(page, row);
  if (!field) return false;
  field->simulateTyping(NSString::make(typed));
  return true;
}

bool finishEditing(PSListController* page) {
  return page && page->view()->endEditing(true);
}

}  // namespace drivers
