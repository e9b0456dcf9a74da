// Four OS processes on one device root write the same three area dictionaries at once for ten
// seconds: the Settings app flipping the Phone, Camera and Status Bar pages' switches, SpringBoard's Quick
// Edit flipping its Status Bar page's switches, and two outside programs writing keys of their own. Each
// writer owns its keys, so the value each key must end with is the one its writer wrote last: a
// write that started from a stale read would put back another writer's older value. Every process
// also reads the file whole between its writes, as a hook library does, and must never find it torn.
// Once all have finished, the hook libraries reload one last time and must hold what the file says.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "hooks/camera/state.h"
#include "hooks/phone/state.h"
#include "hooks/uikit/state.h"
#include "platform/device/device.h"
#include "platform/hosts/settings_app.h"
#include "platform/uikit/switch.h"
#include "platform/uikit/table_view.h"
#include "quickedit/pages/messages.h"
#include "store/keys.h"
#include "store/names.h"
#include "store/read.h"
#include "store/write.h"
#include "tests/support/temp_folder.h"
#include "tests/support/temporary_device.h"
#include "tools/drivers/device_options.h"
#include "tools/drivers/page_inspector.h"

namespace {

using foundation::NSNumber;
using objc::Ref;

constexpr auto kWritingTime = std::chrono::seconds(10);
const char* const kDictionaries[] = {store::kPhoneDefaults, store::kCameraDefaults,
                                     store::kStatusBarDefaults};

// What a writer reports: the last value it wrote to each of its keys, and how often it found the
// store file unreadable although it was there.
struct Report {
  std::map<std::pair<std::string, std::string>, long long> last;  // booleans as 0 and 1
  int tornReads = 0;

  std::string serialise() const {
    std::ostringstream out;
    out << tornReads << "\n";
    for (const auto& [where, value] : last) out << where.first << " " << where.second << " " << value << "\n";
    return out.str();
  }
  static Report parse(const std::string& text) {
    Report report;
    std::istringstream in(text);
    in >> report.tornReads;
    std::string dictionary, key;
    long long value = 0;
    while (in >> dictionary >> key >> value) report.last[{dictionary, key}] = value;
    return report;
  }
};

// A hook library's read of the whole file, counted as torn when the file is there and unreadable.
void readAsALibraryWould(const std::filesystem::path& storeFile, Report& report) {
  if (!store::readStoreFile() && std::filesystem::exists(storeFile)) ++report.tornReads;
}

// A writer in its own OS process. `body` writes until the deadline and then calls `finishWriting`
// with its report, which sends the report and waits for the word that every writer has finished;
// `body` then makes its last checks (failures on standard error) and answers whether they hold,
// which becomes the process's exit status.
struct Writer {
  pid_t pid = -1;
  int reports = -1;  // read end
  int go = -1;       // write end
};
using FinishWriting = std::function<void(const Report&)>;

Writer startWriter(const std::function<bool(const FinishWriting&)>& body) {
  int reportPipe[2], goPipe[2];
  if (::pipe(reportPipe) != 0 || ::pipe(goPipe) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(reportPipe[0]);
    ::close(goPipe[1]);
    const bool held = body([&](const Report& report) {
      const std::string text = report.serialise();
      for (std::size_t sent = 0; sent < text.size();) {
        const ssize_t n = ::write(reportPipe[1], text.data() + sent, text.size() - sent);
        if (n <= 0) ::_exit(4);
        sent += static_cast<std::size_t>(n);
      }
      ::close(reportPipe[1]);
      char word = 0;
      if (::read(goPipe[0], &word, 1) != 1) ::_exit(5);
    });
    std::fflush(nullptr);
    ::_exit(held ? 0 : 1);
  }
  ::close(reportPipe[1]);
  ::close(goPipe[0]);
  return {pid, reportPipe[0], goPipe[1]};
}

std::string readAll(int fd) {
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
    text.append(buffer, static_cast<std::size_t>(n));
  ::close(fd);
  return text;
}

// Ignores a signal for the object's lifetime.
class IgnoredSignal {
 public:
  explicit IgnoredSignal(int signal) : signal_(signal), previous_(::signal(signal, SIG_IGN)) {}
  ~IgnoredSignal() { ::signal(signal_, previous_); }
  IgnoredSignal(const IgnoredSignal&) = delete;
  IgnoredSignal& operator=(const IgnoredSignal&) = delete;

