// The Settings app as a device runs it: a navigation stack whose root list shows the app's own rows
// ("General", badged with one pending update, and "Passcode"), the installed plug-in entries (the
// property lists under /Library/PreferenceLoader/Preferences), and the "Apps" group of other apps'
// settings once `_loadThirdPartySpecifiersWithCompletion:` has run its completion. Opening an entry
// loads its bundle and pushes a new instance of the bundle's principal class; a tapped entry row
// opens the bundle it carries, so two entries with one title each open their own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/hosts/messages.h"
#include "platform/preferences/list_controller.h"
#include "platform/uikit/navigation_controller.h"

namespace device {
class Process;
}

namespace hosts {

inline constexpr const char* kPreferenceEntriesFolder = "/Library/PreferenceLoader/Preferences";

// The Settings app's root list.
class PSUIPrefsListController : public preferences::PSListController {
 public:
  static constexpr const char* kClassName = "PSUIPrefsListController";
  static objc::ClassDefinition definition();

  // Opens the first installed entry that names the bundle `bundleName` (as entries name it: "Velumo"
  // for /Library/PreferenceBundles/Velumo.bundle), whatever its title, which other entries may share:
  // loads the bundle and pushes its principal class. False when no entry names the bundle or the
  // bundle or its principal class is missing.
  bool openEntryOfBundle(std::string_view bundleName);

 protected:
  objc::Ref<foundation::NSArray> specifiersImpl();
  void didSelectRowImpl(uikit::UITableView* table, uikit::NSIndexPath* indexPath);
  objc::Ref<uikit::UITableViewCell> cellForRowImpl(uikit::UITableView* table, uikit::NSIndexPath* indexPath);
  // Answers other apps' rows to `completion`, on the main queue's next turn.
  void loadThirdPartySpecifiersImpl(uikit::CompletionBlock completion);

 private:
  // Loads the bundle at a device path and pushes its principal class, whose page learns `title` as
  // the name of the row it was opened from.
  bool openBundle(const std::string& bundlePath, const std::string& title);

  objc::Ref<foundation::NSArray> thirdPartyRows_;  // nil until loaded
  bool thirdPartyRequested_ = false;
};

// The app's framework (after UIKit and the list framework) and its start-up.
void setUpSettingsApp(device::Process& process);
void settingsDidFinishLaunching(device::Process& process);

// The running Settings process's navigation stack.
objc::Ref<uikit::UINavigationController> settingsNavigation();
// The root list of the running Settings process.
objc::Ref<PSUIPrefsListController> settingsRootList();

}  // namespace hosts
