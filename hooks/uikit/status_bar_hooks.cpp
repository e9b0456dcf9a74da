// The status bar: the carrier text chosen from the service string, the time drawn in the default
// weight, and no breadcrumb.
#include "hooks/uikit/hooks.h"
#include "platform/foundation/attributed_string.h"
#include "platform/foundation/bundle.h"

namespace velumo_uikit {

namespace {

using foundation::NSString;

constexpr char kSpringBoardPath[] = "/System/Library/CoreServices/SpringBoard.app";
// The table is named without its extension: the bundle appends ".strings" itself.
constexpr char kSpringBoardTable[] = "SpringBoard";
constexpr char kFontAttribute[] = "NSFont";

// SpringBoard's own text for `key`, looked up afresh on every call.
Text springBoardText(const char* key) {
  const Ref<foundation::NSBundle> springBoard =
      foundation::NSBundle::bundleWithPath(NSString::make(kSpringBoardPath));
  if (!springBoard) return nullptr;
  return springBoard->localizedStringForKey(NSString::make(key).get(), NSString::make("").get(),
                                            NSString::make(kSpringBoardTable).get());
}

bool equal(const NSString* a, const NSString* b) {
  return a && a->isEqualToString(b);
}

// The text the status bar shows for `service`: the first of Wi-Fi calling, no service and searching
// whose own switch is on, else the custom carrier text while that switch is on, else the service.
Text carrierTextFor(NSString* service) {
  const State& s = state();
  const bool wifiCalling = service && (service->containsString(NSString::make("Wi-Fi").get()) ||
                                       service->containsString(NSString::make("WiFi").get()) ||
                                       equal(service, s.wifiCarrierText.get()));
  const bool noService = equal(service, springBoardText("NO_SERVICE").get());
  const bool searching = equal(service, springBoardText("SEARCHING").get());
  if (wifiCalling && s.customWifiCallingText) return s.wifiCarrierText;
  if (noService && s.customNoServiceText) return s.noServiceText;
  if (searching && s.customSearchingText) return s.searchingText;
  if (s.customCarrier) return s.carrierText;
  return Text(service);
}

}  // namespace

BOOL updateServiceItem(id self, SEL cmd, long contentType, id serviceString, id crossfadeString,
                       double maxWidth, long actions) {
  const State& s = state();
  if (!s.master)
    return s.updateServiceItem(self, cmd, contentType, serviceString, crossfadeString, maxWidth, actions);
  const Text shown = carrierTextFor(dynamic_cast<NSString*>(serviceString));
  return s.updateServiceItem(self, cmd, contentType, shown.get(), crossfadeString, maxWidth, actions);
}

// The text drawn with every font attribute removed, so the view's default font applies.
void setAttributedString(id self, SEL cmd, id text) {
  const State& s = state();
  auto* original = dynamic_cast<foundation::NSAttributedString*>(text);
  if (!active(&State::unboldStatusBar) || !original) return s.setAttributedString(self, cmd, text);
  const Ref<foundation::NSMutableAttributedString> stripped = original->mutableCopy();
  const Ref<NSString> fontAttribute = NSString::make(kFontAttribute);
  original->enumerateAttributesInRange(
      {0, original->length()}, 0,
      [&](foundation::NSDictionary* attributes, foundation::NSRange range, bool*) {
        for (const auto& [name, value] : attributes->entries())
          if (name == kFontAttribute) stripped->removeAttribute(fontAttribute.get(), range);
      });
  s.setAttributedString(self, cmd, stripped.get());
}

long timeTextStyle(id self, SEL cmd) {
  if (active(&State::unboldStatusBar)) return 0;
  return state().timeTextStyle(self, cmd);
}

BOOL canShowBreadcrumbs(id self, SEL cmd) {
  if (active(&State::noBreadcrumbs)) return objc::NO;
  return state().canShowBreadcrumbs(self, cmd);
}

}  // namespace velumo_uikit
