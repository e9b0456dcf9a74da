// The hook-install scheme the four injected libraries share, between the platform and the
// deliverables: what a library's state, flags and install steps are, and the constructor the loader
// runs. A library's state (its one-byte flags, the slots that hold the implementations its hooks
// replaced, its exported variables) exists once per process, in the process's runtime, where a hook
// finds it with one array index on every call. The library's constructor, run once when the loader
// loads it into a host:
//   1. registers its exported symbols with the process, by name;
//   2. runs the flag loader, so the first hook call already sees the stored settings;
//   3. works through its install table in order: hooks (MSHookMessageEx into the state's slot),
//      added methods (class_addMethod with the type encoding the message's declaration determines),
//      and the reload observer (the Darwin centre, observer NULL, object NULL, coalesced), whose
//      callback runs the flag loader again.
// The flag loader reads the store file whole; an unreadable file changes nothing. The master flag
// follows top-level `VLUEnableKey` when present; each area flag follows `file[dictionary][key]`
// when present and, when absent, keeps its value or is cleared, as the library declares.
//
// A library describes itself as data and hands `constructHookLibrary<itsDescription>` to the loader:
//
//   struct State : hook_scheme::HookLibraryState {
//     bool hideKeypad = false;
//     ImpFor<msg::showTabs> tabs = nullptr;
//   };
//
//   const std::array kFlags{
//       hook_scheme::FlagSource<State>{store::key::kUserDisablesKeypadTab, &State::hideKeypad},
//   };
//   const std::array kSteps{
//       hook_scheme::hookStep<&State::tabs, &showTabs>("PhoneTabBarController", msg::showTabs),
//       hook_scheme::reloadObserverStep(),
//   };
//   const hook_scheme::HookLibrary<State> kLibrary{
//       store::WhenAbsent::Clear, kFlags, {}, kSteps, {}, store::notification::kSettingsPhone,
//   };
//
// Header-only: a library using it links velumo_hook_scheme.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

#include "platform/corefoundation/notification_functions.h"
#include "platform/device/process.h"
#include "platform/foundation/bundle.h"
#include "platform/foundation/string.h"
#include "platform/objc/hooking.h"
#include "store/keys.h"
#include "store/read.h"

namespace hook_scheme {

// The part of the state every library has. A library's state derives from it.
struct HookLibraryState {
  bool master = false;           // top-level VLUEnableKey, NO until a load finds it
  std::uint32_t loaderRuns = 0;  // how often the flag loader ran in this process
};

// The running process's state of the library whose state type is `State`.
template <class State>
State& hookState() {
  return objc::Runtime::current()->local<State>();
}

// One area flag: `file[dictionary][key]`, a setting of the contract (store/keys.h).
template <class State>
struct FlagSource {
  store::StoreKey setting;
  bool State::*flag;
};

// One text the library holds: `file[dictionary][key]` when it is a string; absent keeps the text.
template <class State>
struct TextSource {
  store::StoreKey setting;
  objc::Ref<foundation::NSString> State::*text;
};

// One step of the constructor.
struct InstallStep {
  enum class Kind { Hook, AddMethod, ReloadObserver };
  Kind kind;
  const char* className = nullptr;
  const char* selector = nullptr;
  void (*install)(objc::Class* cls, objc::SEL selector) = nullptr;
  // The main bundle identifier a step is limited to; null: every host.
  const char* onlyInHost = nullptr;
};

// A symbol the library exports, found by name through the process.
struct ExportedSymbol {
  const char* name;
  void (*exportTo)(device::Process& process, const char* name);
};

template <class State>
struct HookLibrary {
  using StateType = State;
  store::WhenAbsent whenAbsent;  // what an area flag whose key is missing becomes
  std::span<const FlagSource<State>> flags;
  std::span<const TextSource<State>> texts;
  std::span<const InstallStep> steps;
  std::span<const ExportedSymbol> exports;
  const char* reloadNotification;  // on the Darwin centre
};

// The host a step is limited to: a main bundle identifier, checked when compiled, so a stray string
// in its place (an old type encoding, say) does not compile.
struct HostLimit {
  const char* bundleIdentifier = nullptr;  // null: every host

  constexpr HostLimit() = default;
  consteval HostLimit(const char* identifier) : bundleIdentifier(identifier) {
    if (!isBundleIdentifier(identifier))
      throw "a host limit is a bundle identifier such as com.apple.Preferences";
  }

 private:
  static constexpr bool isBundleIdentifier(std::string_view identifier) {
    if (identifier.empty() || identifier.find('.') == std::string_view::npos) return false;
    for (char c : identifier)
      if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
            c == '-'))
        return false;
    return true;
  }
};

namespace detail {
template <class M>
struct MemberOf;
template <class C, class T>
struct MemberOf<T C::*> {
  using Owner = C;
  using Type = T;
};
}  // namespace detail

