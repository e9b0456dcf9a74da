// The Settings list framework's messages, declared once (see platform/objc/message.h). Qualified lookup in
// `preferences::msg` also finds the messages of the frameworks below.
#pragma once

#include "platform/uikit/messages.h"

namespace preferences {

// A forward declaration is enough, since the signatures below use the type only as a pointer or
// inside `Ref`.
class PSSpecifier;

namespace msg {

using namespace uikit::msg;
using foundation::NSDictionary;
using foundation::NSMutableArray;
using foundation::NSMutableDictionary;
using uikit::UIControl;
using uikit::UILabel;
using uikit::UITableView;

// PSSpecifier
inline constexpr Message<"propertyForKey:", Ref<Object>(const NSString*)> propertyForKey;
// The value comes before the key, following the order of the selector's parts. Each constant's
// signature has one parameter per colon in its selector.
inline constexpr Message<"setProperty:forKey:", void(Object*, const NSString*)> setProperty_forKey;

// PSControlTableCell
inline constexpr Message<"control", Ref<UIControl>()> control;
inline constexpr Message<"controlChanged:", void(Object*)> controlChanged;
// `cellForRowImpl` sends this to a kept cell when its row is shown again, after checking that the
// cell responds.
inline constexpr Message<"refreshCellContentsWithSpecifier:", void(PSSpecifier*)>
    refreshCellContentsWithSpecifier;
inline constexpr Message<"setCellEnabled:", void(bool)> setCellEnabled;

// PSEditableTableCell
inline constexpr Message<"textFieldShouldReturn:", bool(Object*)> textFieldShouldReturn;

// PSListController
inline constexpr Message<"insertContiguousSpecifiers:afterSpecifierID:animated:",
                         void(NSArray*, const NSString*, bool)>
    insertContiguousSpecifiers_afterSpecifierID_animated;
// The framework's implementation wraps the row in an array and sends the many-row message above.
inline constexpr Message<"insertSpecifier:afterSpecifierID:animated:", void(PSSpecifier*, NSString*, bool)>
    insertSpecifier_afterSpecifierID_animated;
// The result is mutable, so a page can add rows of its own before storing the list.
inline constexpr Message<"loadSpecifiersFromPlistName:target:", Ref<NSMutableArray>(const NSString*, Object*)>
    loadSpecifiersFromPlistName_target;
inline constexpr Message<"readPreferenceValue:", Ref<Object>(PSSpecifier*)> readPreferenceValue;
// Keeps the row list but discards the cells. `reloadSpecifier:` discards one row's cell, and
// `reloadSpecifiers` also has the page build its list again.
inline constexpr Message<"reload", void()> reload;
inline constexpr Message<"reloadSpecifier:", void(PSSpecifier*)> reloadSpecifier;
inline constexpr Message<"reloadSpecifiers", void()> reloadSpecifiers;
// Rows are matched by identity, and a row named twice loses up to two occurrences. The framework's
// implementation ignores the animation flag.
inline constexpr Message<"removeContiguousSpecifiers:animated:", void(NSArray*, bool)>
    removeContiguousSpecifiers_animated;
inline constexpr Message<"removeSpecifier:animated:", void(PSSpecifier*, bool)> removeSpecifier_animated;
// Value first, then row; a page that overrides the setter must take them in this order.
inline constexpr Message<"setPreferenceValue:specifier:", void(Object*, PSSpecifier*)>
    setPreferenceValue_specifier;
// `openDetail` sends this to a new page after `init` and before showing it.
inline constexpr Message<"setSpecifier:", void(PSSpecifier*)> setSpecifier;
inline constexpr Message<"specifier", Ref<PSSpecifier>()> specifier;
inline constexpr Message<"specifierForID:", Ref<PSSpecifier>(const NSString*)> specifierForID;
// The answer may be null, as the framework's own method returns `_specifiers` unfilled;
// `shownSpecifiers` handles that case.
inline constexpr Message<"specifiers", Ref<NSArray>()> specifiers;
// Not a plain read: asking for the table loads the page's view.
inline constexpr Message<"table", Ref<UITableView>()> table;

// PSSegmentTableCell
inline constexpr Message<"chooseSegmentAtIndex:", bool(NSInteger)> chooseSegmentAtIndex;

// PSSpecifier (more)
inline constexpr Message<"buttonAction", SEL()> buttonAction;
inline constexpr Message<"cellType", NSInteger()> cellType;
// Null means that the row names no page; a list row with values then opens PSListItemsController.
inline constexpr Message<"detailControllerClass", Ref<Class>()> detailControllerClass;
inline constexpr Message<"editPaneClass", Ref<Class>()> editPaneClass;
inline constexpr Message<"emptyGroupSpecifier", Ref<PSSpecifier>()> emptyGroupSpecifier;
inline constexpr Message<"groupSpecifierWithName:", Ref<PSSpecifier>(NSString*)> groupSpecifierWithName;
inline constexpr Message<"identifier", Ref<NSString>()> identifier;
// The setter selector comes before the getter. Both are plain SEL, so the compiler does not notice
// when they are swapped.
inline constexpr Message<"preferenceSpecifierNamed:target:set:get:detail:cell:edit:",
                         Ref<PSSpecifier>(NSString*, Object*, SEL, SEL, Class*, NSInteger, Class*)>
    preferenceSpecifierNamed_target_set_get_detail_cell_edit;
inline constexpr Message<"properties", Ref<NSMutableDictionary>()> properties;
inline constexpr Message<"removePropertyForKey:", void(const NSString*)> removePropertyForKey;
inline constexpr Message<"setButtonAction:", void(SEL)> setButtonAction;
inline constexpr Message<"setCellType:", void(NSInteger)> setCellType;
inline constexpr Message<"setDetailControllerClass:", void(Class*)> setDetailControllerClass;
inline constexpr Message<"setIdentifier:", void(NSString*)> setIdentifier;
inline constexpr Message<"setName:", void(NSString*)> setName;
inline constexpr Message<"setShortTitleDictionary:", void(NSDictionary*)> setShortTitleDictionary;
inline constexpr Message<"setTitleDictionary:", void(NSDictionary*)> setTitleDictionary;
// The arrays run in parallel: the title at index 2 belongs to the value at index 2. Both have the
// same type, so their order is not checked either.
inline constexpr Message<"setValues:titles:", void(NSArray*, NSArray*)> setValues_titles;
inline constexpr Message<"setValues:titles:shortTitles:", void(NSArray*, NSArray*, NSArray*)>
    setValues_titles_shortTitles;
inline constexpr Message<"shortTitleDictionary", Ref<NSDictionary>()> shortTitleDictionary;
inline constexpr Message<"titleDictionary", Ref<NSDictionary>()> titleDictionary;
inline constexpr Message<"values", Ref<NSArray>()> values;

// PSTableCell
inline constexpr Message<"cellEnabled", bool()> cellEnabled;
// Answers a plain Object, so a caller that needs a cell has to cast the result and handle a failed
// cast.
inline constexpr Message<"initWithStyle:reuseIdentifier:specifier:",
                         Ref<Object>(NSInteger, NSString*, PSSpecifier*)>
    initWithStyle_reuseIdentifier_specifier;
inline constexpr Message<"titleLabel", Ref<UILabel>()> titleLabel;

}  // namespace msg
}  // namespace preferences