 private:
  int signal_;
  sighandler_t previous_;
};

bool timeLeft(std::chrono::steady_clock::time_point deadline) {
  return std::chrono::steady_clock::now() < deadline;
}

// Whether the library is loaded in the process and its flags equal `file[dictionary][key]` (absent:
// off, as on a fresh device), naming every flag that does not.
template <class State>
bool flagsFollowTheFile(device::Process& process, const char* library,
                        const std::vector<std::pair<store::StoreKey, bool State::*>>& flags) {
  if (!process.hasLoadedLibrary(library)) {
    std::fprintf(stderr, "%s: not loaded in %s\n", library, process.bundleIdentifier().c_str());
    return false;
  }
  return process.run([&] {
    const Ref<foundation::NSMutableDictionary> file = store::readStoreFile();
    if (!file) {
      std::fprintf(stderr, "%s: the store file cannot be read\n", library);
      return false;
    }
    bool all = true;
    const State& state = hook_scheme::hookState<State>();
    for (const auto& [setting, flag] : flags) {
      const auto* stored =
          dynamic_cast<NSNumber*>(store::storedValue(file.get(), setting.dictionary, setting.key));
      const bool expected = stored && stored->boolValue();
      if (state.*flag != expected) {
        std::fprintf(stderr, "%s: %s is %d, the file says %d\n", library, std::string(setting.key).c_str(),
                     state.*flag, expected);
        all = false;
      }
    }
    return all;
  });
}

// The UIKit library's flags the writers reach, in whichever app it runs.
bool uikitFlagsFollowTheFile(device::Process& app) {
  using UIKit = velumo_uikit::State;
  return flagsFollowTheFile<UIKit>(app, "Velumo_UIKit",
                                   {{store::key::kUserRequestsUnboldStatusBar, &UIKit::unboldStatusBar},
                                    {store::key::kUserDisablesBreadcrumbs, &UIKit::noBreadcrumbs}});
}

class SharedStoreStressTest : public ::testing::Test {
 protected:
  device::DeviceOptions deviceOptions() const { return drivers::deviceOptions(folder.path()); }
  std::filesystem::path storeFile() const { return folder.path() / (store::kStoreFilePath + 1); }

