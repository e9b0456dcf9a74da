// TKVelumoAreaListController: what every area page does, written once. A page is a PageDescription
// (its class name, its area dictionary, its rows as data, its posts, the rows its switches show and
// hide, and which bar buttons and observers it has) and one line in settings/pages/page_list.h, which
// gives its class name (and its root link):
//
//   namespace folders_page {  // named after the file, so the build may compile pages together
//   constexpr PageDescription kPage{.className = entry::folders.className,
//                                   .dictionary = store::kFoldersDefaults, .rows = kRows, ...};
//   }  // namespace folders_page
//   objc::ClassDefinition pages::folders() {
//     using namespace folders_page;
//     return areaPageDefinition<kPage>();
//   }
//
// The page keeps a working copy of its area dictionary (`userDefaults`), loaded at `init`. Its
// getter answers from that copy, never applying a row's `default`. Its setter stores one key
// through the store's write protocol, posts the page's notifications, and then shows or hides
// the rows a controlling switch governs, reusing the same row objects each time.
//
// A page that needs more than data registers its own class (a C++ subclass, made with its own
// factory) with extra methods, and calls the pattern's through objc::sendSuper.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/objc/any_message.h"
#include "platform/runloop/notification_center.h"
#include "platform/uikit/bar_button_item.h"
#include "settings/shell/base_list_controller.h"
#include "settings/shell/page_posts.h"
#include "settings/shell/page_rows.h"

namespace velumo {

// Rows a controlling switch shows while it is on. They are made by `createDynamicSpecs` into a
// holder (one row, or an array of rows) and stand directly after the row whose key is the anchor.
struct OptionalRows {
  const char* controllingKey = nullptr;
  // The holder's property name (e.g. "springySpecs"): the page answers `springySpecs` and
  // `setSpringySpecs:`.
  const char* holder = nullptr;
  std::span<const RowSpec> rows{};
  bool singleRow = false;           // the holder is the first row itself, not an array
  const char* anchorKey = nullptr;  // absent: the controlling key
  // Where the rows stand instead while another switch is stored on (the row that switch shows):
  // e.g. after an opacity slider when it is shown, else after the anchor.
  const char* anchorSwitch = nullptr;
  const char* switchedAnchor = nullptr;
  // Whether the rows show for the controlling key's stored value (absent: its boolean value), e.g.
  // while a stored style is one number.
  bool (*shownFor)(objc::Object* stored) = nullptr;

  const char* anchor() const { return anchorKey ? anchorKey : controllingKey; }
};

// The row-update operation an area page's setter sends for a key that shows or hides rows: one of
// the declared row-update messages (msg::RowUpdateMessage), sent typed.
using RowUpdate = objc::AnyMessage<void(bool, foundation::NSString*)>;

struct PageDescription {
  const char* className = nullptr;  // the page's class, from its entry: entry::folders.className
  std::string_view dictionary{};    // the area dictionary, e.g. store::kFoldersDefaults
  std::span<const RowSpec> rows{};
  std::span<const PostSpec> posts{};  // in order, after every stored change
  // A page with optional rows has `createDynamicSpecs` and the row-update operation, which its
  // setter calls for a controlling key.
  std::span<const OptionalRows> optionalRows = {};
  // The row-update operation where it is not msg::updateSpecifiersWithValue_andKey (e.g.
  // msg::updateAvailableSpecifiersWithValue_andKey); a page without optional rows has the operation,
  // doing nothing, only when it names it here.
  RowUpdate updateSelector{};
  bool createsDynamicSpecs = false;     // `createDynamicSpecs` also without optional rows (doing nothing)
  bool keyboardSaveButton = false;      // "Save" in the navigation bar while the keyboard is up
  bool respringButton = false;          // "Respring" in the navigation bar, and after the keyboard
  bool savesTypedSliderValues = false;  // observes "sliderValueChanged"

  bool hasDynamicSpecs() const { return createsDynamicSpecs || !optionalRows.empty(); }
  // The row-update operation, or none when the page has none.
  constexpr RowUpdate rowUpdate() const {
    if (updateSelector) return updateSelector;
    return optionalRows.empty() ? RowUpdate{} : RowUpdate(msg::updateSpecifiersWithValue_andKey);
  }
};

class TKVelumoAreaListController : public TKVelumoListController {
 public:
  static constexpr const char* kClassName = "TKVelumoAreaListController";
  static objc::ClassDefinition definition();

  explicit TKVelumoAreaListController(const PageDescription& page);
  TKVelumoAreaListController();  // a page with no rows (the base class's own instances)
  ~TKVelumoAreaListController() override;

