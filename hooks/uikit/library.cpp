/*
 * Binds the hooks of hooks.h to their classes, and the stored settings to the flags and texts
 * those hooks read. At load the constructor exports the four texts, reads the store file, then
 * works through the steps, so a hook's first call already finds loaded values. Each later reload
 * notification repeats only the reading; hooks stay installed whatever the flags say.
 */
#include "hooks/uikit/library.h"

#include <array>

#include "hooks/uikit/hooks.h"
#include "platform/device/app_catalogue.h"
#include "store/names.h"

namespace velumo_uikit {
namespace {

using hook_scheme::FlagSource;
using hook_scheme::hookStep;
using hook_scheme::TextSource;

// Classes that take more than one step are named here; a class with a single step is spelled out
// in its row.
constexpr char kKeyboard[] = "UIKeyboardLayoutStar";
constexpr char kTable[] = "UITableView";
constexpr char kCell[] = "UITableViewCell";
constexpr char kBadgedCell[] = "PSBadgedTableCell";

// In the loader's order; a missing key keeps the flag.
const std::array kFlags{
    FlagSource<State>{store::key::kUserDisablesBreadcrumbs, &State::noBreadcrumbs},
    FlagSource<State>{store::key::kUserHidesKeyboardDictationKey, &State::hideDictationKey},
    FlagSource<State>{store::key::kUserHidesTableSeperators, &State::hideSeparators},
    FlagSource<State>{store::key::kUserRequestsKeyboardHaptics, &State::keyboardHaptics},
    FlagSource<State>{store::key::kUserRequests103PasscodeDash, &State::passcodeDots},
    FlagSource<State>{store::key::kUserRequestsRemovingSoftwareBadge, &State::removeBadges},
    FlagSource<State>{store::key::kUserRequestsDisablingAppSpecs, &State::noAppSection},
    FlagSource<State>{store::key::kUserRequestsUnboldStatusBar, &State::unboldStatusBar},
    FlagSource<State>{store::key::kUsesCustomCarrierText, &State::customCarrier},
    FlagSource<State>{store::key::kUserRequestsCustomWifiCallingString, &State::customWifiCallingText},
    FlagSource<State>{store::key::kUserRequestsCustomSearchingString, &State::customSearchingText},
    FlagSource<State>{store::key::kUserRequestsCustomNoServiceString, &State::customNoServiceText},
};

// After the flags; a missing key keeps the text.
const std::array kTexts{
    TextSource<State>{store::key::kUserCustomCarrierText, &State::carrierText},
    TextSource<State>{store::key::kUserCustomWifiCarrierText, &State::wifiCarrierText},
    TextSource<State>{store::key::kUserCustomSearchingText, &State::searchingText},
    TextSource<State>{store::key::kUserCustomNoServiceText, &State::noServiceText},
};

// The last three rows are limited to the Settings app: it works through all 17 rows, any other
// host through the first 14. A skipped row leaves its slot null, which is harmless because its
// hook is not installed either. The two added keyboard methods belong with the touch hook, which
// sends tapticFeedback to the keyboard, which in turn sends tapticEngine. The observer may stand
// before the Settings rows because a reload writes flags and texts, not slots.
const std::array kSteps{
    hookStep<&State::initPasscodeField, &initPasscodeField>("PSPasscodeField",
                                                            msg::initWithNumberOfEntryFields),
    hookStep<&State::setAttributedString, &setAttributedString>("_UIExpandingGlyphsView",
                                                                msg::setAttributedString),
    hookStep<&State::updateServiceItem, &updateServiceItem>(
        "UIStatusBarServiceItemView",
        msg::updateForContentType_serviceString_serviceCrossfadeString_maxWidth_actions),
    hookStep<&State::timeTextStyle, &timeTextStyle>("UIStatusBarTimeItemView", msg::textStyle),
    hookStep<&State::shouldShowDictationKey, &shouldShowDictationKey>(kKeyboard, msg::shouldShowDictationKey),
    hookStep<&State::keyboardTouchesBegan, &keyboardTouchesBegan>(kKeyboard, msg::touchesBegan_withEvent),
    hook_scheme::addMethodStep<&tapticEngine>(kKeyboard, msg::tapticEngine),
    hook_scheme::addMethodStep<&tapticFeedback>(kKeyboard, msg::tapticFeedback),
    hookStep<&State::canShowBreadcrumbs, &canShowBreadcrumbs>("UIStatusBarForegroundStyleAttributes",
                                                              msg::canShowBreadcrumbs),
    hookStep<&State::setSeparatorStyle, &setSeparatorStyle>(kTable, msg::setSeparatorStyle),
    hookStep<&State::separatorStyle, &separatorStyle>(kTable, msg::separatorStyle),
    hookStep<&State::setCellSeparatorHidden, &setCellSeparatorHidden>(kCell, msg::_setSeparatorHidden),
    hookStep<&State::cellSeparatorHidden, &cellSeparatorHidden>(kCell, msg::_separatorHidden),
    hook_scheme::reloadObserverStep(),
    hookStep<&State::badgedCellLayoutSubviews, &badgedCellLayoutSubviews>(kBadgedCell, msg::layoutSubviews,
                                                                          device::kSettingsBundleId),
    hookStep<&State::badgeWithInteger, &badgeWithInteger>(kBadgedCell, msg::badgeWithInteger,
                                                          device::kSettingsBundleId),
    hookStep<&State::loadThirdPartySpecifiers, &loadThirdPartySpecifiers>(
        "PSUIPrefsListController", msg::_loadThirdPartySpecifiersWithCompletion, device::kSettingsBundleId),
};

// What is exported is the address of the state's member, not the string it holds at that moment. A
// reload assigns to the same member, so an address looked up earlier leads to the new text. The
// quoted names are what a lookup must match; they are independent of the member names.
const std::array kExports{
    hook_scheme::exportedVariable<&State::carrierText>("kCustomCarrierText"),
    hook_scheme::exportedVariable<&State::wifiCarrierText>("kCustomWifiCarrierText"),
    hook_scheme::exportedVariable<&State::searchingText>("kCustomSearchingCarrierText"),
    hook_scheme::exportedVariable<&State::noServiceText>("kCustomNoServiceCarrierText"),
};

// With Keep, deleting a key does not switch its feature off in a running process. If noBreadcrumbs
// was loaded as true and the key then disappears, the next reload leaves it true; a stored NO is
// what clears it. The Phone library uses Clear, where the same deletion gives false.
const hook_scheme::HookLibrary<State> kLibrary{
    store::WhenAbsent::Keep, kFlags, kTexts, kSteps, kExports, store::notification::kSettingsUIKit,
};

}  // namespace
}  // namespace velumo_uikit

// Every process that loads the library runs the constructor for itself and has its own flags,
// texts and slots. One posted Darwin notification reaches them all, each through the observer it
// registered.
device::LibraryImage velumoUIKitLibrary() {
  return {"Velumo_UIKit",
          {device::kUIKitFilterBundle},
          &hook_scheme::constructHookLibrary<velumo_uikit::kLibrary>};
}
