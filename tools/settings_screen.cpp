#include "tools/settings_screen.h"

#include <map>

#include "platform/hosts/settings_app.h"
#include "platform/preferences/page_inspector.h"

namespace device_tool {

using objc::Ref;

namespace {

// The scenario language's names for what a row is.
std::string kindName(const std::string& inspected) {
  static const std::map<std::string, std::string> kNames = {
      {"edit", "text"},
      {"text", "static"},
      {"item", "item"},
      {"cell", "static"},
  };
  auto it = kNames.find(inspected);
  return it == kNames.end() ? inspected : it->second;
}

std::string pageTitle(preferences::PSListController* page) {
  if (Ref<foundation::NSString> title = page->title()) return title->utf8();
  if (Ref<preferences::PSSpecifier> row = page->specifier())
    if (Ref<foundation::NSString> name = row->name()) return name->utf8();
  return "";
}

}  // namespace

Ref<preferences::PSListController> topSettingsPage() {
  Ref<uikit::UINavigationController> navigation = hosts::settingsNavigation();
  return navigation ? objc::ref_dynamic_cast<preferences::PSListController>(navigation->topViewController())
                    : nullptr;
}

Ref<uikit::UIAlertController> shownSettingsAlert() {
  Ref<uikit::UINavigationController> navigation = hosts::settingsNavigation();
  if (!navigation) return nullptr;
  for (Ref<uikit::UIViewController> presenter :
       {Ref<uikit::UIViewController>(navigation), navigation->topViewController()}) {
    if (!presenter) continue;
    if (auto alert = objc::ref_dynamic_cast<uikit::UIAlertController>(presenter->presentedViewController()))
      return alert;
  }
  return nullptr;
}

void printSettingsScreen(std::ostream& out) {
  Ref<preferences::PSListController> page = topSettingsPage();
  if (page) {
    out << pageTitle(page) << "\n";
    // Every section starts at a group row, except rows shown before the page's first group.
    Ref<foundation::NSArray> rows = page->specifiers();
    auto* first =
        rows && rows->count() ? static_cast<preferences::PSSpecifier*>(rows->objectAtIndex(0)) : nullptr;
    bool startsWithGroup = first && first->cellType() == preferences::PSGroupCell;
    for (const preferences::ShownSection& section : preferences::shownSections(page)) {
      if (startsWithGroup) out << "group \"" << section.header << "\"\n";
      startsWithGroup = true;
      for (const preferences::ShownRow& row : section.rows) {
        out << kindName(row.kind) << " \"" << row.title << "\"";
        if (!row.value.empty()) out << " = " << row.value;
        if (row.checked) out << " (chosen)";
        if (!row.enabled) out << " (disabled)";
        out << "\n";
      }
      if (!section.footer.empty()) out << "  footer \"" << section.footer << "\"\n";
    }
  }
  if (Ref<uikit::UIAlertController> alert = shownSettingsAlert()) {
    out << "alert \"" << (alert->title() ? alert->title()->utf8() : "") << "\"\n";
    out << "message \"" << (alert->message() ? alert->message()->utf8() : "") << "\"\n";
    for (const Ref<uikit::UIAlertAction>& action : alert->actions())
      out << "action \"" << (action->title() ? action->title()->utf8() : "") << "\"\n";
  }
}

}  // namespace device_tool
