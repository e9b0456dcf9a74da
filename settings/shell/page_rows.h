// Rows of the area pages given as data. A page lists its rows as a constant table of RowSpec, in
// display order, built with the small constructors below:
//
//   constexpr RowSpec kRows[] = {
//       group("Folder Appearance", Text::Localized).footer("If you hide ..."),
//       switchRow("Hide Icon Blur", store::key::kFoldersHideIconBlur),
//       rowList("VelumoAppHide"),
//   };
//
// makeRows turns such a table into the framework's rows (PSSpecifier), each targeting the page with
// its `setPreferenceValue:specifier:` and `readPreferenceValue:`.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "platform/preferences/list_controller.h"
#include "settings/shell/list_items_controller.h"
#include "settings/shell/page_entry.h"
#include "settings/shell/row_properties.h"
#include "store/keys.h"

namespace velumo {

using objc::Ref;
using preferences::PSSpecifier;

// A constant property value. Numbers keep their kind (boolean, integer, real) when made.
struct PropertyValue {
  enum class Kind { None, Bool, Integer, Real, Text } kind = Kind::None;
  double number = 0;
  const char* text = nullptr;

  constexpr bool isSet() const { return kind != Kind::None; }
  // The value as an object: NSNumber of the kind, or NSString; nil for None.
  Ref<objc::Object> make() const;
};
constexpr PropertyValue boolean(bool value) {
  return {PropertyValue::Kind::Bool, value ? 1.0 : 0.0, nullptr};
}
constexpr PropertyValue integer(long long value) {
  return {PropertyValue::Kind::Integer, static_cast<double>(value), nullptr};
}
constexpr PropertyValue real(double value) {
  return {PropertyValue::Kind::Real, value, nullptr};
}
constexpr PropertyValue text(const char* value) {
  return {PropertyValue::Kind::Text, 0, value};
}

struct NamedValue {
  const char* name = nullptr;
  PropertyValue value{};
};

// Whether a title is looked up (row titles through the localizer, group titles in the bundle's
// strings table) or shown as written.
enum class Text { Localized, Raw };

enum class RowKind {
  Group,    // starts a section; optional footer
  Switch,   // cell type 6
  Slider,   // cell type 5
  Stepper,  // cell type 7 (static text), with its cell class
  Edit,     // cell type 8
  Segment,  // cell type 9
  List,     // cell type 2 with values, opened in TKVelumoListItemsController
  Link,     // cell type 2, opening the page class named by `detail`
  Button,   // cell type 13, sending `action` to the page
  RowList,  // every row of the bundle row list named by `title`
  Custom,   // the rows `make` answers
};

class TKVelumoListController;

// What a button row sends its page when tapped: a declared message that takes the row, or nothing,
// so an action the bundle does not declare does not compile.
struct RowAction {
  objc::SEL (*selector)() = nullptr;

  constexpr RowAction() = default;
  template <objc::SelectorLiteral Name>
  constexpr RowAction(objc::Message<Name, void(PSSpecifier*)>) : selector(&objc::selector<Name>) {}
  template <objc::SelectorLiteral Name>
  constexpr RowAction(objc::Message<Name, void()>) : selector(&objc::selector<Name>) {}
};

// Only reached when a table gives a row more properties than it has room for; a constant table
// that does so fails to compile.
void tooManyRowProperties();

struct RowSpec {
  static constexpr std::size_t kMaxProperties = 8;

  RowKind kind = RowKind::Group;
  const char* title = "";
  Text text = Text::Localized;
  const char* key = nullptr;
  std::string_view keyDictionary{};  // a key of the contract: the dictionary it belongs to
  PropertyValue defaultValue{};
  const char* footerText = nullptr;  // groups; localized unless footerShownAsWritten
  bool footerShownAsWritten = false;
  const char* cellClass = nullptr;  // class name, found when the row is made
  const char* detail = nullptr;     // links: the page class name
  RowAction action{};               // buttons: sent to the page with the row
  const char* icon = nullptr;       // an image file of the bundle's images folder, as `iconImage`
  // Segments and lists with constant choices: index-aligned values and titles.
  std::span<const PropertyValue> values{};
  std::span<const char* const> valueTitles{};
  std::array<NamedValue, kMaxProperties> properties{};
  // Shown only when this answers true (absent: always).
  bool (*shownWhen)() = nullptr;
  // Sets the `enabled` property to its answer (absent: `enabled` left unset).
  bool (*enabledWhen)() = nullptr;
  // Placed at this index of the rows built so far (clamped to their count) instead of appended.
  int position = -1;
  // Last step of making the row, for what a table cannot say (e.g. values from TKVLUListItems).
  void (*configure)(PSSpecifier* row) = nullptr;
  // Custom rows.
  Ref<foundation::NSArray> (*make)(TKVelumoListController* page) = nullptr;