  const PageDescription& description() const { return page_; }
  Ref<foundation::NSMutableDictionary> userDefaults() const { return userDefaults_; }
  // The holder of the optional rows named `holder`, or nil.
  Ref<objc::Object> holder(std::string_view holder) const;
  Ref<uikit::UIBarButtonItem> barButton() const { return barButton_; }

  void createDynamicSpecs() { objc::send<void>(this, msg::createDynamicSpecs); }
  // Shows or hides the optional rows `key` governs, as the pattern's row-update operation does, for a
  // page whose own operation handles some keys itself.
  void showOptionalRows(bool on, foundation::NSString* key) { updateSpecifiersImpl(on, key); }

 protected:
  // Posts the description's notifications for a change of `key` to `value` from `row`.
  void postChange(const std::string& key, objc::Object* value, PSSpecifier* row);

  Ref<objc::Object> initImpl();
  Ref<foundation::NSArray> specifiersImpl();
  Ref<objc::Object> readPreferenceValueImpl(PSSpecifier* row);
  void setPreferenceValueImpl(objc::Object* value, PSSpecifier* row);
  void loadViewImpl();
  void createDynamicSpecsImpl();
  void updateSpecifiersImpl(bool on, foundation::NSString* key);
  void keyboardWillShowImpl(foundation::NSNotification* notification);
  void keyboardWillHideImpl(foundation::NSNotification* notification);
  void saveImpl();
  void handleSavingSliderValueImpl(foundation::NSNotification* notification);
  void respringImpl(objc::Object* sender);
  Ref<objc::Object> userDefaultsImpl() const { return userDefaults_; }
  void setUserDefaultsImpl(objc::Object* dictionary);
  Ref<objc::Object> barButtonImpl() const { return barButton_; }

 private:
  friend objc::ClassDefinition areaPageDefinition(const char*, const PageDescription&, objc::InstanceFactory,
                                                  std::vector<objc::MethodEntry>, const char*);
  static Ref<objc::Object> holderGetter(objc::id self, objc::SEL cmd);
  static void holderSetter(objc::id self, objc::SEL cmd, objc::Object* value);

  // Puts `row` at `index` of `rows`, followed by the optional rows it anchors while their switch
  // is on; answers the index after them. `placed` holds the rows already in `rows`.
  foundation::NSUInteger place(foundation::NSMutableArray* rows, foundation::NSUInteger index,
                               PSSpecifier* row, std::unordered_set<const PSSpecifier*>& placed);
  bool isOn(const char* key) const;
  // Whether the optional rows show for the working copy's value of their controlling key.
  bool shows(const OptionalRows& optional) const;
  // The anchor of the optional rows as the working copy now has it.
  const char* anchorOf(const OptionalRows& optional) const;
  const OptionalRows* controlling(std::string_view key) const;

  const PageDescription& page_;
  Ref<foundation::NSMutableDictionary> userDefaults_;
  std::vector<Ref<objc::Object>> holders_;  // index-aligned with page_.optionalRows
  Ref<uikit::UIBarButtonItem> barButton_;
};

// The class definition of an area page: the pattern's per-page methods (createDynamicSpecs, the
// row-update operation, holder accessors, keyboard, slider and respring methods, as the
// description asks), then `ownMethods`, which win over them.
objc::ClassDefinition areaPageDefinition(const char* className, const PageDescription& page,
                                         objc::InstanceFactory factory,
                                         std::vector<objc::MethodEntry> ownMethods = {},
                                         const char* superclass = TKVelumoAreaListController::kClassName);

// The factory of a page that is data only.
template <const PageDescription& Page>
objc::Object* makeAreaPage() {
  return new TKVelumoAreaListController(Page);
}

// Whether every row naming a key of the contract stores into the page's own dictionary.
constexpr bool keysBelongToPage(const PageDescription& page) {
  auto fits = [&](std::span<const RowSpec> rows) {
    for (const RowSpec& row : rows)
      if (!row.keyDictionary.empty() && row.keyDictionary != page.dictionary) return false;
    return true;
  };
  if (!fits(page.rows)) return false;
  for (const OptionalRows& optional : page.optionalRows)
    if (!fits(optional.rows)) return false;
  return true;
}

// The class definition of a page that is data only, under the class name its description gives.
template <const PageDescription& Page>
objc::ClassDefinition areaPageDefinition() {
  static_assert(Page.className, "a page names its class");
  static_assert(keysBelongToPage(Page), "a key of the contract is stored in its own dictionary");
  return areaPageDefinition(Page.className, Page, &makeAreaPage<Page>);
}

}  // namespace velumo