// Hooks `className`'s `message` with `Hook`; the replaced implementation goes to the state's `Slot`.
// The hook and its slot have the message's implementation type, or the library does not compile.
template <auto Slot, auto Hook, objc::MessageType M>
requires objc::Implements<decltype(Hook), M> InstallStep hookStep(const char* className, M message,
                                                                  HostLimit onlyInHost = {}) {
  using State = typename detail::MemberOf<decltype(Slot)>::Owner;
  static_assert(std::is_same_v<typename detail::MemberOf<decltype(Slot)>::Type, decltype(Hook)>,
                "a hook and its slot have the same type");
  return {InstallStep::Kind::Hook, className, message.name(),
          [](objc::Class* cls, objc::SEL sel) {
            objc::MSHookMessageEx(cls, sel, Hook, &(hookState<State>().*Slot));
          },
          onlyInHost.bundleIdentifier};
}

// Adds `Method` to `className` as `message` (the host's own method, if it has one, stays), with the
// type encoding the message's declaration determines. `Method` has the message's implementation type.
template <auto Method, objc::MessageType M>
requires objc::Implements<decltype(Method), M> InstallStep addMethodStep(const char* className, M message,
                                                                         HostLimit onlyInHost = {}) {
  return {InstallStep::Kind::AddMethod, className, message.name(),
          [](objc::Class* cls, objc::SEL sel) {
            objc::class_addMethod(cls, sel, Method, objc::typeEncoding(M{}));
          },
          onlyInHost.bundleIdentifier};
}

// Registers the reload observer at this point of the constructor.
inline InstallStep reloadObserverStep() {
  return {InstallStep::Kind::ReloadObserver};
}

// Exports the state's `Member` under `name`: `process.symbol<T>(name)` answers its address.
template <auto Member>
ExportedSymbol exportedVariable(const char* name) {
  using State = typename detail::MemberOf<decltype(Member)>::Owner;
  return {name, [](device::Process& process, const char* symbol) {
            process.exportSymbol(symbol, &(hookState<State>().*Member));
          }};
}

// Exports a function of the library under `name`.
template <auto Function>
ExportedSymbol exportedFunction(const char* name) {
  return {name, [](device::Process& process, const char* symbol) { process.exportSymbol(symbol, Function); }};
}

// The flag loader: reads the store file and sets the flags and texts from it. Runs with the host
// process current.
template <class State>
void loadHookFlags(const HookLibrary<State>& library) {
  State& state = hookState<State>();
  ++state.loaderRuns;
  const objc::Ref<foundation::NSMutableDictionary> file = store::readStoreFile();
  if (!file) return;  // missing or unreadable: every flag and text keeps its value
  state.master = store::loadEnableFlag(file.get(), state.master);
  for (const FlagSource<State>& source : library.flags)
    state.*source.flag = store::loadFlag(file.get(), source.setting.dictionary, source.setting.key,
                                         state.*source.flag, library.whenAbsent);
  for (const TextSource<State>& source : library.texts)
    if (objc::Ref<foundation::NSString> text =
            store::readText(store::storedValue(file.get(), source.setting.dictionary, source.setting.key)))
      state.*source.text = text;
}

// The reload observer's callback: ignores what the centre passes and runs the flag loader.
template <const auto& Library>
void reloadHookLibrary(corefoundation::CFNotificationCenterRef, void*, corefoundation::CFStringRef,
                       const void*, corefoundation::CFDictionaryRef) {
  loadHookFlags(Library);
}

// Whether the running process's main bundle is `bundleIdentifier`.
inline bool mainBundleIs(const char* bundleIdentifier) {
  const objc::Ref<foundation::NSBundle> bundle = foundation::NSBundle::mainBundle();
  const objc::Ref<foundation::NSString> identifier = bundle ? bundle->bundleIdentifier() : nullptr;
  return identifier && identifier->utf8() == bundleIdentifier;
}

// Registers `exports` with the running process, by name.
inline void exportSymbols(std::span<const ExportedSymbol> exports) {
  if (device::Process* process = device::Process::current())
    for (const ExportedSymbol& symbol : exports) symbol.exportTo(*process, symbol.name);
}

// What a reload-observer step registers on the Darwin centre.
struct ReloadObserver {
  const char* notification = nullptr;
  corefoundation::CFNotificationCallback callback = nullptr;
};

// Works through `steps` in order, skipping a step limited to another host; a reload-observer step
// registers `observer`.
inline void installSteps(std::span<const InstallStep> steps, const ReloadObserver& observer = {}) {
  for (const InstallStep& step : steps) {
    if (step.kind == InstallStep::Kind::ReloadObserver) {
      if (!observer.callback) continue;
      const objc::Ref<foundation::NSString> name = foundation::NSString::make(observer.notification);
      corefoundation::CFNotificationCenterAddObserver(
          corefoundation::CFNotificationCenterGetDarwinNotifyCenter(), nullptr, observer.callback, name.get(),
          nullptr, corefoundation::CFNotificationSuspensionBehaviorCoalesce);
      continue;
    }
    if (step.onlyInHost && !mainBundleIs(step.onlyInHost)) continue;
    step.install(objc::objc_getClass(step.className), objc::sel_registerName(step.selector));
  }
}

// The library's load-time constructor, for its device::LibraryImage.
template <const auto& Library>
void constructHookLibrary() {
  exportSymbols(Library.exports);
  loadHookFlags(Library);
  installSteps(Library.steps, {Library.reloadNotification, &reloadHookLibrary<Library>});
}

}  // namespace hook_scheme
