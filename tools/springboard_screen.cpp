/*
 * Prints the home screen's icons and windows as text, and taps, switches and goes back in a window
 * for the steps that act on it. Printing and acting both go from the window to its top page and
 * then to a table or, failing that, a grid, so a step finds rows in the same list that was
 * printed. Rows are gathered afresh on each call. Frames and transforms come from the latest
 * animation at the current dispatch time where there is one, so output during an animation depends
 * on when it is asked for.
 */
#include "tools/springboard_screen.h"

#include <cstdio>
#include <vector>

#include "platform/dispatch/dispatch.h"
#include "platform/hosts/springboard_app.h"
#include "platform/uikit/uikit.h"
#include "tools/drivers/collection_inspector.h"
#include "tools/drivers/escaped_text.h"

namespace device_tool {

namespace {

using objc::Ref;

// Numbers as a person reads them: no trailing zeros (46.875, 128, 0.5).
std::string number(double value) {
  char text[48];
  // Four decimals are written, then the zeros are cut: 46.875 gives "46.8750" and then "46.875";
  // 128 gives "128.0000", "128." and then "128". The point stops the cut, so the zeros of 100
  // itself stay. A tiny negative such as -0.00001 ends as "-0" and is shown as "0".
  std::snprintf(text, sizeof text, "%.4f", value);
  std::string shown = text;
  shown.erase(shown.find_last_not_of('0') + 1);
  if (shown.back() == '.') shown.pop_back();
  return shown == "-0" ? "0" : shown;
}

std::int64_t now() {
  return dispatch::dispatch_time(dispatch::DISPATCH_TIME_NOW, 0);
}

// A property of a view as on screen now: the running animation's value, else the model's.
std::vector<double> presented(const uikit::UIView* view, const char* property, std::vector<double> model) {
  // The caller's `model` has to list its numbers in the order an animation's value does, because
  // the result is indexed without knowing which of the two it came from.
  const uikit::AnimationRecord* animation = view->lastAnimation(property);
  return animation ? animation->valueAt(now()) : model;
}

std::vector<double> presentedFrame(uikit::UIView* view) {
  const coregraphics::CGRect frame = view->frame();
  // The order x, y, width, height is the one frameText() indexes; it needs all four numbers.
  return presented(view, "frame", {frame.origin.x, frame.origin.y, frame.size.width, frame.size.height});
}

std::string frameText(const std::vector<double>& frame) {
  return "x=" + number(frame[0]) + " y=" + number(frame[1]) + " w=" + number(frame[2]) +
         " h=" + number(frame[3]);
}

std::string text(const Ref<foundation::NSString>& value) {
  return value ? value->utf8() : "";
}

// The page on top of the window's navigation stack, its view loaded as a shown page's is.
Ref<uikit::UIViewController> windowPage(uikit::UIWindow* window) {
  Ref<uikit::UIViewController> page = window->rootViewController();
  if (auto navigation = objc::ref_dynamic_cast<uikit::UINavigationController>(page))
    page = navigation->topViewController();
  // Called for its effect only: as in UIKit, asking for the view loads it, which can fill in the
  // title, bar buttons and subviews read afterwards.
  if (page) page->view();
  return page;
}

// Searches depth first and answers the first table met, the view itself included. `view` must not
// be null.
Ref<uikit::UITableView> findTable(const Ref<uikit::UIView>& view) {
  if (auto table = objc::ref_dynamic_cast<uikit::UITableView>(view)) return table;
  for (const Ref<uikit::UIView>& subview : view->subviews())
    if (Ref<uikit::UITableView> table = findTable(subview)) return table;
  return nullptr;
}

Ref<uikit::UITableView> pageTable(uikit::UIWindow* window) {
  Ref<uikit::UIViewController> page = windowPage(window);
  return page ? findTable(page->view()) : nullptr;
}

Ref<uikit::UICollectionView> pageGrid(uikit::UIWindow* window) {
  Ref<uikit::UIViewController> page = windowPage(window);
  return page ? drivers::findCollectionView(page->view()) : nullptr;
}

// The page's rows by section, in display order.
struct ShownRow {
  std::string title;
  Ref<uikit::UITableViewCell> cell;
  Ref<uikit::NSIndexPath> indexPath;
};
// Each visible section gets an entry, even one without rows, so an index here is also the index in
// visibleSections() and in the index paths built below.
std::vector<std::vector<ShownRow>> pageRows(uikit::UITableView* table) {
  std::vector<std::vector<ShownRow>> rows;
  const std::vector<uikit::TableSection> sections = table->visibleSections();
  for (std::size_t section = 0; section < sections.size(); ++section) {
    rows.emplace_back();
    for (std::size_t row = 0; row < sections[section].cells.size(); ++row) {
      const Ref<uikit::UITableViewCell>& cell = sections[section].cells[row];
      rows.back().push_back(
          {text(cell->textLabel()->text()), cell,
           uikit::NSIndexPath::indexPathForRow(static_cast<foundation::NSInteger>(row),
                                               static_cast<foundation::NSInteger>(section))});
    }
  }
  return rows;
}

// Null when the accessory is missing or is not a switch, which is how callers tell a switch row
// from the others.
Ref<uikit::UISwitch> switchOf(const ShownRow& row) {
  return objc::ref_dynamic_cast<uikit::UISwitch>(row.cell->accessoryView());
}

// The `row.occurrence`-th row titled `row.title` among those `accepts` takes, or null.
template <class F>
const ShownRow* findRow(const std::vector<std::vector<ShownRow>>& rows, const drivers::RowTitle& row,
                        F&& accepts) {
  // Only rows that pass both the title and `accepts` are counted, through all sections and from 1.
  // If a plain row and then a switch row share a title, occurrence 1 is the switch row when
  // `accepts` wants switches. Occurrence 0 matches nothing.
  int seen = 0;
  for (const std::vector<ShownRow>& section : rows)
    for (const ShownRow& shown : section)
      if (shown.title == row.title && accepts(shown) && ++seen == row.occurrence) return &shown;
  return nullptr;
}

// One line per row: a switch row as `qe-switch`, a row that opens a page as `link`.
void printRow(const ShownRow& row, std::ostream& out) {
  const std::string title = drivers::quotedText(row.title);
  if (Ref<uikit::UISwitch> toggle = switchOf(row))
    out << "qe-switch " << title << " = " << (toggle->isOn() ? "on" : "off") << "\n";
  else if (row.cell->accessoryType() == uikit::UITableViewCellAccessoryDisclosureIndicator)
    out << "link " << title << "\n";
  else
    out << "cell " << title << "\n";
}

void printWindow(uikit::UIWindow* window, std::ostream& out) {
  // A hidden window gets this one line, without frame or page; its alpha is the one presented now.
  if (window->isHidden()) {
    out << "window hidden alpha=" << number(window->presentedAlphaAt(now())) << "\n";
    return;
  }
  out << "window " << frameText(presentedFrame(window)) << " visible\n";
  Ref<uikit::UIViewController> page = windowPage(window);
  if (!page) return;
  // Pending layout is done before the rows and tile sizes are read, so they match the window's
  // present state.
  window->layoutIfNeeded();
  out << "title " << drivers::quotedText(text(page->title())) << "\n";
  Ref<uikit::UINavigationItem> item = page->navigationItem();
  for (Ref<uikit::UIBarButtonItem> button : {item->leftBarButtonItem(), item->rightBarButtonItem()})
    if (button) out << "button " << drivers::quotedText(text(button->title())) << "\n";
  if (Ref<uikit::UITableView> table = pageTable(window)) {
    const std::vector<uikit::TableSection> sections = table->visibleSections();
    const std::vector<std::vector<ShownRow>> rows = pageRows(table);
    // Header and rows share the index because pageRows() makes one entry per visible section.
    for (std::size_t section = 0; section < rows.size(); ++section) {
      out << "group " << drivers::quotedText(text(sections[section].header)) << "\n";
      for (const ShownRow& row : rows[section]) printRow(row, out);
    }
  } else if (Ref<uikit::UICollectionView> grid = pageGrid(window)) {
    for (const drivers::ShownItem& tile : drivers::shownItems(grid))
      out << "tile " << drivers::quotedText(tile.text) << " w=" << number(tile.frame.size.width)
          << " h=" << number(tile.frame.size.height) << (tile.image ? " image" : "") << "\n";
  }
}

}  // namespace

void printSpringBoardScreen(std::ostream& out) {
  for (const hosts::IconReadout& icon : hosts::homeScreenReadout()) {
    out << "icon " << drivers::quotedText(icon.name) << (icon.folder ? " folder" : "")
        << (icon.dock ? " dock" : "") << (icon.extraBox ? " box" : " nobox")
        << " label=" << number(icon.labelAlpha) << "\n";
  }
  for (const Ref<uikit::UIWindow>& window : uikit::UIWindow::processWindows()) printWindow(window.get(), out);
}

bool printIconBox(const std::string& icon, std::ostream& out) {
  const Ref<hosts::SBIconView> view = hosts::springBoardIconView(icon);
  if (!view) return false;
  const Ref<hosts::SBCloseBoxView> box = hosts::extraBox(view.get());
  // An icon without a box is still a success; false is kept for an icon that is not found.
  if (!box) {
    out << "nobox\n";
    return true;
  }
  const coregraphics::CGAffineTransform transform = box->transform();
  const std::vector<double> shown =
      presented(box.get(), "transform",
                {transform.a, transform.b, transform.c, transform.d, transform.tx, transform.ty});
  // The first transform entry is `a`, the horizontal scale as long as the box is not rotated.
  out << "box " << frameText(presentedFrame(box.get())) << " scale=" << number(shown[0]) << "\n";
  return true;
}

Ref<uikit::UIWindow> frontWindow() {
  // The first unhidden window in processWindows() order is taken; null when all are hidden.
  for (const Ref<uikit::UIWindow>& window : uikit::UIWindow::processWindows())
    if (!window->isHidden()) return window;
  return nullptr;
}

bool tapInWindow(uikit::UIWindow* window, const drivers::RowTitle& row) {
  if (Ref<uikit::UITableView> table = pageTable(window)) {
    // Held in a local because findRow() answers a pointer into it, which must stay valid until the
    // row is selected.
    const std::vector<std::vector<ShownRow>> rows = pageRows(table);
    const ShownRow* shown = findRow(rows, row, [](const ShownRow&) { return true; });
    if (shown) table->simulateSelectRow(shown->indexPath.get());
    return shown != nullptr;
  }
  Ref<uikit::UICollectionView> grid = pageGrid(window);
  // Tiles have no row numbers, so anything but occurrence 1 is refused before a tap. A window with
  // a table never gets here, even when the title was not found in it.
  return grid && row.occurrence == 1 && drivers::tapItemShowing(grid, row.title);
}

bool setWindowSwitch(uikit::UIWindow* window, const drivers::RowTitle& row, bool on) {
  Ref<uikit::UITableView> table = pageTable(window);
  if (!table) return false;
  const std::vector<std::vector<ShownRow>> rows = pageRows(table);
  // Disabled switches are passed over and not counted, so a row number here counts enabled switch
  // rows only.
  const ShownRow* shown = findRow(rows, row, [](const ShownRow& candidate) {
    Ref<uikit::UISwitch> toggle = switchOf(candidate);
    return toggle && toggle->isEnabled();
  });
  if (!shown) return false;
  Ref<uikit::UISwitch> toggle = switchOf(*shown);
  // Toggled only when the state differs, so asking for the present state changes nothing. The
  // state is read again afterwards: a switch that did not stay as asked answers false.
  if (toggle->isOn() != on) toggle->simulateToggle();
  return toggle->isOn() == on;
}

bool goBackInWindow(uikit::UIWindow* window) {
  auto navigation = objc::ref_dynamic_cast<uikit::UINavigationController>(window->rootViewController());
  // At depth 1 only the root page is left and there is nothing to go back to.
  if (!navigation || navigation->depth() < 2) return false;
  navigation->popViewControllerAnimated(true);
  return true;
}

bool pressWindowBarButton(uikit::UIWindow* window, const std::string& title) {
  Ref<uikit::UIViewController> page = windowPage(window);
  if (!page) return false;
  Ref<uikit::UINavigationItem> item = page->navigationItem();
  // The right button is tried first, so it gets the press when both have the same title.
  for (Ref<uikit::UIBarButtonItem> button : {item->rightBarButtonItem(), item->leftBarButtonItem()})
    if (button && text(button->title()) == title) return button->press();
  return false;
}

}  // namespace device_tool
