// The Settings app as a device runs it: a navigation stack whose root list shows the app's own rows
// ("General", badged with one pending update, and "Passcode"), the installed plug-in entries (the
// property lists under /Library/PreferenceLoader/Preferences), and the "Apps" group of other apps'
// settings once `_loadThirdPartySpecifiersWithCompletion:` has run its completion. Opening an entry
// loads its bundle and pushes a new instance of the bundle's principal class.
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

  // Loads the entry's bundle and pushes its principal class; false when the entry, its bundle or
  // its principal class is missing.
  bool openEntry(std::string_view label);

 protected:
  objc::Ref<foundation::NSArray> specifiersImpl();
  void didSelectRowImpl(uikit::UITableView* table, uikit::NSIndexPath* indexPath);
  objc::Ref<uikit::UITableViewCell> cellForRowImpl(uikit::UITableView* table, uikit::NSIndexPath* indexPath);
  // Answers other apps' rows to `completion`, on the main queue's next turn.
  void loadThirdPartySpecifiersImpl(uikit::CompletionBlock completion);

 private:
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
