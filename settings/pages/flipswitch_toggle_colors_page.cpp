// The Flipswitch toggle-colour page: one colour per switch that the Flipswitch panel reports, for
// control centres built on that library. Its "Use Custom Colors" switch is stored in the control
// centre's dictionary; its colours and the import in the toggle colours.
#include "platform/device/dlopen.h"
#include "platform/outside/messages.h"
#include "platform/uikit/color.h"
#include "platform/uikit/image.h"
#include "platform/uikit/screen.h"
#include "settings/pages/page_list.h"
#include "settings/pages/toggle_colors.h"
#include "settings/shell/localizer.h"
#include "settings/shell/messages.h"
#include "settings/shell/row_value.h"
#include "store/read.h"
#include "store/write.h"

namespace velumo {

namespace flipswitch_toggle_colors_page {

using foundation::NSArray;
using foundation::NSMutableArray;
using foundation::NSMutableDictionary;
using foundation::NSString;
using namespace toggle_colors;

constexpr const char* kFlipswitchLibrary = "/usr/lib/libflipswitch.dylib";
constexpr const char* kGlyphTemplate = "/Library/Application Support/FlipControlCenter/TopShelf8.bundle";
constexpr const char* kBlack = "#000000";

Ref<NSArray> switchColorRows(TKVelumoListController* page);

constexpr RowSpec kRows[] = {
    group("", Text::Localized),
    switchRow("Use Custom Colors", kUsesCustomColors),
    group("Custom Colors", Text::Localized),
    custom(&switchColorRows),
    kImportGroup,
    kImportRow,
};

constexpr PostSpec kPosts[] = {kSettingsChanged};

// The pattern's dictionary is the toggle colours (the working copy the colour rows and the import
// use); the switch reads and writes the control centre's dictionary, kept in `ccDefaults`.
constexpr PageDescription kPage{.className = entry::flipswitchToggleColors.className,
                                .dictionary = store::kToggleColoringDefaults,
                                .rows = kRows,
                                .posts = kPosts};

constexpr PostSpec kColorPosts[] = {{Centre::DarwinByName, store::notification::kSettings}};
constexpr ColorSave kColorSave{
    .posts = kColorPosts, .delay = 0.1, .refresh = kRefresh, .delayedPosts = kDelayedPosts};

// The switch's glyph in the on state at the screen's scale, flattened to black: the row's icon.
Ref<uikit::UIImage> switchIcon(objc::Object* panel, NSString* identifier) {
  Ref<foundation::NSBundle> glyphTemplate =
      foundation::NSBundle::bundleWithPath(NSString::make(kGlyphTemplate));
  Ref<uikit::UIImage> glyph = objc::send<Ref<uikit::UIImage>>(
      panel, outside::msg::imageOfSwitchState_controlState_scale_forSwitchIdentifier_usingTemplate,
      foundation::NSInteger(1), foundation::NSInteger(0), uikit::UIScreen::mainScreen()->scale(), identifier,
      glyphTemplate.get());
  return glyph ? glyph->flatImageWithColor(uikit::UIColor::blackColor()) : nullptr;
}

// One colour row per switch of the panel, in its order; none when the library or its panel is
// missing. The library is opened each time the rows are built.
Ref<NSArray> switchColorRows(TKVelumoListController* page) {
  device::dlopen(kFlipswitchLibrary, device::kRTLDNow);
  Ref<objc::Object> panel =
      objc::send<Ref<objc::Object>>(objc::objc_getClass("FSSwitchPanel"), outside::msg::sharedPanel);
  Ref<NSArray> identifiers = objc::send<Ref<NSArray>>(panel, outside::msg::switchIdentifiers);
  Ref<NSMutableArray> rows = NSMutableArray::make();
  if (!identifiers) return rows;
  for (const Ref<objc::Object>& object : *identifiers) {
    auto* identifier = dynamic_cast<NSString*>(object.get());
    if (!identifier) continue;
    Ref<NSString> title =
        objc::send<Ref<NSString>>(panel, outside::msg::titleForSwitchIdentifier, identifier);
    const std::string titleText = title ? title->utf8() : "";
    const std::string colorKey = identifier->utf8();
    const RowSpec spec = colorRow(titleText.c_str(), msg::setColorForFlipswitchSpecifier,
                                  store::kToggleColoringDefaults, colorKey.c_str(), kBlack);
    Ref<NSMutableArray> made = rowsFor(spec, page);
    for (const Ref<objc::Object>& object : *made) {
      auto* row = static_cast<PSSpecifier*>(object.get());
      if (Ref<uikit::UIImage> icon = switchIcon(panel, identifier))
        row->setProperty(icon, property::kIconImage);
      rows->addObject(row);
    }
  }
  return rows;
}

class TKVelumoFCCLustrinListController : public TKVelumoAreaListController {
 public:
  TKVelumoFCCLustrinListController() : TKVelumoAreaListController(kPage) {}

