/*
 * Builds rows from a decoded property list in which any field may be absent or of the wrong type.
 * loadRowList finds and reads the file, then rowsFromRowList walks `items` and has
 * rowFromDictionary make one row from each dictionary. The small lookup helpers answer null for a
 * missing entry and a mistyped one alike, so a single null check covers both. Nothing is kept
 * between calls.
 */
#include "platform/preferences/row_list.h"

#include <array>
#include <fstream>
#include <iterator>
#include <utility>

#include "platform/foundation/bundle.h"
#include "platform/foundation/property_list.h"

namespace preferences {

namespace {

// PSListItemCell has no entry, so a row list that names it gets -1 and the row is skipped.
constexpr std::array<std::pair<std::string_view, long>, 9> kCellNames{{
    {"PSGroupCell", PSGroupCell},
    {"PSLinkCell", PSLinkCell},
    {"PSLinkListCell", PSLinkListCell},
    {"PSSliderCell", PSSliderCell},
    {"PSSwitchCell", PSSwitchCell},
    {"PSStaticTextCell", PSStaticTextCell},
    {"PSEditTextCell", PSEditTextCell},
    {"PSSegmentCell", PSSegmentCell},
    {"PSButtonCell", PSButtonCell},
}};

// Row-dictionary keys the loader turns into the row's own members rather than properties.
constexpr std::array<std::string_view, 10> kConsumedKeys{"cell",        "label",      "detail", "cellClass",
                                                         "get",         "set",        "action", "validValues",
                                                         "validTitles", "shortTitles"};

NSString* textAt(const NSDictionary* row, std::string_view key) {
  return dynamic_cast<NSString*>(row->objectForKey(key));
}
NSArray* arrayAt(const NSDictionary* row, std::string_view key) {
  return dynamic_cast<NSArray*>(row->objectForKey(key));
}
// An empty name counts as no name, so the caller's default selector applies.
SEL selectorAt(const NSDictionary* row, std::string_view key) {
  NSString* name = textAt(row, key);
  return name && !name->utf8().empty() ? objc::sel_registerName(name->utf8()) : nullptr;
}

// The class named by `key` when it is `baseName` or one of its subclasses; null otherwise.
Class* classAt(const NSDictionary* row, std::string_view key, const char* baseName) {
  NSString* name = textAt(row, key);
  Class* base = objc::objc_getClass(baseName);
  Class* named = name ? objc::objc_getClass(name->UTF8String()) : nullptr;
  return named && base && named->isSubclassOf(base) ? named : nullptr;
}

Ref<PSSpecifier> rowFromDictionary(const NSDictionary* row, Object* target) {
  NSString* cellName = textAt(row, "cell");
  const long cellType = cellName ? cellTypeNamed(cellName->utf8()) : -1;
  // No row is made when `cell` is missing, is not a string or names an unknown type.
  if (cellType < 0) return nullptr;
  SEL setter = selectorAt(row, "set");
  SEL getter = selectorAt(row, "get");
  Ref<PSSpecifier> spec = PSSpecifier::preferenceSpecifierNamed(
      textAt(row, "label"), target, setter ? setter : msg::setPreferenceValue_specifier,
      getter ? getter : msg::readPreferenceValue, classAt(row, "detail", "PSListController"), cellType,
      nullptr);
  // The defaults above have already filled in both selectors, so they are cleared again for a
  // group. This drops a `get` or `set` the group names itself, too.
  if (cellType == PSGroupCell) {
    spec->setSetter(nullptr);
    spec->setGetter(nullptr);
  }
  spec->action = selectorAt(row, "action");
  // Whatever is not consumed is kept as a property: a slider's `min` and `max` are copied, its
  // `label` is not.
  for (const auto& [key, value] : row->entries()) {
    if (std::find(kConsumedKeys.begin(), kConsumedKeys.end(), key) == kConsumedKeys.end())
      spec->setProperty(value.get(), key);
  }
  // The property holds the class itself, not its name. A name that fails the check is dropped,
  // since `cellClass` is left out of the copy above.
  if (Class* cellClass = classAt(row, "cellClass", "PSTableCell"))
    spec->setProperty(cellClass, property::kCellClass);
  // Titles count only alongside values; without `validValues` both title arrays are ignored.
  if (NSArray* values = arrayAt(row, "validValues"))
    spec->setValuesTitlesShortTitles(values, arrayAt(row, "validTitles"), arrayAt(row, "shortTitles"));
  return spec;
}

}  // namespace

long cellTypeNamed(std::string_view name) {
  for (const auto& [cellName, type] : kCellNames)
    if (cellName == name) return type;
  return -1;
}

RowList rowsFromRowList(const Object* plist, Object* target) {
  RowList list{NSMutableArray::make(), nullptr};
  auto* top = dynamic_cast<const NSDictionary*>(plist);
  if (!top) return list;
  // Read before `items` is checked, so a list without rows still gives its title.
  list.title = Ref<NSString>(textAt(top, "title"));
  NSArray* items = arrayAt(top, "items");
  if (!items) return list;
  for (const Ref<Object>& item : *items) {
    auto* row = dynamic_cast<const NSDictionary*>(item.get());
    if (!row) continue;
    if (Ref<PSSpecifier> spec = rowFromDictionary(row, target)) list.rows->addObject(spec);
  }
  return list;
}

RowList loadRowList(const std::string& bundlePath, const NSString* name, Object* target) {
  Ref<foundation::NSBundle> bundle = foundation::NSBundle::bundleWithPath(NSString::make(bundlePath));
  Ref<NSString> path = bundle ? bundle->pathForResource(name, "plist"_ns) : nullptr;
  // A bundle or file that is not found becomes a null list, which gives no rows. The decoded list
  // is a temporary that lives until this call returns, so the raw pointer stays valid throughout.
  return rowsFromRowList(path ? foundation::readDevicePropertyListFile(path->utf8()).get() : nullptr, target);
}

}  // namespace preferences
