#include "platform/device/device.h"

#include <unistd.h>

#include "platform/device/file_installer.h"
#include "platform/foundation/filesystem.h"

namespace device {

Device::Device(DeviceOptions options)
    : root_(std::move(options.root)),
      idiom_(options.idiom),
      screen_(options.screen),
      language_(std::move(options.language)),
      tapticEngine_(options.tapticEngine),
      serviceString_(std::move(options.serviceString)),
      durability_(options.durability),
      server_(clock_),
      apps_(std::move(options.apps)) {
  std::error_code error;
  std::filesystem::create_directories(root_, error);
  linkVarToPrivateVar(root_);
  FileInstaller installer(root_, durability_);
  for (LibraryImage& image : options.libraries) loader_.install(installer, std::move(image));
  // Bundle and system files are installed where they are missing; a file changed on the device is kept.
  for (const BundleImage& image : options.bundles) installer.installWhereMissing(image.files);
  for (const auto& files : options.files) installer.installWhereMissing(files);
  installer.finish();
  installFailure_ = installer.failure();
  for (BundleImage& image : options.bundles) loader_.addBundle(std::move(image));
}

void linkVarToPrivateVar(const std::filesystem::path& root) {
  // Made beneath the root as every device path is, so a link planted on the way (a "private" that
  // leads to a host folder) leads nothing outside the folder.
  const foundation::FileSystemScope scope(root);
  foundation::openDeviceFolder("/private/var", true);
  // A relative link, so it stays inside the folder wherever the folder is; whatever already stands
  // at "var" (a link, or a folder of an older device) is kept.
  if (const foundation::FileDescriptor top = foundation::openDeviceFolder("/", false))
    ::symlinkat("private/var", top.get(), "var");
}

Device::~Device() {
  front_ = nullptr;
  // Newest first, all before the notification server and the clock.
  while (!processes_.empty()) processes_.pop_back();
}

Device* Device::current() {
  Process* process = Process::current();
  return process ? &process->device() : nullptr;
}

Process* Device::process(std::string_view bundleIdentifier) const {
  for (const auto& process : processes_)
    if (process->bundleIdentifier() == bundleIdentifier) return process.get();
  return nullptr;
}

void Device::boot() {
  if (booted_) return;
  booted_ = true;
  for (const AppDefinition& app : apps_.apps())
    if (app.startsAtBoot) launch(app.bundleIdentifier);
}

Process* Device::launch(std::string_view bundleIdentifier, std::string_view openedFrom) {
  Process* process = this->process(bundleIdentifier);
  const bool starting = !process;
  const bool comingToFront = starting || front_ != process;
  if (starting) {
    const AppDefinition* app = apps_.find(bundleIdentifier);
    if (!app) return nullptr;
    processes_.push_back(std::make_unique<Process>(*this, *app));
    process = processes_.back().get();
  }
  if (front_ != process) {
    if (front_) front_->setForeground(false, !front_->app().keepsRunningInBackground);
    process->setForeground(true, false);
    front_ = process;
  }
  process->setOpenedFrom(std::string(openedFrom));
  if (starting) {
    loader_.loadLibraries(*process);
    if (process->app().didFinishLaunching) process->run([&] { process->app().didFinishLaunching(*process); });
  }
  runDue();
  if (comingToFront && process->app().didBecomeActive)
    process->run([&] { process->app().didBecomeActive(*process); });
  return process;
}

void Device::setServiceString(std::string service) {
  serviceString_ = std::move(service);
  for (const auto& process : processes_)
    if (process->app().serviceDidChange) process->run([&] { process->app().serviceDidChange(*process); });
}

void Device::terminate(std::string_view bundleIdentifier) {
  for (auto it = processes_.begin(); it != processes_.end(); ++it) {
    if ((*it)->bundleIdentifier() != bundleIdentifier) continue;
    if (front_ == it->get()) front_ = nullptr;
    std::unique_ptr<Process> ending = std::move(*it);
    processes_.erase(it);
    ending.reset();
    return;
  }
}

}  // namespace device