  static objc::ClassDefinition definition() {
    using C = TKVelumoFCCLustrinListController;
    using objc::method;
    objc::ClassDefinition page = areaPageDefinition(
        kPage.className, kPage, &objc::makeInstance<C>,
        {method<&C::initImpl>(msg::init),
         method<&C::setPreferenceValueImpl>(msg::setPreferenceValue_specifier),
         method<&C::readPreferenceValueImpl>(msg::readPreferenceValue),
         method<&C::loadViewImpl>(msg::loadView), method<&C::importImpl>(msg::handleImportingLustrin2Colors),
         method<&C::saveHexStringImpl>(msg::saveHexString_forKey),
         method<&C::setColorForSwitchImpl>(msg::setColorForFlipswitchSpecifier),
         method<&C::ccDefaultsImpl>(msg::ccDefaults), method<&C::setCcDefaultsImpl>(msg::setCcDefaults)});
    page.ivars.push_back(objc::ivar<&C::ccDefaults_>("_ccDefaults"));
    return page;
  }

 private:
  using C = TKVelumoFCCLustrinListController;

  Ref<objc::Object> initImpl() {
    Ref<objc::Object> self = objc::sendSuper<Ref<objc::Object>>(objc::classOf<C>(), this, msg::init);
    if (self) ccDefaults_ = store::readDictionary(store::kControlCenterDefaults)->mutableCopy();
    return self;
  }

  Ref<objc::Object> readPreferenceValueImpl(PSSpecifier* row) {
    const std::string key = row ? row->key() : "";
    return key.empty() ? nullptr : valueShownBy(row, ccDefaults_->objectForKey(std::string_view(key)));
  }

  // Stores in the control centre's dictionary and announces it; the toggle colours are untouched.
  void setPreferenceValueImpl(objc::Object* value, PSSpecifier* row) {
    const std::string key = row ? row->key() : "";
    if (key.empty() || !value) return;
    Ref<C> keepAlive(this);
    ccDefaults_ = store::writeValue(store::kControlCenterDefaults, key, value, [] {
                    post(kSettingsChanged);
                  }).dictionary;
  }

  void loadViewImpl() {
    objc::sendSuper<void>(objc::classOf<C>(), this, msg::loadView);
    setTitle(localized("Available Switches"));
  }

  void importImpl(PSSpecifier*) { importOtherProductColors(this); }

  void saveHexStringImpl(NSString* text, NSString* key) {
    if (!text || !key) return;
    setUserDefaultsImpl(saveColorText(this, store::kToggleColoringDefaults, key->utf8(), text, kColorSave));
  }

  // The alert offers alpha and starts at the switch's stored colour, else black.
  void setColorForSwitchImpl(PSSpecifier* row) {
    presentToggleColorAlert(this, row, true, kBlack, msg::saveHexString_forKey);
  }

  Ref<objc::Object> ccDefaultsImpl() const { return ccDefaults_; }
  void setCcDefaultsImpl(objc::Object* dictionary) {
    if (auto* copy = dynamic_cast<foundation::NSDictionary*>(dictionary)) ccDefaults_ = copy->mutableCopy();
  }

  Ref<NSMutableDictionary> ccDefaults_ = NSMutableDictionary::make();
};

}  // namespace flipswitch_toggle_colors_page

objc::ClassDefinition pages::flipswitchToggleColors() {
  using namespace flipswitch_toggle_colors_page;
  return TKVelumoFCCLustrinListController::definition();
}

}  // namespace velumo
