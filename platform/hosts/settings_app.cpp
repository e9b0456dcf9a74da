#include "platform/hosts/settings_app.h"

#include <algorithm>
#include <filesystem>

#include "platform/device/process.h"
#include "platform/foundation/bundle.h"
#include "platform/foundation/property_list.h"

namespace hosts {

using foundation::NSArray;
using foundation::NSDictionary;
using foundation::NSMutableArray;
using foundation::NSString;
using objc::Ref;
using preferences::PSSpecifier;

namespace {

struct SettingsState {
  Ref<uikit::UINavigationController> navigation;
};

// An installed entry: the row's title and the bundle it opens.
struct Entry {
  std::string label;
  std::string bundlePath;
};

// Entries in file-name order. An entry names its bundle by name (a file name, never a path), which
// lives under /Library/PreferenceBundles.
std::vector<Entry> installedEntries() {
  std::vector<Entry> entries;
  auto folder = foundation::resolveDevicePath(kPreferenceEntriesFolder);
  std::error_code error;
  if (!folder || !std::filesystem::is_directory(*folder, error)) return entries;
  std::vector<std::filesystem::path> files;
  for (const auto& file : std::filesystem::directory_iterator(*folder, error))
    if (file.path().extension() == ".plist") files.push_back(file.path());
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    Ref<objc::Object> contents = foundation::readPropertyListFile(file);
    auto* plist = dynamic_cast<NSDictionary*>(contents.get());
    auto* entry = plist ? dynamic_cast<NSDictionary*>(plist->objectForKey("entry")) : nullptr;
    auto* bundle = entry ? dynamic_cast<NSString*>(entry->objectForKey("bundle")) : nullptr;
    auto* label = entry ? dynamic_cast<NSString*>(entry->objectForKey("label")) : nullptr;
    if (!bundle || bundle->utf8().empty() || bundle->utf8().find('/') != std::string::npos ||
        bundle->utf8().starts_with("."))
      continue;
    entries.push_back(
        {label ? label->utf8() : bundle->utf8(), "/Library/PreferenceBundles/" + bundle->utf8() + ".bundle"});
  }
  return entries;
}

}  // namespace

Ref<NSArray> PSUIPrefsListController::specifiersImpl() {
  if (_specifiers) return _specifiers;
  Ref<NSMutableArray> rows = NSMutableArray::make();
  rows->addObject(PSSpecifier::emptyGroupSpecifier());
  for (const Entry& entry : installedEntries()) {
    Ref<PSSpecifier> row = PSSpecifier::preferenceSpecifierNamed(
        NSString::make(entry.label), this, nullptr, nullptr, nullptr, preferences::PSLinkCell, nullptr);
    row->setProperty(NSString::make(entry.bundlePath), "bundlePath");
    rows->addObject(row);
  }
  _specifiers = rows->copy();
  return _specifiers;
}

bool PSUIPrefsListController::openEntry(std::string_view label) {
  for (const Entry& entry : installedEntries()) {
    if (entry.label != label) continue;
    device::Process* process = device::Process::current();
    if (!process || !process->loadBundle(entry.bundlePath)) return false;
    Ref<foundation::NSBundle> bundle = foundation::NSBundle::bundleWithPath(NSString::make(entry.bundlePath));
    objc::Class* principal = bundle ? bundle->principalClass() : nullptr;
    if (!principal || !principal->isSubclassOf(objc::classOf<uikit::UIViewController>())) return false;
    auto page = objc::ref_cast<uikit::UIViewController>(
        objc::send<Ref<objc::Object>>(principal->createInstance(), msg::init));
    // The page learns its entry as the row it was opened from, whose name is its title.
    if (objc::respondsToSelector(page, msg::setSpecifier)) {
      Ref<PSSpecifier> row = PSSpecifier::preferenceSpecifierNamed(
          NSString::make(entry.label), this, nullptr, nullptr, nullptr, preferences::PSLinkCell, nullptr);
      objc::send<void>(page, msg::setSpecifier, row);
    }
    showViewController(page, this);
    return true;
  }
  return false;
}

void PSUIPrefsListController::didSelectRowImpl(uikit::UITableView* table, uikit::NSIndexPath* indexPath) {
  Ref<PSSpecifier> row = specifierAtIndexPath(indexPath);
  if (row && row->property("bundlePath") && row->name()) {
    openEntry(row->name()->utf8());
    return;
  }
  objc::sendSuper<void>(objc::classOf<PSUIPrefsListController>(), this,
                        msg::tableView_didSelectRowAtIndexPath, table, indexPath);
}

objc::ClassDefinition PSUIPrefsListController::definition() {
  using objc::method;
  return {kClassName,
          "PSListController",
          &objc::makeInstance<PSUIPrefsListController>,
          {
              method<&PSUIPrefsListController::specifiersImpl>(msg::specifiers),
              method<&PSUIPrefsListController::didSelectRowImpl>(msg::tableView_didSelectRowAtIndexPath),
          },
          {}};
}

void setUpSettingsApp(device::Process& process) {
  process.runtime().addClass(PSUIPrefsListController::definition());
}

void settingsDidFinishLaunching(device::Process& process) {
  Ref<PSUIPrefsListController> root = uikit::UIViewController::makeOf<PSUIPrefsListController>();
  root->setTitle(NSString::make("Settings"));
  process.runtime().local<SettingsState>().navigation = uikit::UINavigationController::withRoot(root);
}

Ref<uikit::UINavigationController> settingsNavigation() {
  return objc::Runtime::current()->local<SettingsState>().navigation;
}

Ref<PSUIPrefsListController> settingsRootList() {
  Ref<uikit::UINavigationController> navigation = settingsNavigation();
  if (!navigation || navigation->viewControllers()->count() == 0) return nullptr;
  return objc::ref_dynamic_cast<PSUIPrefsListController>(
      Ref<objc::Object>(navigation->viewControllers()->objectAtIndex(0)));
}

}  // namespace hosts
