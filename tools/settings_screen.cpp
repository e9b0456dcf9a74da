#include "tools/settings_screen.h"

#include "platform/hosts/settings_app.h"
#include "platform/preferences/page_inspector.h"
#include "platform/uikit/collection_inspector.h"

namespace device_tool {

using objc::Ref;

namespace {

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

Ref<uikit::UICollectionView> topSettingsGrid() {
  Ref<uikit::UINavigationController> navigation = hosts::settingsNavigation();
  Ref<uikit::UIViewController> top = navigation ? navigation->topViewController() : nullptr;
  return top ? uikit::findCollectionView(top->view()) : nullptr;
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
    out << preferences::renderPage(preferences::shownSections(page));
  } else if (Ref<uikit::UICollectionView> grid = topSettingsGrid()) {
    Ref<foundation::NSString> title = hosts::settingsNavigation()->topViewController()->title();
    out << (title ? title->utf8() : "") << "\n";
    for (const std::string& item : uikit::shownItemTexts(grid)) out << "tile \"" << item << "\"\n";
  }
  if (Ref<uikit::UIAlertController> alert = shownSettingsAlert()) {
    out << "alert \"" << (alert->title() ? alert->title()->utf8() : "") << "\"\n";
    out << "message \"" << (alert->message() ? alert->message()->utf8() : "") << "\"\n";
    for (const Ref<uikit::UIAlertAction>& action : alert->actions())
      out << "action \"" << (action->title() ? action->title()->utf8() : "") << "\"\n";
  }
}

}  // namespace device_tool
