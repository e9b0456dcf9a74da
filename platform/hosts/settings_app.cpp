/*
 * Builds the Settings root list and opens the pages behind its rows. Launch wraps the root
 * controller in a navigation stack kept in the runtime's local storage, then asks for the rows.
 * These come from fixed links, from property lists on the device, and from a later main-queue
 * completion that triggers a second build. A tapped entry row and a lookup by bundle name both end
 * in openBundle, which loads the bundle, creates its principal class and pushes the page. The
 * classes must be registered before launch.
 */
#include "platform/hosts/settings_app.h"

#include <algorithm>
#include <filesystem>

#include "platform/device/process.h"
#include "platform/dispatch/dispatch.h"
#include "platform/foundation/bundle.h"
#include "platform/foundation/filesystem.h"
#include "platform/foundation/property_list.h"
#include "platform/hosts/settings_classes.h"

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

// The other app whose settings the root list shows once they are loaded.
constexpr const char* kThirdPartyApp = "Example App";

// An installed entry: the row's title and the bundle it opens.
struct Entry {
  std::string label;
  std::string bundlePath;
};

// Where the bundle an entry names lives.
std::string bundlePathOf(std::string_view bundleName) {
  // Also serves as the key that openEntryOfBundle compares, so both sides must build the path
  // here. "Sample" gives "/Library/PreferenceBundles/Sample.bundle".
  return "/Library/PreferenceBundles/" + std::string(bundleName) + ".bundle";
}

// Entries in file-name order. An entry names its bundle by name (a file name, never a path), which
// lives under /Library/PreferenceBundles.
std::vector<Entry> installedEntries() {
  std::vector<Entry> entries;
  std::vector<std::string> files;
  for (const std::string& name : foundation::listDeviceFolder(kPreferenceEntriesFolder))
    if (std::filesystem::path(name).extension() == ".plist") files.push_back(name);
  // Sorting makes the row order independent of the folder listing. The comparison is by character
  // code, so "B.plist" comes before "a.plist".
  std::sort(files.begin(), files.end());
  for (const std::string& file : files) {
    Ref<objc::Object> contents =
        foundation::readDevicePropertyListFile(std::string(kPreferenceEntriesFolder) + "/" + file);
    // Each cast gives null for a missing value or a wrong type, and the null carries through to
    // the check below. These are plain pointers into the list, so `contents` has to stay alive
    // until the strings are copied.
    auto* plist = dynamic_cast<NSDictionary*>(contents.get());
    auto* entry = plist ? dynamic_cast<NSDictionary*>(plist->objectForKey("entry")) : nullptr;
    auto* bundle = entry ? dynamic_cast<NSString*>(entry->objectForKey("bundle")) : nullptr;
    auto* label = entry ? dynamic_cast<NSString*>(entry->objectForKey("label")) : nullptr;
    // Drops only this file and goes on with the rest. The slash and leading-dot tests keep the
    // path directly inside the bundle folder: "../Other" and ".hidden" are both refused. The null
    // test must come first, as the others dereference the pointer.
    if (!bundle || bundle->utf8().empty() || bundle->utf8().find('/') != std::string::npos ||
        bundle->utf8().starts_with("."))
      continue;
    // An entry without a label shows its bundle name instead.
    entries.push_back({label ? label->utf8() : bundle->utf8(), bundlePathOf(bundle->utf8())});
  }
  return entries;
}

// A row of the root list that opens a page of the app's own.
Ref<PSSpecifier> ownLink(const char* title, objc::Object* target, objc::Class* detail) {
  // Sets no bundle path on the row, so a tap on it goes to the superclass's handling in
  // didSelectRowImpl.
  return PSSpecifier::preferenceSpecifierNamed(NSString::make(title), target, nullptr, nullptr, detail,
                                               preferences::PSLinkCell, nullptr);
}

// Written when the rows are built and read back in cellForRowImpl, so both must use the same key.
constexpr const char* kBadgeProperty = "badge";

}  // namespace

