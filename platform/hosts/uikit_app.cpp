/*
 * Connects an app to the status bar and the keyboard. An app definition is wrapped so that
 * becoming active and a service change both lead to the same redraw, which takes its text from the
 * device and from the app that opened this one. The keyboard is raised by giving a text field
 * focus and lowered by taking focus away from whichever responder has it.
 */
#include "platform/hosts/uikit_app.h"

#include "platform/device/device.h"
#include "platform/uikit/keyboard.h"
#include "platform/uikit/text_field.h"

namespace hosts {

namespace {

// The field an app focuses when a person starts typing outside any field of its own (a search
// field, say).
struct KeyboardHostState {
  objc::Ref<uikit::UITextField> field;
};

std::string displayName(device::Process& process, const std::string& bundleIdentifier) {
  // An identifier the catalogue does not know is shown as it stands, so the bar never loses the
  // opener's name.
  const device::AppDefinition* app = process.device().apps().find(bundleIdentifier);
  return app ? app->displayName : bundleIdentifier;
}

}  // namespace

void refreshStatusBar(device::Process& process) {
  // The shared bar belongs to the current process, so the lookup and the update both happen inside
  // run.
  process.run([&] {
    objc::Ref<uikit::UIStatusBar> bar = uikit::UIStatusBar::shared();
    if (!bar) return;
    const std::string& opener = process.openedFrom();
    bar->update(process.device().serviceString(), opener.empty() ? "" : displayName(process, opener));
  });
}

device::AppDefinition withSystemUI(device::AppDefinition app) {
  // The app's own handler is moved out before the field is overwritten, and the wrapper keeps it.
  // The bar is redrawn first, so that handler already finds it up to date; an app without a
  // handler gets just the redraw.
  auto becomeActive = std::move(app.didBecomeActive);
  app.didBecomeActive = [becomeActive](device::Process& process) {
    refreshStatusBar(process);
    if (becomeActive) becomeActive(process);
  };
  app.serviceDidChange = &refreshStatusBar;
  return app;
}

std::optional<uikit::StatusBarReadout> statusBarReadout() {
  objc::Ref<uikit::UIStatusBar> bar = uikit::UIStatusBar::shared();
  if (!bar) return std::nullopt;
  return bar->readout();
}

bool raiseKeyboard() {
  if (!objc::objc_getClass(uikit::UIKeyboardLayoutStar::kClassName)) return false;
  if (uikit::UIKeyboardLayoutStar::active()) return true;
  // The field is made once per runtime and held here, so raising the keyboard again focuses the
  // same one.
  KeyboardHostState& state = objc::Runtime::current()->local<KeyboardHostState>();
  if (!state.field) state.field = uikit::UITextField::make();
  return state.field->becomeFirstResponder();
}

void lowerKeyboard() {
  if (uikit::UIResponder* responder = uikit::UIResponder::currentFirstResponder())
    responder->resignFirstResponder();
}

}  // namespace hosts
