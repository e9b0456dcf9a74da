/*
 * Starts the library inside the process that loads it. The constructor first publishes the
 * window-level symbols and ensures the default settings exist, and it stops there unless the
 * process is SpringBoard. In SpringBoard it registers the window, page and picker classes, then
 * the box class, and installs the icon hooks last. Exports and hooks share the one State object
 * returned by state().
 */
#include "quickedit/library.h"

#include <array>

#include "hook_scheme/hook_library.h"
#include "platform/corefoundation/preferences.h"
#include "platform/device/app_catalogue.h"
#include "platform/foundation/foundation.h"
#include "quickedit/area_list.h"
#include "quickedit/dock_blur_picker/screen.h"
#include "quickedit/edit_box.h"
#include "quickedit/pages/page_list.h"
#include "quickedit/quick_edit_window.h"
#include "quickedit/state.h"
#include "store/keys.h"
#include "store/names.h"

namespace velumo_qe {

State& state() {
  return hook_scheme::hookState<State>();
}

namespace {

using objc::Ref;

// Each entry ties a symbol name to the State member behind it, so the name and the member must be
// kept paired when one is changed.
const std::array kExports{
    hook_scheme::exportedVariable<&State::notificationCenterLevel>("UIWindowLevelNotificationCenter"),
    hook_scheme::exportedVariable<&State::statusBarLockScreenLevel>("UIWindowLevelStatusBarLockScreen"),
    hook_scheme::exportedVariable<&State::alertRealLevel>("UIWindowLevelAlertReal"),
    hook_scheme::exportedVariable<&State::textEffectsLevel>("UIWindowLevelTextEffects"),
};

// Writes the Quick Edit settings when the store has none (whatever it holds otherwise is left
// alone), the check and the write as one step under the store's lock. Nothing is posted.
void installQuickEditDefaults() {
  const corefoundation::PreferencesDomainLock lock(store::kDomain);
  // Any value already stored ends the function, even a dictionary lacking one of the two keys
  // below. The lock is held until return, on this path too.
  if (corefoundation::CFPreferencesCopyAppValue(store::kQuickEditDefaults, store::kDomain)) return;
  const Ref<foundation::NSMutableDictionary> defaults = foundation::NSMutableDictionary::make();
  // A fresh store has the menu off and label fading on. Fading shows no effect until the menu is
  // turned on, since the close-box hook checks the menu first.
  defaults->setObject(foundation::NSNumber::numberWithBool(false).get(),
                      store::key::kUserRequestsQuickEditMenu.key);
  defaults->setObject(foundation::NSNumber::numberWithBool(true).get(),
                      store::key::kUserRequestsFadingLabelsInEditMode.key);
  corefoundation::CFPreferencesSetAppValue(store::kQuickEditDefaults, defaults.get(), store::kDomain);
  corefoundation::CFPreferencesAppSynchronize(store::kDomain);
}

void construct() {
  hook_scheme::exportSymbols(kExports);
  installQuickEditDefaults();
  if (!hook_scheme::mainBundleIs(device::kSpringBoardBundleId)) return;
  objc::Runtime& runtime = *objc::Runtime::current();
  runtime.addClasses({VelumoQuickEditWindow::definition(), VelumoQuickEditRootViewController::definition()});
  runtime.addClasses(quickEditPageClasses());
  runtime.addClasses(dockBlurPickerClasses());
  // The hooks depend on this class, so a failure here leaves the icon classes untouched, although
  // the window and page classes stay registered.
  if (!makeBoxViewClass()) return;
  hook_scheme::installSteps(editBoxSteps());
}

}  // namespace

}  // namespace velumo_qe

device::LibraryImage velumoQuickEditLibrary() {
  return {"Velumo_QE", {device::kSpringBoardBundleId}, &velumo_qe::construct};
}
