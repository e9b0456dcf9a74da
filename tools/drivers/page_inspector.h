// What a page shows and what a person does on it, for the command-line device and for tests. The
// rows are read from the page's table as it last laid them out (a reload lays them out anew), so
// every cell comes from `tableView:cellForRowAtIndexPath:` through send, and a value shows only
// once its cell is made or refreshed, exactly as the platform shows it; the actions
// are a person's touches on those cells (a row tap goes through `tableView:didSelectRowAtIndexPath:`).
// A driver, not part of the list framework.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/preferences/list_controller.h"

namespace drivers {

using preferences::PSListController;

struct ShownRow {
  // "switch", "slider", "link", "list", "static", "text" (an edit row), "segment", "button",
  // "item" (a list page's choice), or "cell" for a cell without a row.
  std::string kind;
  std::string title;
  // The value as the cell shows it: "on"/"off", the slider's number, the field's text, the chosen
  // segment or list title, or the detail text.
  std::string value;
  std::string placeholder;  // edit rows: the text shown while the field is empty
  bool enabled = true;
  bool checked = false;  // a list page's marked choice
  std::string badge;     // the number a badged cell shows, or empty while it shows none
};

struct ShownSection {
  std::string header;
  std::string footer;
  bool startsWithGroup = true;  // false only for rows shown before the page's first group
  std::vector<ShownRow> rows;
};

// A row named in an action: its title and, among the rows of that title that the action can act
// on, which one in display order (from 1).
struct RowTitle {
  RowTitle(std::string_view title, int occurrence = 1) : title(title), occurrence(occurrence) {}
  RowTitle(const char* title) : RowTitle(std::string_view(title)) {}
  RowTitle(const std::string& title) : RowTitle(std::string_view(title)) {}
  std::string title;
  int occurrence;
};

std::vector<ShownSection> shownSections(PSListController* page);
// One line per group, row and footer, as the command-line device prints a page: `group "TITLE"`,
// `KIND "TITLE" = VALUE` with ` (chosen)` / ` (disabled)` / ` badge=N`, and `  footer "TEXT"`.
std::string renderPage(const std::vector<ShownSection>& sections);

// The title of a row of the page that differs from `title` only by blanks around it (the first in
// display order), or empty when there is none: a row is named by its title exactly, and this is
// how a message points at the row meant.
std::string titleShownWithOtherBlanks(PSListController* page, std::string_view title);

// Each action finds the row named by `row` among the rows of the kind it acts on, and answers false
// when there is none or its cell cannot take the action (a disabled cell changes nothing).
bool tapRow(PSListController* page, const RowTitle& row);
bool setSwitch(PSListController* page, const RowTitle& row, bool on);
bool dragSlider(PSListController* page, const RowTitle& row, float value);
// Taps the button a slider row carries over its right end (an exact-value entry), if it has one.
bool tapSliderButton(PSListController* page, const RowTitle& row);
// One press on a stepper row's "+" (`up`) or "−"; a press at the end of the range changes nothing
// and still answers true.
bool pressStepper(PSListController* page, const RowTitle& row, bool up);
bool chooseSegment(PSListController* page, const RowTitle& row, std::string_view segmentTitle);
// Opens the list row's option page (a tap); the caller then chooses on the page shown.
bool openListRow(PSListController* page, const RowTitle& row);
// On a list page: taps the choice titled `title`.
bool chooseListItem(PSListController* listPage, const RowTitle& row);
// Taps a colour row (a button row showing a swatch).
bool tapColorRow(PSListController* page, const RowTitle& row);
// Focuses the edit row's field (raising the keyboard) and types `text` in place of its text. The
// value reaches the setter when editing ends (finishEditing, or the page's own Save).
bool typeIntoRow(PSListController* page, const RowTitle& row, std::string_view text);
// Ends editing in the page (`endEditing:` on its view); false when nothing was being edited.
bool finishEditing(PSListController* page);

}  // namespace drivers
