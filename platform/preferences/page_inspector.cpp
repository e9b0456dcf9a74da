/*
 * Turns a page's table cells into plain rows of text, and finds a cell by its title so that a
 * touch can be made on it. shownSections lays the table out and passes each cell to describeCell,
 * which asks the cell by selector for its row, title label, control and enabled state. renderPage
 * works on that result alone and never goes back to the page. The actions start from cellTitled,
 * which searches visibleSections and does not call layoutRows itself. Nothing is kept between
 * calls, so each action looks its cell up afresh.
 */
#include "platform/preferences/page_inspector.h"

#include <array>
#include <utility>

#include "platform/preferences/segment_cell.h"
#include "platform/preferences/table_cell.h"

namespace preferences {

namespace {

// Maps a row's cell type to the word printed for it. A type that is not listed here prints as
// "cell".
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
  // A PSLinkListCell that gets this far has values, so it reads as "list".
  for (const auto& [type, kind] : kKinds)
    if (type == row->cellType()) return kind;
  return "cell";
}

// Nil and empty text both come out as "", so callers cannot tell a missing label text from an
// empty one.
std::string text(const NSString* string) {
  return string ? string->utf8() : std::string();
}

// A page may hand the table a cell that has no `specifier` method, so the cell is asked before the
// message is sent. Such a cell gives nil, which kindOf reports as "cell".
Ref<PSSpecifier> rowOf(UITableViewCell* cell) {
  return objc::respondsToSelector(cell, msg::specifier) ? objc::send<Ref<PSSpecifier>>(cell, msg::specifier)
                                                        : nullptr;
}

// Both describeCell and cellTitled take the title from here, so a title that was printed is also
// one an action can find.
Ref<uikit::UILabel> titleLabelOf(UITableViewCell* cell) {
  return objc::respondsToSelector(cell, msg::titleLabel)
             ? objc::send<Ref<uikit::UILabel>>(cell, msg::titleLabel)
             : cell->textLabel();
}

Ref<uikit::UIControl> controlOf(UITableViewCell* cell) {
  return objc::respondsToSelector(cell, msg::control) ? objc::send<Ref<uikit::UIControl>>(cell, msg::control)
                                                      : nullptr;
}

// A cell with no `cellEnabled` method counts as enabled.
bool enabledOf(UITableViewCell* cell) {
  return !objc::respondsToSelector(cell, msg::cellEnabled) || objc::send<bool>(cell, msg::cellEnabled);
}

ShownRow describeCell(UITableViewCell* cell) {
  ShownRow shown;
  shown.kind = kindOf(rowOf(cell));
  Ref<uikit::UILabel> title = titleLabelOf(cell);
  shown.title = text(title ? title->text() : nullptr);
  shown.enabled = enabledOf(cell);
  shown.checked = cell->accessoryType() == uikit::UITableViewCellAccessoryCheckmark;
  Ref<uikit::UIControl> control = controlOf(cell);
  // The control's class decides how the value is read. A segment cell is recognised by the cell's
  // own class, and detail text is the last resort, so a control of another kind still falls
  // through to those two branches.
  if (auto* toggle = dynamic_cast<uikit::UISwitch*>(control.get())) {
    shown.value = toggle->isOn() ? "on" : "off";
  } else if (auto* slider = dynamic_cast<uikit::UISlider*>(control.get())) {
    // Two decimals are kept, so a position of 0.456 shows as "0.46".
    shown.value = NSString::format("%.2f", slider->value())->utf8();
  } else if (auto* field = dynamic_cast<uikit::UITextField*>(control.get())) {
    shown.value = text(field->text());
    shown.placeholder = text(field->placeholder());
  } else if (auto* segments = dynamic_cast<PSSegmentTableCell*>(cell)) {
    const auto titles = segments->segmentTitles();
    const NSInteger chosen = segments->selectedIndex();
    // The index is -1 when no segment matches the row's value; the shown value then stays empty.
    if (chosen >= 0 && static_cast<std::size_t>(chosen) < titles.size())
      shown.value = titles[static_cast<std::size_t>(chosen)];
  } else if (Ref<uikit::UILabel> detail = cell->detailTextLabel()) {
    shown.value = text(detail->text());
  }
  return shown;
}

// The first laid-out cell whose title is `title`, or nil.
Ref<UITableViewCell> cellTitled(PSListController* page, std::string_view title) {
  // A null page is accepted here, which lets the actions pass theirs on unchecked.
  Ref<UITableView> table = page ? page->table() : nullptr;
  if (!table) return nullptr;
  for (const uikit::TableSection& section : table->visibleSections())
    for (const Ref<UITableViewCell>& cell : section.cells) {
      Ref<uikit::UILabel> label = titleLabelOf(cell);
      // The match is exact, including case. When two rows share a title, the later one cannot be
      // reached by title.
      if (label && text(label->text()) == title) return cell;
    }
  return nullptr;
}

// Gives nil for a missing row, for a disabled one and for a control of another class. Asking for
// the switch of a slider row therefore fails just as an unknown title does.
template <class Control>
Ref<Control> enabledControlTitled(PSListController* page, std::string_view title) {
  Ref<UITableViewCell> cell = cellTitled(page, title);
  if (!cell || !enabledOf(cell)) return nullptr;
  return objc::ref_dynamic_cast<Control>(controlOf(cell));
}

}  // namespace