  // The Settings app, with the Phone and Camera apps running behind it: flips a random switch of the
  // Phone, Camera or Status Bar page, goes back, and now and then brings Phone and Camera forward, which
  // delivers the posts they were owed, so their libraries reload.
  Writer settingsApp(unsigned seed) {
    return startWriter([this, seed](const FinishWriting& finishWriting) {
      auto handset = std::make_unique<device::Device>(deviceOptions());
      struct Row {
        const char* page;
        const char* title;
        store::StoreKey setting;
      };
      const std::vector<Row> rows = {
          {"Phone", "Contacts Tab", store::key::kUserDisablesContactsTab},
          {"Phone", "Dialer Tab", store::key::kUserDisablesKeypadTab},
          {"Phone", "Favorites Tab", store::key::kUserDisablesFavoritesTab},
          {"Phone", "Recents Tab", store::key::kUserDisablesRecentsTab},
          {"Phone", "Voicemail Tab", store::key::kUserDisablesVoicemailTab},
          {"Phone", "Cellular Call Logs", store::key::kUserDisablesCellularLogs},
          {"Camera", "Always HDR On", store::key::kUserSetAlwaysHDROn},
          {"Camera", "Double Tap To Flip", store::key::kUserRequestsTapTapFlip},
          {"Camera", "Warn If Flash", store::key::kUserWantsFlashWarning},
          {"Status Bar", "No Bold Text", store::key::kUserRequestsUnboldStatusBar},
          {"Status Bar", "Disable Breadcrumbs", store::key::kUserDisablesBreadcrumbs},
      };
      Report report;
      std::mt19937 random(seed);
      handset->launch(device::kPhoneBundleId);
      handset->launch(device::kCameraBundleId);
      device::Process* settings = handset->launch(device::kSettingsBundleId);
      settings->run([] { hosts::settingsRootList()->openEntryOfBundle("Velumo"); });
      const auto deadline = std::chrono::steady_clock::now() + kWritingTime;
      for (int turn = 1; timeLeft(deadline); ++turn) {
        const Row& row = rows[random() % rows.size()];
        const bool on = random() % 2 == 1;
        const bool flipped = settings->run([&] {
          auto top = [] {
            return objc::ref_dynamic_cast<preferences::PSListController>(
                hosts::settingsNavigation()->topViewController());
          };
          if (!drivers::tapRow(top(), row.page)) return false;
          const bool done = drivers::setSwitch(top(), row.title, on);
          hosts::settingsNavigation()->popViewControllerAnimated(false);
          return done;
        });
        if (!flipped) {
          std::fprintf(stderr, "settings: cannot flip \"%s\" on the %s page\n", row.title, row.page);
          ::_exit(6);
        }
        report.last[{std::string(row.setting.dictionary), std::string(row.setting.key)}] = on;
        handset->runDue();
        settings->run([&] { readAsALibraryWould(storeFile(), report); });
        if (turn % 25 == 0) {
          handset->launch(device::kPhoneBundleId);
          handset->launch(device::kCameraBundleId);
          settings = handset->launch(device::kSettingsBundleId);
        }
      }
      finishWriting(report);

      // The last reload: the posts any writer would make, delivered as each app comes forward.
      for (const char* name : {store::notification::kSettingsPhone, store::notification::kSettingsCamera,
                               store::notification::kSettingsUIKit})
        handset->darwinCenter().post(nullptr, name, nullptr, nullptr, true, false);
      device::Process* phoneApp = handset->launch(device::kPhoneBundleId);
      device::Process* cameraApp = handset->launch(device::kCameraBundleId);
      using Phone = velumo_phone::State;
      using Camera = velumo_camera::State;
      const bool phoneFollows =
          flagsFollowTheFile<Phone>(*phoneApp, "Velumo_Phone",
                                    {{store::key::kUserDisablesFavoritesTab, &Phone::hideFavorites},
                                     {store::key::kUserDisablesRecentsTab, &Phone::hideRecents},
                                     {store::key::kUserDisablesKeypadTab, &Phone::hideKeypad},
                                     {store::key::kUserDisablesContactsTab, &Phone::hideContacts},
                                     {store::key::kUserDisablesVoicemailTab, &Phone::hideVoicemail},
                                     {store::key::kUserDisablesCellularLogs, &Phone::hideCellularCalls}});
      const bool cameraFollows =
          flagsFollowTheFile<Camera>(*cameraApp, "Velumo_Camera",
                                     {{store::key::kUserSetAlwaysHDROn, &Camera::alwaysHDR},
                                      {store::key::kUserRequestsTapTapFlip, &Camera::doubleTapFlip},
                                      {store::key::kUserWantsFlashWarning, &Camera::flashWarning}});
      const bool settingsFollows = uikitFlagsFollowTheFile(*handset->launch(device::kSettingsBundleId));
      return phoneFollows && cameraFollows && settingsFollows;
    });
  }

  // SpringBoard with Quick Edit's Status Bar page open: flips a random switch of it.
  Writer springBoardQuickEdit(unsigned seed) {
    return startWriter([this, seed](const FinishWriting& finishWriting) {
      const std::map<std::string, std::string> keys = {
          {"Alarm", "disablesAlarmSTBIcon"},       {"Bluetooth", "disablesBluetoothSTBIcon"},
          {"Location", "disablesLocationSTBIcon"}, {"Rotation", "disablesRotationSTBIcon"},
          {"VPN", "disablesVPNSTBIcon"},           {"Water Warning", "disablesWaterSTBIcon"},
      };
      device::Device handset(deviceOptions());
      handset.boot();
      device::Process* springboard = handset.process(device::kSpringBoardBundleId);
      Report report;
      springboard->run([&] {
        Ref<objc::Object> page = objc::send<Ref<objc::Object>>(
            objc::objc_getClass("VelumoStatusBarViewController")->createInstance(), foundation::msg::init);
        auto controller = objc::ref_cast<uikit::UIViewController>(page);
        controller->view();
        std::vector<std::pair<std::string, Ref<uikit::UISwitch>>> switches;
        for (const uikit::TableSection& section :
             objc::send<Ref<uikit::UITableView>>(controller, velumo_qe::msg::rootTableView)->layoutRows())
          for (const Ref<uikit::UITableViewCell>& cell : section.cells)
            if (keys.count(cell->textLabel()->text()->utf8()))
              switches.emplace_back(keys.at(cell->textLabel()->text()->utf8()),
                                    objc::ref_dynamic_cast<uikit::UISwitch>(cell->accessoryView()));
        if (switches.size() != keys.size()) {
          std::fprintf(stderr, "springboard: the Status Bar page shows %zu of the %zu switches\n",
                       switches.size(), keys.size());
          ::_exit(6);
        }
        std::mt19937 random(seed);
        const auto deadline = std::chrono::steady_clock::now() + kWritingTime;
        while (timeLeft(deadline)) {
          const auto& [key, toggle] = switches[random() % switches.size()];
          toggle->simulateToggle();
          report.last[{store::kStatusBarDefaults, key}] = toggle->isOn();
          handset.runDue();
          readAsALibraryWould(storeFile(), report);
        }
      });
      finishWriting(report);

      handset.darwinCenter().post(nullptr, store::notification::kSettingsUIKit, nullptr, nullptr, true,
                                  false);
      handset.runDue();
      return uikitFlagsFollowTheFile(*springboard);
    });
  }

