/*
 * Runs the root settings page: a sectioned list of links headed by a master switch, a bar button
 * that opens the respring sheet, and a logo that fades in as the title. The rows come from
 * crossing the section table with the page list and are kept in `_specifiers`. Loading the view
 * installs the button, and viewDidLoad places the logo invisibly and starts a timer whose message,
 * increaseAlpha, reveals it. The class definition at the end ties these methods to the selectors
 * the framework, timer and button send.
 */
#include "settings/shell/root_list_controller.h"

#include "platform/runloop/timer.h"
#include "platform/uikit/image.h"
#include "platform/uikit/image_view.h"
#include "platform/uikit/navigation_item.h"
#include "settings/pages/page_list.h"
#include "settings/shell/localizer.h"
#include "settings/shell/respring_sheet.h"
#include "settings/shell/row_properties.h"
#include "store/names.h"

namespace velumo {

using foundation::NSMutableArray;
using foundation::NSNumber;
using foundation::NSString;
using objc::Ref;
using preferences::PSSpecifier;

namespace {

// The root page's groups in order. Each shows the links of the pages the page list puts in it, in
// the list's order; the first starts with the master switch.
struct RootSection {
  RootGroup group;
  const char* title = nullptr;  // shown as written; none: an untitled group
  bool masterSwitch = false;
};

// Fields left out take their defaults, so the Areas entry is an untitled group without a switch. A
// page whose root group has no entry here gets no link on the root page.
constexpr RootSection kSections[] = {
    {RootGroup::Top, nullptr, true},
    {RootGroup::Areas},
    {RootGroup::FirstPartyApps, "First Party Apps"},
    {RootGroup::Reactions, "Reactions"},
};

constexpr const char* kMasterSwitchTitle = "Enable";
constexpr const char* kMasterSwitchIcon = "enableIcon.png";

// Read from the file on each call, not through the named-image cache that the area pages' rows
// use.
Ref<uikit::UIImage> icon(const char* file) {
  return uikit::UIImage::imageWithContentsOfFile(NSString::make(std::string(kImagesFolder) + file));
}

// A root row shows its icon and is always enabled.
void setIcon(PSSpecifier* row, const char* file) {
  row->setProperty(icon(file), property::kIconImage);
  row->setProperty(NSNumber::numberWithBool(true), property::kEnabled);
}

Ref<PSSpecifier> masterSwitch(VelumoListController* root) {
  // The framework's own getter and setter store the switch under `key` in the `defaults` domain and
  // post nothing.
  Ref<PSSpecifier> row = PSSpecifier::preferenceSpecifierNamed(
      localized(kMasterSwitchTitle), root, msg::setPreferenceValue_specifier, msg::readPreferenceValue,
      nullptr, preferences::PSSwitchCell, nullptr);
  row->setProperty(NSString::make(store::kEnableKey), property::kKey);
  row->setProperty(NSString::make(store::kDomain), property::kDefaults);
  setIcon(row, kMasterSwitchIcon);
  return row;
}

// The root page's link to `page`.
Ref<PSSpecifier> link(VelumoListController* root, const PageEntry& page) {
  // A link stores no value, hence no setter or getter; the detail class is what the framework
  // opens on a tap. Its title is shown as written, whereas the master switch's title is localized.
  Ref<PSSpecifier> row = PSSpecifier::preferenceSpecifierNamed(NSString::make(page.rootTitle), root, nullptr,
                                                               nullptr, objc::objc_getClass(page.className),
                                                               preferences::PSLinkListCell, nullptr);
  setIcon(row, page.rootIcon);
  return row;
}

}  // namespace

Ref<foundation::NSArray> VelumoListController::specifiersImpl() {
  // The rows are built on the first call and the same objects are answered afterwards, until
  // `_specifiers` is cleared.
  if (_specifiers) return _specifiers;
  Ref<NSMutableArray> rows = NSMutableArray::make();
  for (const RootSection& section : kSections) {
    // The group row has to come first, because a group specifier opens a section that takes in the
    // rows after it, up to the next group.
    rows->addObject(section.title ? PSSpecifier::groupSpecifierWithName(NSString::make(section.title))
                                  : PSSpecifier::emptyGroupSpecifier());
    if (section.masterSwitch) rows->addObject(masterSwitch(this));
    // The whole page list is scanned once per section, which keeps its order within each group.
    // For the Top section the switch has already been added, so its links follow it.
    for (const PageEntry& page : pages::kAll)
      if (page.rootGroup == section.group) rows->addObject(link(this, page));
  }
  // Stores an immutable copy, so the cached list cannot be altered through the array used to build
  // it.
  _specifiers = rows->copy();
  return _specifiers;
}

void VelumoListController::loadViewImpl() {
  // The superclass creates the view, so it runs before this page adds its own parts.
  objc::sendSuper<void>(objc::classOf<VelumoListController>(), this, msg::loadView);
  // This button is also what the respring sheet's popover points at, so it must stay the right bar
  // item.
  barButton_ = uikit::UIBarButtonItem::withTitle(localized("Respring"), uikit::UIBarButtonItemStyleDone, this,
                                                 msg::respring);
  navigationItem()->setRightBarButtonItem(barButton_);
}

void VelumoListController::viewDidLoadImpl() {
  // A template image takes the navigation bar's tint.
  Ref<uikit::UIImage> logo = uikit::UIImage::allocInitWithContentsOfFile(
      NSString::make(std::string(kImagesFolder) + "headerLogo.png"));
  // If the logo file cannot be read, the title view is still installed, just without an image.
  Ref<uikit::UIImage> templateLogo =
      logo ? logo->imageWithRenderingMode(uikit::UIImageRenderingModeAlwaysTemplate) : nullptr;
  Ref<uikit::UIImageView> titleView = uikit::UIImageView::withImage(templateLogo);
  navigationItem()->setTitleView(titleView);
  // Hidden from the start so that the later animation has something to fade in.
  titleView->setAlpha(0);
  objc::sendSuper<void>(objc::classOf<VelumoListController>(), this, msg::viewDidLoad);
  // Fires once. With the 0.5 second wait here and the 0.5 second animation in increaseAlpha, the
  // logo is fully visible about one second after loading. The timer retains its target, so the
  // page stays alive at least until it fires.
  foundation::NSTimer::scheduledTimer(0.5, this, msg::increaseAlpha, nullptr, false);
}

void VelumoListController::increaseAlpha() {
  // Read back from the navigation item when the timer fires, so whatever title view is there by
  // then is the one faded in; the block tolerates there being none. The capture holds a reference
  // for as long as the animation block lives.
  Ref<uikit::UIView> titleView = navigationItem()->titleView();
  uikit::UIView::animate(0.5, [titleView] {
    if (titleView) titleView->setAlpha(1);
  });
}

// The sender is ignored; the sheet needs only the page, for its bar button and navigation
// controller.
void VelumoListController::respring(objc::Object*) {
  presentRespringSheet(this);
}

objc::ClassDefinition VelumoListController::definition() {
  using objc::method;
  // The runtime finds only the methods listed here. The timer and bar button send their messages
  // by selector, so dropping increaseAlpha or respring from the list would still compile but fail
  // with an unrecognized selector when the message arrives.
  return {kClassName,
          TKVelumoListController::kClassName,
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
