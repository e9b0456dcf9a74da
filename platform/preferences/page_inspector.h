// What a page shows and what a person does on it, for the command-line device and for tests. The
// rows are read from the page's table as it lays them out, so every cell comes from
// `tableView:cellForRowAtIndexPath:` through send, exactly as the platform shows it; the actions
// are a person's touches on those cells (a row tap goes through `tableView:didSelectRowAtIndexPath:`).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/preferences/list_controller.h"

namespace preferences {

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
};

struct ShownSection {
  std::string header;
  std::string footer;
  bool startsWithGroup = true;  // false only for rows shown before the page's first group
  std::vector<ShownRow> rows;
};

std::vector<ShownSection> shownSections(PSListController* page);
// One line per group, row and footer, as the command-line device prints a page: `group "TITLE"`,
// `KIND "TITLE" = VALUE` with ` (chosen)` / ` (disabled)`, and `  footer "TEXT"`.
std::string renderPage(const std::vector<ShownSection>& sections);

// Each action finds the first row titled `title` and answers false when there is none or its cell
// cannot take the action (a disabled cell changes nothing).
bool tapRow(PSListController* page, std::string_view title);
bool setSwitch(PSListController* page, std::string_view title, bool on);
bool dragSlider(PSListController* page, std::string_view title, float value);
bool chooseSegment(PSListController* page, std::string_view title, std::string_view segmentTitle);
// On a list page: taps the choice titled `title`.
bool chooseListItem(PSListController* listPage, std::string_view title);
// Focuses the edit row's field (raising the keyboard) and types `text` in place of its text. The
// value reaches the setter when editing ends (finishEditing, or the page's own Save).
bool typeIntoRow(PSListController* page, std::string_view title, std::string_view text);
// Ends editing in the page (`endEditing:` on its view); false when nothing was being edited.
bool finishEditing(PSListController* page);

}  // namespace preferences