  constexpr RowSpec footer(const char* footer) const {
    RowSpec copy = *this;
    copy.footerText = footer;
    return copy;
  }
  constexpr RowSpec with(const char* name, PropertyValue value) const {
    RowSpec copy = *this;
    for (NamedValue& slot : copy.properties) {
      if (!slot.name) {
        slot = {name, value};
        return copy;
      }
    }
    tooManyRowProperties();
    return copy;
  }
  // A footer shown as written, not looked up.
  constexpr RowSpec rawFooter(const char* footer) const {
    RowSpec copy = this->footer(footer);
    copy.footerShownAsWritten = true;
    return copy;
  }
  constexpr RowSpec withDefault(PropertyValue value) const {
    RowSpec copy = *this;
    copy.defaultValue = value;
    return copy;
  }
  constexpr RowSpec withIcon(const char* file) const {
    RowSpec copy = *this;
    copy.icon = file;
    return copy;
  }
  constexpr RowSpec withCellClass(const char* name) const {
    RowSpec copy = *this;
    copy.cellClass = name;
    return copy;
  }
  constexpr RowSpec when(bool (*condition)()) const {
    RowSpec copy = *this;
    copy.shownWhen = condition;
    return copy;
  }
  constexpr RowSpec enabledIf(bool (*condition)()) const {
    RowSpec copy = *this;
    copy.enabledWhen = condition;
    return copy;
  }
  constexpr RowSpec at(int index) const {
    RowSpec copy = *this;
    copy.position = index;
    return copy;
  }
  constexpr RowSpec configuredBy(void (*fn)(PSSpecifier*)) const {
    RowSpec copy = *this;
    copy.configure = fn;
    return copy;
  }
};

// A group titled `title` (empty: no title). Group titles are shown raw unless marked localized.
constexpr RowSpec group(const char* title = "", Text text = Text::Raw) {
  return {.kind = RowKind::Group, .title = title, .text = text};
}
// A switch with `default` 0 (`withDefault(integer(1))` where a page declares 1).
constexpr RowSpec switchRow(const char* title, const char* key, Text text = Text::Localized) {
  return {.kind = RowKind::Switch, .title = title, .text = text, .key = key, .defaultValue = integer(0)};
}
// The same for a setting of the contract (store/keys.h): its page must store into its dictionary.
constexpr RowSpec switchRow(const char* title, store::StoreKey setting, Text text = Text::Localized) {
  RowSpec row = switchRow(title, setting.key, text);
  row.keyDictionary = setting.dictionary;
  return row;
}
constexpr RowSpec slider(const char* title, const char* key, double min, double max, double defaultValue,
                         Text text = Text::Localized) {
  return RowSpec{
      .kind = RowKind::Slider, .title = title, .text = text, .key = key, .defaultValue = real(defaultValue)}
      .with(property::kMin, real(min))
      .with(property::kMax, real(max))
      .with(property::kShowValue, boolean(true));
}
constexpr RowSpec stepper(const char* title, const char* key, const char* cellClass,
                          Text text = Text::Localized) {
  return RowSpec{.kind = RowKind::Stepper, .title = title, .text = text, .key = key, .cellClass = cellClass}
      .with(property::kEnabled, boolean(true));
}
constexpr RowSpec editRow(const char* title, const char* key, Text text = Text::Localized) {
  return {.kind = RowKind::Edit, .title = title, .text = text, .key = key};
}
constexpr RowSpec editRow(const char* title, store::StoreKey setting, Text text = Text::Localized) {
  RowSpec row = editRow(title, setting.key, text);
  row.keyDictionary = setting.dictionary;
  return row;
}
constexpr RowSpec segment(const char* title, const char* key, std::span<const PropertyValue> values,
                          std::span<const char* const> titles, Text text = Text::Localized) {
  return {.kind = RowKind::Segment,
          .title = title,
          .text = text,
          .key = key,
          .values = values,
          .valueTitles = titles};
}
// An option list opened in TKVelumoListItemsController; its choices come from `values`/`valueTitles`
// or from `configuredBy`.
constexpr RowSpec listRow(const char* title, const char* key, Text text = Text::Localized) {
  return {.kind = RowKind::List,
          .title = title,
          .text = text,
          .key = key,
          .detail = TKVelumoListItemsController::kClassName};
}
// A link to a page of the bundle, named by its entry in settings/pages/page_list.h (`entry::NAME`).
constexpr RowSpec linkRow(const char* title, const PageEntry& page, Text text = Text::Localized) {
  return {.kind = RowKind::Link, .title = title, .text = text, .detail = page.className};
}
constexpr RowSpec button(const char* title, RowAction action, Text text = Text::Localized) {
  return {.kind = RowKind::Button, .title = title, .text = text, .action = action};
}
// Every row of the bundle row list "<name>.plist", loaded with the page as target.
constexpr RowSpec rowList(const char* name) {
  return {.kind = RowKind::RowList, .title = name, .text = Text::Raw};
}
constexpr RowSpec custom(Ref<foundation::NSArray> (*make)(TKVelumoListController* page)) {
  return {.kind = RowKind::Custom, .make = make};
}

// The rows one spec stands for, targeting `page`: none when its condition fails, every row of a
// row list or of a custom maker, else one configured row. Its `position` is the builder's to apply.
Ref<foundation::NSMutableArray> rowsFor(const RowSpec& spec, TKVelumoListController* page);
// The rows of a whole table in order (positions ignored), as an optional-row holder holds them.
Ref<foundation::NSMutableArray> makeRows(std::span<const RowSpec> specs, TKVelumoListController* page);

}  // namespace velumo
