// One simulated app: its runtime (only its host's classes), file system (the device root, current
// directory "/"), main queue on the device clock, local notification centre, front/background
// state, and the state of the libraries loaded into it: which were loaded, and the symbols they
// export, found by name as the platform's symbol lookup finds them.
//
// Whatever runs "in" a process (library constructors, deliveries, timers, blocks, scenario steps)
// runs inside a ProcessScope, which makes the process current everywhere at once.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/device/app_catalogue.h"
#include "platform/device/dlopen.h"
#include "platform/dispatch/main_queue.h"
#include "platform/foundation/filesystem.h"
#include "platform/objc/runtime.h"

namespace foundation {
class NSNotificationCenter;
}

namespace device {

class Device;

class Process {
 public:
  // Made by Device::launch: registers Foundation, the run-loop classes and the app's frameworks.
  Process(Device& device, const AppDefinition& app);
  // Ends, with the process current: queued blocks, notification registrations, exported symbols,
  // then the runtime (its per-process state first, then its classes).
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  // The process that is running; null outside any.
  static Process* current();

  Device& device() const { return device_; }
  const std::string& bundleIdentifier() const { return app_.bundleIdentifier; }
  const AppDefinition& app() const { return app_; }
  bool linksUIKit() const { return app_.linksUIKit; }
  objc::Runtime& runtime() const { return *runtime_; }
  const foundation::FileSystem& fileSystem() const { return fileSystem_; }
  dispatch::MainQueue& mainQueue() const { return *queue_; }
  // The process's `[NSNotificationCenter defaultCenter]`.
  objc::Ref<foundation::NSNotificationCenter> localCenter();

  bool isForeground() const { return foreground_; }
  bool isSuspended() const { return queue_->isSuspended(); }
  // Bundle identifier of the app this one was last opened from; empty when opened from the
  // home screen or at boot.
  const std::string& openedFrom() const { return openedFrom_; }
  // The app in front was reached through another app's link (a breadcrumb back to it).
  void setOpenedFrom(std::string app) { openedFrom_ = std::move(app); }

  // Runs `fn` with this process current and answers its result.
  template <class F>
  auto run(F&& fn) -> decltype(fn());

  // Exported symbols, one set per process: `process.exportSymbol("kShouldTake", &flag)`, then
  // `process.symbol<bool>("kShouldTake")` answers that address (null when absent). Asking with the
  // wrong type is a programming error and stops. Functions export as function pointers.
  template <class T>
  void exportSymbol(std::string name, T* address) {
    symbols_[std::move(name)] = address;
  }
  template <class T>
  T* symbol(std::string_view name) const;

  bool hasLoadedLibrary(std::string_view name) const { return libraries_.count(std::string(name)) > 0; }
  const std::vector<std::string>& loadedLibraries() const { return loadOrder_; }

  // Loads the compiled-in plug-in bundle at `devicePath` into this process on first request: its
  // classes are registered once. False when no such bundle is compiled in or its folder is
  // missing under the device root.
  bool loadBundle(std::string_view devicePath);
  bool hasLoadedBundle(std::string_view devicePath) const;

  // Every dlopen made in this process, in order.
  const std::vector<DlopenCall>& dlopenCalls() const { return dlopenCalls_; }
  void recordDlopen(DlopenCall call) { dlopenCalls_.push_back(std::move(call)); }

 private:
  friend class Device;
  friend class Loader;
  void markLibraryLoaded(const std::string& name);
  void setForeground(bool foreground, bool suspendWhenBackground);
  [[noreturn]] static void wrongSymbolType(std::string_view name);

  Device& device_;
  AppDefinition app_;
  foundation::FileSystem fileSystem_;
  std::unique_ptr<objc::Runtime> runtime_;
  std::unique_ptr<dispatch::MainQueue> queue_;
  bool foreground_ = false;
  std::string openedFrom_;
  std::map<std::string, std::any, std::less<>> symbols_;
  std::set<std::string> libraries_;
  std::vector<std::string> loadOrder_;
  std::set<std::string> bundles_;
  std::vector<DlopenCall> dlopenCalls_;
};

// Makes a process current for the lifetime of the scope: its runtime, file system, main queue,
// its device's notification server, and Process::current(). Restores what was current before.
class ProcessScope {
 public:
  explicit ProcessScope(Process& process);
  ~ProcessScope();
  ProcessScope(const ProcessScope&) = delete;
  ProcessScope& operator=(const ProcessScope&) = delete;

 private:
  struct Saved;
  std::unique_ptr<Saved> saved_;
};

template <class F>
auto Process::run(F&& fn) -> decltype(fn()) {
  ProcessScope scope(*this);
  return fn();
}

template <class T>
T* Process::symbol(std::string_view name) const {
  auto it = symbols_.find(name);
  if (it == symbols_.end()) return nullptr;
  T* const* address = std::any_cast<T*>(&it->second);
  if (!address) wrongSymbolType(name);
  return *address;
}

}  // namespace device