std::vector<ShownSection> shownSections(PSListController* page) {
  std::vector<ShownSection> result;
  Ref<UITableView> table = page ? page->table() : nullptr;
  if (!table) return result;
  // The layout runs before `_specifiers` is read below, so the ivar holds whatever rows the page
  // has once its cells have been made.
  const std::vector<uikit::TableSection> laidOut = table->layoutRows();
  // Every section starts at a group row, except rows shown before the page's first group. The rows
  // are read as shown, without asking the page for them again.
  auto rows =
      objc::ref_dynamic_cast<NSArray>(objc::object_getIvar(page, page->isa()->ivarNamed("_specifiers")));
  auto* first = rows && rows->count() ? static_cast<PSSpecifier*>(rows->objectAtIndex(0)) : nullptr;
  // Rows of switch, group, link give false for the first section and true for the second. With no
  // rows at all this is false as well.
  bool startsWithGroup = first && first->cellType() == PSGroupCell;
  for (const uikit::TableSection& section : laidOut) {
    ShownSection shown{text(section.header), text(section.footer), startsWithGroup, {}};
    // Only the first section can lack a group row, so the flag is true from the second one on.
    startsWithGroup = true;
    for (const Ref<UITableViewCell>& cell : section.cells) shown.rows.push_back(describeCell(cell));
    result.push_back(std::move(shown));
  }
  return result;
}

std::string renderPage(const std::vector<ShownSection>& sections) {
  std::string out;
  for (const ShownSection& section : sections) {
    // The group line is printed even when the header is empty, as `group ""`, so the break between
    // sections stays visible. An empty footer prints nothing.
    if (section.startsWithGroup) out += "group \"" + section.header + "\"\n";
    for (const ShownRow& row : section.rows) {
      // A disabled switch titled "Sound" that is off prints as `switch "Sound" = off (disabled)`.
      // A row with an empty value loses the " = " part, and the placeholder is not printed.
      out += row.kind + " \"" + row.title + "\"";
      if (!row.value.empty()) out += " = " + row.value;
      if (row.checked) out += " (chosen)";
      if (!row.enabled) out += " (disabled)";
      out += "\n";
    }
    if (!section.footer.empty()) out += "  footer \"" + section.footer + "\"\n";
  }
  return out;
}

bool tapRow(PSListController* page, std::string_view title) {
  Ref<UITableViewCell> cell = cellTitled(page, title);
  if (!cell) return false;
  // The page cannot be null here, because cellTitled found a cell in its table.
  Ref<UITableView> table = page->table();
  Ref<NSIndexPath> indexPath = table->indexPathForCell(cell);
  if (!indexPath) return false;
  table->simulateSelectRow(indexPath);
  // True means the tap was delivered to the table, not that the page did anything with it.
  return true;
}

bool setSwitch(PSListController* page, std::string_view title, bool on) {
  Ref<uikit::UISwitch> toggle = enabledControlTitled<uikit::UISwitch>(page, title);
  if (!toggle) return false;
  // A switch already in the wanted state is left alone, so no change is reported for it.
  if (toggle->isOn() != on) toggle->simulateToggle();
  // The state is read back after the toggle, so the answer tells what the switch shows now.
  return toggle->isOn() == on;
}

bool dragSlider(PSListController* page, std::string_view title, float value) {
  Ref<uikit::UISlider> slider = enabledControlTitled<uikit::UISlider>(page, title);
  if (!slider) return false;
  slider->simulateDrag(value);
  // The position is not read back, so true says only that the drag was made.
  return true;
}

bool chooseSegment(PSListController* page, std::string_view title, std::string_view segmentTitle) {
  // The enabled check is left to the cell, whose chooseSegmentImpl refuses when it is disabled.
  auto cell = objc::ref_dynamic_cast<PSSegmentTableCell>(cellTitled(page, title));
  if (!cell) return false;
  const auto titles = cell->segmentTitles();
  // The first segment with this title is taken, and its position is also the index of the row's
  // value.
  for (std::size_t i = 0; i < titles.size(); ++i)
    if (titles[i] == segmentTitle) return cell->chooseSegment(static_cast<NSInteger>(i));
  return false;
}

bool chooseListItem(PSListController* listPage, std::string_view title) {
  Ref<UITableViewCell> cell = cellTitled(listPage, title);
  // Link, button and other rows are refused here, so this never opens a page or runs a button's
  // action by mistake.
  if (!cell || kindOf(rowOf(cell)) != "item") return false;
  return tapRow(listPage, title);
}

bool typeIntoRow(PSListController* page, std::string_view title, std::string_view typed) {
  Ref<uikit::UITextField> field = enabledControlTitled<uikit::UITextField>(page, title);
  if (!field) return false;
  field->simulateTyping(NSString::make(typed));
  return true;
}

bool finishEditing(PSListController* page) {
  return page && page->view()->endEditing(true);
}

}  // namespace preferences