// Returns the cached list if there is one, so newly installed entries and third-party rows appear
// only when the list is built afresh.
Ref<NSArray> PSUIPrefsListController::specifiersImpl() {
  if (_specifiers) return _specifiers;
  Ref<NSMutableArray> rows = NSMutableArray::make();
  rows->addObject(PSSpecifier::emptyGroupSpecifier());
  Ref<PSSpecifier> general = ownLink("General", this, nullptr);
  // The badge needs a cell class that answers badgeWithInteger:, since cellForRowImpl skips cells
  // that don't.
  general->setProperty(objc::classOf<PSBadgedTableCell>(), preferences::property::kCellClass);
  general->setProperty(foundation::NSNumber::numberWithInteger(1), kBadgeProperty);
  rows->addObject(general);
  rows->addObject(ownLink("Passcode", this, objc::classOf<PSPasscodeController>()));
  rows->addObject(PSSpecifier::emptyGroupSpecifier());
  for (const Entry& entry : installedEntries()) {
    Ref<PSSpecifier> row = PSSpecifier::preferenceSpecifierNamed(
        NSString::make(entry.label), this, nullptr, nullptr, nullptr, preferences::PSLinkCell, nullptr);
    // This property is what makes a tap open the row's own bundle, whatever its title.
    row->setProperty(NSString::make(entry.bundlePath), preferences::property::kBundlePath);
    rows->addObject(row);
  }
  // There are three cases: rows loaded, so the group is added; nothing asked yet, so the request
  // goes out; and request pending, when the list is built without the group.
  if (thirdPartyRows_) {
    rows->addObject(PSSpecifier::groupSpecifierWithName(NSString::make("Apps")));
    rows->addObjectsFromArray(thirdPartyRows_);
  } else if (!thirdPartyRequested_) {
    // Set before sending, so a rebuild while the answer is pending doesn't ask again. Nothing here
    // resets it, so each controller asks once.
    thirdPartyRequested_ = true;
    // The completion may run after the controller is gone. A weak reference lets it notice that
    // and return, and the lock keeps the controller alive while its rows are stored and reloaded.
    objc::Weak<PSUIPrefsListController> weakSelf(this);
    objc::send(this, msg::_loadThirdPartySpecifiersWithCompletion,
               uikit::CompletionBlock([weakSelf, loaded = ownLink(kThirdPartyApp, this, nullptr)] {
                 Ref<PSUIPrefsListController> self = weakSelf.lock();
                 if (!self) return;
                 self->thirdPartyRows_ = NSArray::make({loaded});
                 self->reloadSpecifiers();
               }));
  }
  _specifiers = rows->copy();
  return _specifiers;
}

void PSUIPrefsListController::loadThirdPartySpecifiersImpl(uikit::CompletionBlock completion) {
  // Queued rather than called directly, because specifiersImpl sends this message in the middle of
  // a build. Run at once, the completion would reload first, and the outer build would then store
  // its list without the Apps group over the new one. An empty completion is dropped.
  if (completion) dispatch::dispatch_async(dispatch::dispatch_get_main_queue(), std::move(completion));
}

Ref<uikit::UITableViewCell> PSUIPrefsListController::cellForRowImpl(uikit::UITableView* table,
                                                                    uikit::NSIndexPath* indexPath) {
  // Names this class so that the lookup starts at its superclass; an ordinary send would come
  // straight back to this method.
  Ref<uikit::UITableViewCell> cell = objc::sendSuper<Ref<uikit::UITableViewCell>>(
      objc::classOf<PSUIPrefsListController>(), this, msg::tableView_cellForRowAtIndexPath, table, indexPath);
  Ref<PSSpecifier> row = specifierAtIndexPath(indexPath);
  // Rows without the property keep the superclass's cell as it is. The General row carries 1, so
  // its cell is sent badgeWithInteger: with 1.
  if (Object* badge = row ? row->property(kBadgeProperty) : nullptr)
    if (objc::respondsToSelector(cell, msg::badgeWithInteger))
      objc::send(cell, msg::badgeWithInteger, foundation::integerValue(badge));
  return cell;
}

// Reads the entries anew on each call, and the first match in file-name order wins. A name
// containing a slash matches nothing, since such entries are dropped when read.
bool PSUIPrefsListController::openEntryOfBundle(std::string_view bundleName) {
  const std::string bundlePath = bundlePathOf(bundleName);
  for (const Entry& entry : installedEntries())
    if (entry.bundlePath == bundlePath) return openBundle(entry.bundlePath, entry.label);
  return false;
}

