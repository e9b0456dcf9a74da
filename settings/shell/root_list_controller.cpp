#include "settings/shell/root_list_controller.h"

#include "platform/foundation/timer.h"
#include "platform/uikit/image.h"
#include "platform/uikit/image_view.h"
#include "platform/uikit/navigation_item.h"
#include "settings/shell/localizer.h"
#include "settings/shell/respring_sheet.h"
#include "store/names.h"

namespace velumo {

using foundation::NSMutableArray;
using foundation::NSNumber;
using foundation::NSString;
using objc::Ref;
using preferences::PSSpecifier;

namespace {

// One row of the root page: a titled or untitled group, or a link to an area page with its icon.
struct RootRow {
  enum Kind { UntitledGroup, Group, MasterSwitch, Link } kind;
  const char* title = nullptr;
  const char* pageClass = nullptr;
  const char* icon = nullptr;
};

constexpr RootRow kRows[] = {
    {RootRow::UntitledGroup},
    {RootRow::MasterSwitch, "Enable", nullptr, "enableIcon.png"},
    {RootRow::Link, "Quick Edit Menu", "TKVelumoQuickEditListController", "vluQuickEditSettingsIcon.png"},
    {RootRow::UntitledGroup},
    {RootRow::Link, "Alerts", "TKVelumoAlertsListController", "vluAppAlertsSettingsIcon.png"},
    {RootRow::Link, "Animations", "TKVelumoAnimationsListController", "vluAppAnimationsSettingsIcon.png"},
    {RootRow::Link, "App Hide", "TKVelumoAppHideListController", "vluAppHideSettingsIcon.png"},
    {RootRow::Link, "App Switcher", "TKVelumoAppSwitcherListController", "vluAppSwitcherSettingsIcon.png"},
    {RootRow::Link, "Control Center", "TKVelumoControlCenterListController",
     "vluControlCenterSettingsIcon.png"},
    {RootRow::Link, "Dock", "TKVelumoDockListController", "vluDockSettingsIcon.png"},
    {RootRow::Link, "Folders", "TKVelumoFoldersListController", "vluFoldersSettingsIcon.png"},
    {RootRow::Link, "Force Touch", "TKVelumoForceTouchListController", "vluAppForceTouchSettingsIcon.png"},
    {RootRow::Link, "Home Screen", "TKVelumoHomeScreenListController", "vluHomeScreenSettingsIcon.png"},
    {RootRow::Link, "Icons", "TKVelumoIconsListController", "vluIconsSettingsIcon.png"},
    {RootRow::Link, "LockScreen", "TKVelumoLockScreenListController", "vluLockScreenSettingsIcon.png"},
    {RootRow::Link, "Medusa", "TKVelumoMedusaListController", "vluMedusaSettingsIcon.png"},
    {RootRow::Link, "Notification Center", "TKVelumoNotificationCenterListController",
     "vluNotificationsCenterSettingsIcon.png"},
    {RootRow::Link, "Power Down", "TKVelumoPowerDownListController", "vluPowerDownSettingsIcon.png"},
    {RootRow::Link, "Restrictions", "TKVelumoRestrictionsListController", "vluRestrictionsSettingsIcon.png"},
    {RootRow::Link, "Status Bar", "TKVelumoStatusBarListController", "vluStatusBarSettingsIcon.png"},
    {RootRow::Link, "System Wide", "TKVelumoSystemWideListController", "vluAdvancedSettingsIcon.png"},
    {RootRow::Group, "First Party Apps"},
    {RootRow::Link, "Camera", "TKVelumoCameraListController", "vluCameraSettingsIcon.png"},
    {RootRow::Link, "Messages", "TKVelumoMessagesListController", "vluMessagesSettingsIcon.png"},
    {RootRow::Link, "Phone", "TKVelumoPhoneListController", "vluPhoneSettingsIcon.png"},
    {RootRow::Link, "Settings", "TKVelumoPreferencesListController", "vluPreferenesSettingsIcon.png"},
    {RootRow::Link, "Weather", "TKVelumoWeatherListController", "vluWeatherSettingsIcon.png"},
    {RootRow::Group, "Reactions"},
    {RootRow::Link, "Music Changes", "TKVelumoMusicListController", "vluMusicChangesSettingsIcon.png"},
};

Ref<uikit::UIImage> icon(const char* file) {
  return uikit::UIImage::imageWithContentsOfFile(NSString::make(std::string(kImagesFolder) + file));
}

}  // namespace

Ref<foundation::NSArray> VelumoListController::specifiersImpl() {
  if (_specifiers) return _specifiers;
  Ref<NSMutableArray> rows = NSMutableArray::make();
  for (const RootRow& row : kRows) {
    Ref<PSSpecifier> specifier;
    switch (row.kind) {
      case RootRow::UntitledGroup:
        specifier = PSSpecifier::emptyGroupSpecifier();
        break;
      case RootRow::Group:
        specifier = PSSpecifier::groupSpecifierWithName(NSString::make(row.title));
        break;
      case RootRow::MasterSwitch:
        // The framework's own getter and setter store the switch under `key` in the `defaults`
        // domain and post nothing.
        specifier = PSSpecifier::preferenceSpecifierNamed(
            localized(row.title), this, msg::setPreferenceValue_specifier, msg::readPreferenceValue, nullptr,
            preferences::PSSwitchCell, nullptr);
        specifier->setProperty(NSString::make(store::kEnableKey), "key");
        specifier->setProperty(NSString::make(store::kDomain), "defaults");
        break;
      case RootRow::Link:
        specifier = PSSpecifier::preferenceSpecifierNamed(NSString::make(row.title), this, nullptr, nullptr,
                                                          objc::objc_getClass(row.pageClass),
                                                          preferences::PSLinkListCell, nullptr);
        break;
    }
    if (row.icon) {
      specifier->setProperty(icon(row.icon), "iconImage");
      specifier->setProperty(NSNumber::numberWithBool(true), "enabled");
    }
    rows->addObject(specifier);
  }
  _specifiers = rows->copy();
  return _specifiers;
}

void VelumoListController::loadViewImpl() {
  objc::sendSuper<void>(objc::classOf<VelumoListController>(), this, msg::loadView);
  barButton_ = uikit::UIBarButtonItem::withTitle(localized("Respring"), uikit::UIBarButtonItemStyleDone, this,
                                                 msg::respring);
  navigationItem()->setRightBarButtonItem(barButton_);
}

void VelumoListController::viewDidLoadImpl() {
  // A template image takes the navigation bar's tint.
  Ref<uikit::UIImage> logo = uikit::UIImage::allocInitWithContentsOfFile(
      NSString::make(std::string(kImagesFolder) + "headerLogo.png"));
  Ref<uikit::UIImage> templateLogo =
      logo ? logo->imageWithRenderingMode(uikit::UIImageRenderingModeAlwaysTemplate) : nullptr;
  Ref<uikit::UIImageView> titleView = uikit::UIImageView::withImage(templateLogo);
  navigationItem()->setTitleView(titleView);
  titleView->setAlpha(0);
  objc::sendSuper<void>(objc::classOf<VelumoListController>(), this, msg::viewDidLoad);
  foundation::NSTimer::scheduledTimer(0.5, this, msg::increaseAlpha, nullptr, false);
}

void VelumoListController::increaseAlpha() {
  Ref<uikit::UIView> titleView = navigationItem()->titleView();
  uikit::UIView::animate(0.5, [titleView] {
    if (titleView) titleView->setAlpha(1);
  });
}

void VelumoListController::respring(objc::Object*) {
  presentRespringSheet(this);
}

objc::ClassDefinition VelumoListController::definition() {
  using objc::method;
  return {kClassName,
          "TKVelumoListController",
          &objc::makeInstance<VelumoListController>,
          {
              method<&VelumoListController::specifiersImpl>(msg::specifiers),
              method<&VelumoListController::loadViewImpl>(msg::loadView),
              method<&VelumoListController::viewDidLoadImpl>(msg::viewDidLoad),
              method<&VelumoListController::increaseAlpha>(msg::increaseAlpha),
              method<&VelumoListController::respring>(msg::respring),
          },
          {}};
}

}  // namespace velumo