  // A program outside the device's apps writing integers to keys of its own in all three
  // dictionaries, through the same write protocol.
  Writer outsideWriter(const std::string& name, unsigned seed) {
    return startWriter([this, name, seed](const FinishWriting& finishWriting) {
      foundation::FileSystem fileSystem;
      fileSystem.root = folder.path();
      foundation::setCurrentFileSystem(&fileSystem);
      test_support::Process process;
      Report report;
      std::mt19937 random(seed);
      const auto deadline = std::chrono::steady_clock::now() + kWritingTime;
      process.run([&] {
        for (long long value = 1; timeLeft(deadline); ++value) {
          const std::string dictionary = kDictionaries[random() % std::size(kDictionaries)];
          const std::string key = name + "Key" + std::to_string(random() % 8);
          if (!store::writeValue(dictionary, key, NSNumber::numberWithInteger(value).get()).synchronized) {
            std::fprintf(stderr, "%s: a write was not saved\n", name.c_str());
            ::_exit(7);
          }
          report.last[{dictionary, key}] = value;
          readAsALibraryWould(storeFile(), report);
        }
      });
      finishWriting(report);
      return true;
    });
  }

  test_support::TempFolder folder{"velumo-stress-test"};
};

TEST_F(SharedStoreStressTest, FourProcessesKeepEveryLastWriteAndTheLibrariesFollowTheFile) {
  // Installed once before the writers boot on the folder, as a device already in use is.
  ASSERT_EQ(device::Device(deviceOptions()).installFailure(), "");
  std::vector<Writer> writers = {settingsApp(1), springBoardQuickEdit(2), outsideWriter("outsideA", 3),
                                 outsideWriter("outsideB", 4)};
  const char* const names[] = {"Settings", "SpringBoard", "outside writer A", "outside writer B"};
  std::map<std::pair<std::string, std::string>, long long> expected;
  for (std::size_t i = 0; i < writers.size(); ++i) {
    ASSERT_GT(writers[i].pid, 0) << names[i];
    const Report report = Report::parse(readAll(writers[i].reports));
    EXPECT_FALSE(report.last.empty()) << names[i] << " wrote nothing";
    EXPECT_EQ(report.tornReads, 0) << names[i] << " found the store file torn";
    expected.insert(report.last.begin(), report.last.end());
  }
  {
    // A writer that has died already is reported by its status below, not by a SIGPIPE here.
    const IgnoredSignal noPipeSignal(SIGPIPE);
    for (const Writer& writer : writers) {
      const char word = 1;
      [[maybe_unused]] const ssize_t sent = ::write(writer.go, &word, 1);
      ::close(writer.go);
    }
  }
  for (std::size_t i = 0; i < writers.size(); ++i) {
    int status = 0;
    ASSERT_EQ(::waitpid(writers[i].pid, &status, 0), writers[i].pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << names[i] << ": "
        << (WIFSIGNALED(status) ? "killed by signal " + std::to_string(WTERMSIG(status))
                                : "exit status " + std::to_string(WEXITSTATUS(status)))
        << " (1: a library is not loaded or its flags differ from the file; 6: a switch could not be "
           "flipped; 7: a write was "
           "not saved)";
  }

  device::Device handset(deviceOptions());
  device::Process* reader = handset.launch(device::kSettingsBundleId);
  reader->run([&] {
    const Ref<foundation::NSMutableDictionary> file = store::readStoreFile();
    ASSERT_TRUE(file);
    for (const auto& [where, value] : expected) {
      const auto* stored = dynamic_cast<NSNumber*>(store::storedValue(file.get(), where.first, where.second));
      ASSERT_NE(stored, nullptr) << where.first << "." << where.second << " was lost";
      EXPECT_EQ(stored->longLongValue(), value) << where.first << "." << where.second;
    }
  });
}

}  // namespace
