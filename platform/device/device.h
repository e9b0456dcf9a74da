// The simulated device: a host folder standing for its "/", its idiom, screen and language, the
// virtual clock every main queue runs on, the notification server (Darwin and distributed centres
// and the post log), the loader, and the running processes, one of them in front.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/corefoundation/notification_server.h"
#include "platform/device/app_catalogue.h"
#include "platform/device/library_image.h"
#include "platform/device/loader.h"
#include "platform/device/process.h"
#include "platform/dispatch/scheduler.h"
#include "platform/foundation/filesystem.h"

namespace device {

enum class Idiom : long { Phone = 0, Pad = 1 };

struct Screen {
  double width = 375;
  double height = 667;
  double scale = 2;
};

// An account held in the device's settings (the Accounts framework lists them by type).
struct DeviceAccount {
  std::string type;  // e.g. "com.apple.twitter"
  std::string username;
};

struct DeviceOptions {
  std::filesystem::path root;  // host folder standing for "/"; made when missing
  Idiom idiom = Idiom::Phone;
  Screen screen;
  std::string language = "en";
  std::vector<LibraryImage> libraries;  // installed at boot
  std::vector<BundleImage> bundles;
  // Further files installed at boot where missing (the host apps' system resources).
  std::vector<std::span<const foundation::EmbeddedFile>> files;
  std::vector<AppDefinition> apps;  // the apps it can launch (hosts::standardApps() for the usual four)
  bool tapticEngine = true;         // whether UIDevice has its private haptic engine
  std::string serviceString = "Carrier";
  // Whether its files are flushed to disk as they are written: a device kept between runs needs it;
  // one whose folder is removed at the end of its run (its files cannot outlive it) does not.
  foundation::Durability durability = foundation::Durability::Flushed;
};

// The device's "/var" is a link to "/private/var", as on the device, so "/var/mobile/..." and
// "/private/var/mobile/..." name one file. Made at boot when nothing stands at "var".
void linkVarToPrivateVar(const std::filesystem::path& root);

class Device {
 public:
  // Boots on `options.root`: makes the folder and installs the libraries' files.
  explicit Device(DeviceOptions options);
  // Ends the processes first, then the centres and the log.
  ~Device();
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  // The device of the running process; null outside any.
  static Device* current();

  const std::filesystem::path& root() const { return root_; }
  // "DEVICE-PATH: REASON" for the first of its files that could not be installed at boot (the
  // files after it were not tried); empty when all are in place. Such a device must not be run.
  const std::string& installFailure() const { return installFailure_; }
  Idiom idiom() const { return idiom_; }
  const Screen& screen() const { return screen_; }
  const std::string& language() const { return language_; }
  bool hasTapticEngine() const { return tapticEngine_; }
  foundation::Durability durability() const { return durability_; }

  // The telephony service string the status bars show: the carrier's name, SpringBoard's
  // no-service or searching text, or a Wi-Fi calling text. A change is told to every running app.
  const std::string& serviceString() const { return serviceString_; }
  void setServiceString(std::string service);

  dispatch::Scheduler& clock() { return clock_; }
  double now() const { return clock_.nowSeconds(); }
  // Lets time pass: runs every block, timer and delivery due by then, in time order.
  void advance(double seconds) { clock_.advance(seconds); }
  // One turn of every run loop without moving the clock.
  void runDue() { clock_.runDue(); }

  corefoundation::NotificationServer& notifications() { return server_; }
  corefoundation::NotificationCenter& darwinCenter() { return server_.darwin(); }
  corefoundation::NotificationCenter& distributedCenter() { return server_.distributed(); }
  corefoundation::PostLog& postLog() { return server_.log(); }

  // The accounts in the device's settings, in the order they were added.
  std::vector<DeviceAccount>& accounts() { return accounts_; }

  AppCatalogue& apps() { return apps_; }
  Loader& loader() { return loader_; }
  void addBundle(BundleImage image) { loader_.addBundle(std::move(image)); }

  // Starts the apps that run from boot (once; later calls do nothing).
  void boot();
  bool booted() const { return booted_; }

  // Brings the app to the front, starting its process first if it is not running (frameworks,
  // then libraries by their filter lists, then the app's own start-up). The app in front before
  // goes to the background (suspended, unless it keeps running). `openedFrom` names the app it
  // was opened from ("" for the home screen). Then turns the run loops once, so what the app was
  // owed while suspended has been delivered, and, if it came to the front, runs its
  // didBecomeActive. Null for a bundle identifier the device lacks.
  Process* launch(std::string_view bundleIdentifier, std::string_view openedFrom = "");
  // The running process of that app, or null.
  Process* process(std::string_view bundleIdentifier) const;
  Process* frontmost() const { return front_; }
  const std::vector<std::unique_ptr<Process>>& processes() const { return processes_; }
  // Ends the app's process (no-op when it is not running).
  void terminate(std::string_view bundleIdentifier);

 private:
  std::filesystem::path root_;
  std::string installFailure_;
  Idiom idiom_;
  Screen screen_;
  std::string language_;
  bool tapticEngine_;
  std::string serviceString_;
  foundation::Durability durability_;
  dispatch::Scheduler clock_;                  // outlives the queues
  corefoundation::NotificationServer server_;  // outlives the processes
  AppCatalogue apps_;
  std::vector<DeviceAccount> accounts_;
  Loader loader_;
  std::vector<std::unique_ptr<Process>> processes_;
  Process* front_ = nullptr;
  bool booted_ = false;
};

}  // namespace device
