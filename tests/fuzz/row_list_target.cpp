// A bundle's row list ("NAME.plist") as the list framework loads it onto a page: any bytes give no
// rows or rows the page shows, each made into its cell and read from its stored value, whatever
// classes, cell kinds, keys or domains the list names.
#include <cstddef>
#include <cstdint>

#include "platform/device/device.h"
#include "platform/preferences/bundle_registry.h"
#include "platform/preferences/preferences.h"
#include "tests/fuzz/fuzz_device.h"
#include "tools/drivers/device_options.h"
#include "tools/drivers/page_inspector.h"

namespace {

using objc::Ref;
using preferences::PSListController;

constexpr const char* kBundle = "/Library/PreferenceBundles/Fuzz.bundle";
constexpr const char* kListName = "Fuzz";

// A page whose rows are the bundle's row list, as a settings page that loads one.
class RowListPage : public PSListController {
 public:
  static constexpr const char* kClassName = "FuzzRowListPage";
  static objc::ClassDefinition definition() {
    return {kClassName,
            PSListController::kClassName,
            &objc::makeInstance<RowListPage>,
            {objc::method<&RowListPage::pageSpecifiers>(preferences::msg::specifiers)},
            {}};
  }

 private:
  Ref<foundation::NSArray> pageSpecifiers() {
    if (!_specifiers) _specifiers = loadSpecifiersFromPlistName(foundation::NSString::make(kListName), this);
    return _specifiers;
  }
};

void setUpSettings(device::Process& process) {
  process.runtime().addClasses(uikit::uikitClasses());
  process.runtime().addClasses(preferences::preferencesClasses());
  process.runtime().addClasses({RowListPage::definition()});
}

// One Settings process for the whole run; every input gets a page of its own.
device::Process& settingsProcess() {
  static device::Process* settings = [] {
    static device::Device device(drivers::deviceOptions(
        fuzzing::deviceRoot() / "device",
        {.standardApps = false,
         .moreApps = {drivers::bareSettingsApp({"UIKit and the list framework", &setUpSettings})},
         .installed = drivers::Installed::nothing()}));
    device::Process* process = device.launch(device::kSettingsBundleId);
    device::ProcessScope scope(*process);
    preferences::registerBundleForClass(objc::classOf<RowListPage>(), kBundle);
    return process;
  }();
  return *settings;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  device::Process& settings = settingsProcess();
  device::ProcessScope scope(settings);
  const std::filesystem::path list =
      fuzzing::deviceRoot() / "device" / (std::string(kBundle).substr(1) + "/" + kListName + ".plist");
  fuzzing::writeHostFile(list, fuzzing::textOf(data, size));

  Ref<RowListPage> page = uikit::UIViewController::makeOf<RowListPage>();
  Ref<uikit::UINavigationController> navigation = uikit::UINavigationController::withRoot(page);
  page->view();
  (void)drivers::renderPage(drivers::shownSections(page));
  return 0;
}
