// PSListController: the page of the Settings app's list framework. A page answers its rows with
// `specifiers` (pages override it and fill `_specifiers`), shows them in a grouped table whose data
// source and delegate it is (a group row starts a section), reads and stores row values through
// each row's getter and setter, opens link rows' detail pages and sends button rows' actions.
//
// Everything a page overrides, or a hook may replace, is in the class table and reached through
// send: `specifiers`, the value methods, the insert/remove/reload family and the table methods.
// Overrides call the framework's own with objc::sendSuper.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "platform/preferences/specifier.h"
#include "platform/uikit/uikit.h"

namespace preferences {

using uikit::NSIndexPath;
using uikit::UITableView;
using uikit::UITableViewCell;

class PSListController : public uikit::UIViewController {
 public:
  static constexpr const char* kClassName = "PSListController";
  static objc::ClassDefinition definition();

  // The rows shown: `_specifiers`, asking `specifiers` when it is empty.
  Ref<NSArray> specifiers() { return objc::send<Ref<NSArray>>(this, msg::specifiers); }

  // The framework's own getter and setter (see row_values.h); pages override them.
  Ref<Object> readPreferenceValue(PSSpecifier* row) {
    return objc::send<Ref<Object>>(this, msg::readPreferenceValue, row);
  }
  void setPreferenceValue(Object* value, PSSpecifier* row) {
    objc::send<void>(this, msg::setPreferenceValue_specifier, value, row);
  }

  // The rows of the row list "<name>.plist" in this page's bundle.
  Ref<NSMutableArray> loadSpecifiersFromPlistName(NSString* name, Object* target) {
    return objc::send<Ref<NSMutableArray>>(this, msg::loadSpecifiersFromPlistName_target, name, target);
  }

  // Rows go directly after the shown row whose `key` is `anchorKey`; removal is by identity. A nil
  // row, a missing anchor or a row that is not shown changes nothing; a row already shown is not
  // shown twice.
  void insertSpecifier(PSSpecifier* row, NSString* anchorKey, bool animated) {
    objc::send<void>(this, msg::insertSpecifier_afterSpecifierID_animated, row, anchorKey, animated);
  }
  void insertContiguousSpecifiers(NSArray* rows, NSString* anchorKey, bool animated) {
    objc::send<void>(this, msg::insertContiguousSpecifiers_afterSpecifierID_animated, rows, anchorKey,
                     animated);
  }
  void removeSpecifier(PSSpecifier* row, bool animated) {
    objc::send<void>(this, msg::removeSpecifier_animated, row, animated);
  }
  void removeContiguousSpecifiers(NSArray* rows, bool animated) {
    objc::send<void>(this, msg::removeContiguousSpecifiers_animated, rows, animated);
  }

  // Shows one row anew (its getter is asked again).
  void reloadSpecifier(PSSpecifier* row) { objc::send<void>(this, msg::reloadSpecifier, row); }
  // Drops `_specifiers` and asks `specifiers` again.
  void reloadSpecifiers() { objc::send<void>(this, msg::reloadSpecifiers); }
  // Shows every row with a new cell.
  void reload() { objc::send<void>(this, msg::reload); }

  // The shown row whose identifier (`id`, else `key`, else name) is `identifier`, or nil.
  Ref<PSSpecifier> specifierForID(NSString* identifier) {
    return objc::send<Ref<PSSpecifier>>(this, msg::specifierForID, identifier);
  }
  // The row this page was opened from, or nil.
  Ref<PSSpecifier> specifier() { return objc::send<Ref<PSSpecifier>>(this, msg::specifier); }
  void setSpecifier(PSSpecifier* row) { objc::send<void>(this, msg::setSpecifier, row); }

  // The page's table (loads the view).
  Ref<UITableView> table();

  // The row shown at an index path, or nil; and the index path of a shown row, or nil.
  Ref<PSSpecifier> specifierAtIndexPath(const NSIndexPath* indexPath);
  // The device path of this page's bundle, when the class's bundle was recorded.
  std::optional<std::string> bundlePath() const;

  PSListController();
  ~PSListController() override;

 protected:
  // The page's rows; a page's `specifiers` fills it, the framework's edits replace it.
  Ref<NSArray> _specifiers;

  // `_specifiers`, filled first through `specifiers` when it is empty.
  Ref<NSArray> shownSpecifiers();

  Ref<NSArray> specifiersImpl();
  Ref<Object> readPreferenceValueImpl(PSSpecifier* row);
  void setPreferenceValueImpl(Object* value, PSSpecifier* row);
  Ref<NSMutableArray> loadSpecifiersFromPlistNameImpl(const NSString* name, Object* target);
  void insertSpecifierImpl(PSSpecifier* row, NSString* anchorKey, bool animated);
  void insertContiguousSpecifiersImpl(NSArray* rows, const NSString* anchorKey, bool animated);
  void removeSpecifierImpl(PSSpecifier* row, bool animated);
  void removeContiguousSpecifiersImpl(NSArray* rows, bool animated);
  void reloadSpecifierImpl(PSSpecifier* row);
  void reloadSpecifiersImpl();
  void reloadImpl();
  Ref<PSSpecifier> specifierForIDImpl(const NSString* identifier);
  Ref<PSSpecifier> specifierImpl() const { return specifier_; }
  void setSpecifierImpl(PSSpecifier* row);

  void loadViewImpl();
  void viewWillAppearImpl(bool animated);

  // Table data source and delegate.
  NSInteger numberOfSectionsImpl(UITableView* table);
  NSInteger numberOfRowsImpl(UITableView* table, NSInteger section);
  Ref<NSString> titleForHeaderImpl(UITableView* table, NSInteger section);
  Ref<NSString> titleForFooterImpl(UITableView* table, NSInteger section);
  Ref<UITableViewCell> cellForRowImpl(UITableView* table, NSIndexPath* indexPath);
  void willDisplayCellImpl(UITableView* table, UITableViewCell* cell, NSIndexPath* indexPath);
  void didSelectRowImpl(UITableView* table, NSIndexPath* indexPath);

 private:
  struct Section {
    PSSpecifier* group = nullptr;  // the group row that starts it, or null before the first group
    std::vector<PSSpecifier*> rows;
  };
  // The sections of the rows shown, built once per row list: again when `_specifiers` is another
  // array or has been changed in place, and whenever the table is told the rows changed.
  const std::vector<Section>& sections();
  // The cell made for the row, for its type or its `cellClass`.
  Ref<UITableViewCell> makeCell(PSSpecifier* row);
  void openDetail(PSSpecifier* row);
  void setShownSpecifiers(Ref<NSArray> rows);
  void forgetCell(const PSSpecifier* row) { cells_.erase(row); }
  void tableChanged();

  Ref<PSSpecifier> specifier_;
  Ref<UITableView> table_;
  // Cells made for the shown rows, kept so a row keeps its cell (and an edit in progress) until
  // the row is reloaded, removed, or the page reloads.
  std::map<const PSSpecifier*, std::pair<Ref<PSSpecifier>, Ref<UITableViewCell>>> cells_;
  bool askingSpecifiers_ = false;
  // What `sections()` last built, and the row list it was built from: that array, which keeps the
  // rows cached alive while it is unchanged, and its mutation count then.
  struct SectionCache {
    Ref<NSArray> rows;
    std::uint64_t mutations = 0;
    std::vector<Section> sections;
  };
  std::optional<SectionCache> sectionCache_;
};

}  // namespace preferences
