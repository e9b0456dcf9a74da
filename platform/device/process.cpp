/*
 * Builds a process, makes it current, loads bundles into it and takes it down again. ProcessScope
 * switches the runtime, main queue, notification server, file system and current process together,
 * and the queue's runner enters such a scope around each block. Construction, teardown and bundle
 * loading use the same scope, so the code they call sees this process's state.
 */
#include "platform/device/process.h"

#include "platform/foundation/bundle.h"
#include "platform/scoped_current.h"

#include "platform/corefoundation/notification_server.h"
#include "platform/device/device.h"
#include "platform/foundation/foundation.h"
#include "platform/runloop/notification_center.h"
#include "platform/runloop/timer.h"

namespace device {

// Not in an anonymous namespace: ProcessScope::Saved, which has external linkage, names it.
Process*& currentProcess() {
  static Process* current = nullptr;
  return current;
}

struct ProcessScope::Saved {
  explicit Saved(Process& process)
      : runtime(&process.runtime()),
        queue(&process.mainQueue()),
        server(&process.device().notifications()),
        fileSystem(&process.fileSystem()),
        process(&process) {}
  // Members are built in this order and destroyed in reverse, so the previous process is restored
  // first and the previous runtime last.
  objc::RuntimeScope runtime;
  dispatch::QueueScope queue;
  corefoundation::NotificationServerScope server;
  foundation::CurrentFileSystemScope fileSystem;
  ScopedCurrent<Process, currentProcess> process;
};

ProcessScope::ProcessScope(Process& process) : saved_(std::make_unique<Saved>(process)) {}
ProcessScope::~ProcessScope() = default;

Process* Process::current() {
  return currentProcess();
}

Process::Process(Device& device, const AppDefinition& app)
    : device_(device),
      app_(app),
      fileSystem_{device.root(), "/", device.durability()},
      runtime_(std::make_unique<objc::Runtime>()) {
  // The runner captures this, which works because a Process cannot be copied or moved. The queue
  // must exist before the scope below, since entering a scope dereferences both runtime_ and
  // queue_.
  queue_ = std::make_unique<dispatch::MainQueue>(device.clock(), app_.bundleIdentifier,
                                                 [this](const dispatch::dispatch_block_t& block) {
                                                   ProcessScope scope(*this);
                                                   block();
                                                 });
  ProcessScope scope(*this);
  runtime_->addClasses(foundation::foundationClasses());
  foundation::configureProcessBundle(appBundlePath(app_), app_.bundleIdentifier, device.language());
  foundation::registerRunLoopClasses(*runtime_);
  // Frameworks come last, so their setup finds the Foundation and run-loop classes registered and
  // the bundle configured.
  for (const Framework& framework : app_.frameworks) framework.setUp(*this);
}

Process::~Process() {
  {
    ProcessScope scope(*this);
    device_.notifications().removeQueue(queue_.get());
    // Cancelled here, not only in the queue's destructor, so that what the blocks captured is
    // released while the process is current and its runtime still exists.
    device_.clock().cancelAll(queue_.get());
    symbols_.clear();
    // Per-process state goes first (it may still send to its classes), then the classes.
    runtime_.reset();
  }
  // Anything queued while the state went away is dropped with the queue.
  queue_.reset();
}

objc::Ref<foundation::NSNotificationCenter> Process::localCenter() {
  return run([] { return foundation::NSNotificationCenter::defaultCenter(); });
}

void Process::markLibraryLoaded(const std::string& name) {
  // The set filters out repeats, so the load order lists a name once.
  if (libraries_.insert(name).second) loadOrder_.push_back(name);
}

void Process::setForeground(bool foreground, bool suspendWhenBackground) {
  foreground_ = foreground;
  const bool wasSuspended = queue_->isSuspended();
  const bool suspended = !foreground && suspendWhenBackground;
  queue_->setSuspended(suspended);
  // Only a change from suspended to running is reported, after the flag is cleared. This also
  // happens in the background: a suspended process given (false, false) resumes.
  if (wasSuspended && !suspended) device_.notifications().queueResumed(queue_.get());
}

bool Process::loadBundle(std::string_view devicePath) {
  const BundleImage* image = device_.loader().findBundle(devicePath, fileSystem_.currentDirectory);
  if (!image) return false;
  const std::string path = foundation::normalizeDevicePath(image->path, "/");
  // A bundle already loaded answers true even if its folder has since gone; the disk is checked
  // only before the first load.
  if (bundles_.count(path)) return true;
  ProcessScope scope(*this);
  if (!foundation::fileExistsAtPath(path)) return false;
  // Recorded before registration, so a nested request for the same bundle returns true without
  // registering its classes twice.
  bundles_.insert(path);
  image->registerClasses(*runtime_);
  return true;
}

bool Process::hasLoadedBundle(std::string_view devicePath) const {
  return bundles_.count(foundation::normalizeDevicePath(devicePath, fileSystem_.currentDirectory)) > 0;
}

// Reached from symbol() when the stored pointer type differs, as when a bool is exported and an
// int requested. It must not return, because symbol() dereferences the failed cast next.
void Process::wrongSymbolType(std::string_view name) {
  objc::runtimeFailure("symbol " + std::string(name) +
                       " was asked for with a type other than the one exported");
}

}  // namespace device