bool PSUIPrefsListController::openBundle(const std::string& bundlePath, const std::string& title) {
  device::Process* process = device::Process::current();
  // The bundle has to be loaded before its principal class is asked for. Each failed check returns
  // before anything is pushed, leaving the navigation stack as it was.
  if (!process || !process->loadBundle(bundlePath)) return false;
  Ref<foundation::NSBundle> bundle = foundation::NSBundle::bundleWithPath(NSString::make(bundlePath));
  objc::Class* principal = bundle ? bundle->principalClass() : nullptr;
  // The cast and the push below rely on the class being a view controller, so another kind of
  // class is turned away before an instance is made.
  if (!principal || !principal->isSubclassOf(objc::classOf<uikit::UIViewController>())) return false;
  auto page = objc::ref_cast<uikit::UIViewController>(
      objc::send<Ref<objc::Object>>(principal->createInstance(), msg::init));
  // The page learns its entry as the row it was opened from, whose name is its title.
  if (objc::respondsToSelector(page, msg::setSpecifier)) {
    Ref<PSSpecifier> row = PSSpecifier::preferenceSpecifierNamed(
        NSString::make(title), this, nullptr, nullptr, nullptr, preferences::PSLinkCell, nullptr);
    // Sent before the page is shown, so that it already knows its row when it is presented.
    objc::send<void>(page, msg::setSpecifier, row);
  }
  showViewController(page, this);
  return true;
}

void PSUIPrefsListController::didSelectRowImpl(uikit::UITableView* table, uikit::NSIndexPath* indexPath) {
  // An entry row opens the bundle it carries: another entry may bear the same title.
  Ref<PSSpecifier> row = specifierAtIndexPath(indexPath);
  // Null for a row without a bundle path and for a value that isn't a string; both fall through to
  // the superclass.
  auto* bundlePath =
      row ? dynamic_cast<NSString*>(row->property(preferences::property::kBundlePath)) : nullptr;
  if (bundlePath) {
    // A row without a name passes an empty title. The superclass's handling is skipped for bundle
    // rows, even when the bundle can't be opened.
    openBundle(bundlePath->utf8(), row->name() ? row->name()->utf8() : std::string());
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
              method<&PSUIPrefsListController::cellForRowImpl>(msg::tableView_cellForRowAtIndexPath),
              method<&PSUIPrefsListController::loadThirdPartySpecifiersImpl>(
                  msg::_loadThirdPartySpecifiersWithCompletion),
          },
          {}};
}

// The root list's superclass isn't in this set, so the list framework's classes must be registered
// first.
void setUpSettingsApp(device::Process& process) {
  process.runtime().addClasses({PSBadgedTableCell::definition(), PSPasscodeField::definition(),
                                PSPasscodeController::definition(), PSUIPrefsListController::definition()});
}

void settingsDidFinishLaunching(device::Process& process) {
  Ref<PSUIPrefsListController> root = uikit::UIViewController::makeOf<PSUIPrefsListController>();
  root->setTitle(NSString::make("Settings"));
  // Stored before the rows are built, so settingsNavigation already answers while specifiers runs.
  // That first build also sends the request for third-party rows.
  process.runtime().local<SettingsState>().navigation = uikit::UINavigationController::withRoot(root);
  root->specifiers();  // the app builds its root list as it starts
}

Ref<uikit::UINavigationController> settingsNavigation() {
  return objc::Runtime::current()->local<SettingsState>().navigation;
}

// Index 0 is the bottom of the stack, so the root list is found even with pages pushed above it.
// Gives null before launch, for an empty stack, or when the bottom controller is of another class.
Ref<PSUIPrefsListController> settingsRootList() {
  Ref<uikit::UINavigationController> navigation = settingsNavigation();
  if (!navigation || navigation->viewControllers()->count() == 0) return nullptr;
  return objc::ref_dynamic_cast<PSUIPrefsListController>(
      Ref<objc::Object>(navigation->viewControllers()->objectAtIndex(0)));
}

}  // namespace hosts
