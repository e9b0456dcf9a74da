/*
 * Runs a settings page from a constant description: it builds the rows, answers and stores their
 * values, and shows or hides the rows that switches govern. Init loads a mutable working copy of
 * the stored dictionary and then makes the optional rows into holders; the row list is built on
 * first request, and later switch changes insert or remove the held rows. A change goes through
 * the setter, which writes it, replaces the working copy and only then sends the row update, so
 * conditions and anchors see the new value. The description's flags decide both which methods a
 * page's class gets and which observers loadView adds, so the two must stay in step.
 */
#include "settings/shell/page_pattern.h"

#include <algorithm>
#include <cctype>

#include "platform/dispatch/dispatch.h"
#include "platform/preferences/table_cell.h"
#include "platform/uikit/keyboard_notifications.h"
#include "platform/uikit/navigation_item.h"
#include "settings/shell/localizer.h"
#include "settings/shell/respring_sheet.h"
#include "settings/shell/row_value.h"
#include "store/read.h"
#include "store/write.h"

namespace velumo {

using foundation::NSArray;
using foundation::NSDictionary;
using foundation::NSMutableArray;
using foundation::NSMutableDictionary;
using foundation::NSNotification;
using foundation::NSNotificationCenter;
using foundation::NSString;
using foundation::NSUInteger;
using objc::Object;

namespace {

// The controller keeps only a reference to its description, so the default constructor needs one
// with static lifetime; a temporary would leave page_ dangling.
constexpr PageDescription kNoPage{};

// The delay before a typed slider value is shown by its slider.
constexpr std::int64_t kSliderReloadDelay = 200 * dispatch::NSEC_PER_MSEC;

// "springySpecs" -> "setSpringySpecs:", interned so the name outlives the class definition.
const char* setterName(const char* holder) {
  // Index 3 is the first letter after "set": "setspringySpecs:" becomes "setSpringySpecs:". The
  // cast to unsigned char is needed because toupper is undefined for negative char values.
  std::string name = std::string("set") + holder + ":";
  name[3] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[3])));
  return objc::sel_getName(objc::sel_registerName(name));
}

// Undoes setterName() by dropping the three letters of "set" and the final colon:
// "setSpringySpecs:" has 16 characters, so 12 are kept from index 3. Holder names must begin with
// a lower-case letter, since "Rows" would come back as "rows" and match no holder.
std::string holderNameForSetter(std::string_view setter) {
  // "setSpringySpecs:" -> "springySpecs"
  std::string name(setter.substr(3, setter.size() - 4));
  if (!name.empty()) name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
  return name;
}

// Makes a new item on each call. The title doubles as the key in the strings table.
Ref<uikit::UIBarButtonItem> doneButton(const char* title, Object* target, objc::SEL action) {
  return uikit::UIBarButtonItem::withTitle(localized(title), uikit::UIBarButtonItemStyleDone, target, action);
}

}  // namespace

// Gives holders_ one null slot per set of optional rows, so that index i means the same set in
// both lists. The working copy starts as an empty dictionary, so reads before init find no value
// rather than a null dictionary. The description must outlive the page.
TKVelumoAreaListController::TKVelumoAreaListController(const PageDescription& page)
    : page_(page), userDefaults_(NSMutableDictionary::make()), holders_(page.optionalRows.size()) {}

TKVelumoAreaListController::TKVelumoAreaListController() : TKVelumoAreaListController(kNoPage) {}

TKVelumoAreaListController::~TKVelumoAreaListController() = default;

// Null means either that no set has this holder name or that its holder is still empty. If two
// sets shared a name, the first would answer.
Ref<Object> TKVelumoAreaListController::holder(std::string_view name) const {
  for (std::size_t i = 0; i < page_.optionalRows.size(); ++i)
    if (name == page_.optionalRows[i].holder) return holders_[i];
  return nullptr;
}

// Loading

Ref<Object> TKVelumoAreaListController::initImpl() {
  Ref<Object> self =
      objc::sendSuper<Ref<Object>>(objc::classOf<TKVelumoAreaListController>(), this, msg::init);
  // A null answer from the superclass means that init failed, so nothing is loaded.
  if (!self) return nullptr;
  // A fresh copy of the stored dictionary; empty when the store has none.
  userDefaults_ = store::readDictionary(page_.dictionary)->mutableCopy();
  // Sent through the runtime so that a page's own createDynamicSpecs runs in place of the
  // pattern's. It comes after the dictionary is loaded, so such a method can read stored values.
  if (objc::respondsToSelector(this, msg::createDynamicSpecs)) createDynamicSpecs();
  return self;
}

// Fills the holders with new row objects. Calling it again once the list is built would leave the
// list showing the old objects while the holders have new ones, and hiding works on the holders'
// objects.
void TKVelumoAreaListController::createDynamicSpecsImpl() {
  for (std::size_t i = 0; i < page_.optionalRows.size(); ++i) {
    const OptionalRows& optional = page_.optionalRows[i];
    Ref<NSMutableArray> rows = makeRows(optional.rows, this);
    // A single-row holder keeps the first row made and drops the rest. With no rows made it is
    // null, which place() and updateSpecifiersImpl() pass over because both of their casts fail.
    if (optional.singleRow)
      holders_[i] = rows->count() ? Ref<Object>(rows->firstObject()) : nullptr;
    else
      holders_[i] = rows;
  }
}

// Rows

bool TKVelumoAreaListController::isOn(const char* key) const {
  // A null key, a missing value and a value with no boolean reading all count as off.
  return key && store::readBoolean(userDefaults_->objectForKey(std::string_view(key))).value_or(false);
}

// With a shownFor function the stored object itself is judged, not its boolean value. The function
// gets null while the key is not stored, so it must accept that.
bool TKVelumoAreaListController::shows(const OptionalRows& optional) const {
  if (!optional.shownFor) return isOn(optional.controllingKey);
  return optional.shownFor(userDefaults_->objectForKey(std::string_view(optional.controllingKey)));
}

// For example, with anchorKey "a", anchorSwitch "s" and switchedAnchor "b", the answer is "b"
// while "s" is stored on and "a" otherwise; without an anchorKey the fallback is the controlling
// key. The answer follows the working copy, so it is worked out anew each time.
const char* TKVelumoAreaListController::anchorOf(const OptionalRows& optional) const {
  return optional.switchedAnchor && isOn(optional.anchorSwitch) ? optional.switchedAnchor : optional.anchor();
}

// Recursive, because an optional row may itself anchor more rows. If B goes in at index 1 and
// anchors X and Y, they land at 2 and 3 and the answer is 4; if X in turn anchors Z, the order is
// B, X, Z, Y. The `placed` set also ends the recursion when anchors form a loop.
NSUInteger TKVelumoAreaListController::place(NSMutableArray* rows, NSUInteger index, PSSpecifier* row,
                                             std::unordered_set<const PSSpecifier*>& placed) {
  // A row stands once, even when a table names it twice or a holder anchors to its own rows.
  if (!placed.insert(row).second) return index;
  rows->insertObject(row, index++);
  const std::string key = row->key();
  // A row without a key cannot be an anchor.
  if (key.empty()) return index;
  for (std::size_t i = 0; i < page_.optionalRows.size(); ++i) {
    const OptionalRows& optional = page_.optionalRows[i];
    if (key != anchorOf(optional) || !shows(optional)) continue;
    // The holder's actual class decides here, not the singleRow flag, since the holder's setter
    // can put in either kind.
    if (auto* single = dynamic_cast<PSSpecifier*>(holders_[i].get())) {
      index = place(rows, index, single, placed);
    } else if (auto* holder = dynamic_cast<NSArray*>(holders_[i].get())) {
      for (const Ref<Object>& object : *holder)
        if (auto* optionalRow = dynamic_cast<PSSpecifier*>(object.get()))
          index = place(rows, index, optionalRow, placed);
    }
  }
  return index;
}

Ref<NSArray> TKVelumoAreaListController::specifiersImpl() {
  // Built once and then reused.
  if (_specifiers) return _specifiers;
  Ref<NSMutableArray> rows = NSMutableArray::make();
  std::unordered_set<const PSSpecifier*> placed;
  for (const RowSpec& spec : page_.rows) {
    Ref<NSMutableArray> made = rowsFor(spec, this);
    // A negative position appends; others are capped at the current count, because inserting past
    // the end would raise. With five rows so far, position 2 stays 2, while 9 and -1 both give 5.
    // The count includes optional rows already placed.
    NSUInteger at = spec.position < 0
                        ? rows->count()
                        : std::min<NSUInteger>(static_cast<NSUInteger>(spec.position), rows->count());
    // `at` moves past each row and the optional rows it brings, so the rows made from one spec
    // keep their order.
    for (const Ref<Object>& object : *made)
      if (auto* row = dynamic_cast<PSSpecifier*>(object.get())) at = place(rows, at, row, placed);
  }
  _specifiers = rows->copy();
  return _specifiers;
}

// Values

Ref<Object> TKVelumoAreaListController::readPreferenceValueImpl(PSSpecifier* row) {
  auto* key = row ? dynamic_cast<NSString*>(row->property(property::kKey)) : nullptr;
  if (!key) return nullptr;
  // Answers from the working copy alone: a value stored elsewhere is not seen until init, a change
  // on this page or setUserDefaults: replaces that copy.
  return valueShownBy(row, userDefaults_->objectForKey(key));
}

// The setter uses this only to learn whether the key governs any rows; updateSpecifiersImpl()
// walks the table itself, since one key may govern several sets.
const OptionalRows* TKVelumoAreaListController::controlling(std::string_view key) const {
  for (const OptionalRows& optional : page_.optionalRows)
    if (key == optional.controllingKey) return &optional;
  return nullptr;
}

// Goes through the posts in the description's order; more than one may apply to the same key.
void TKVelumoAreaListController::postChange(const std::string& key, Object* value, PSSpecifier* row) {
  for (const PostSpec& spec : page_.posts)
    if (spec.appliesTo(key)) post(spec, {value, row});
}

void TKVelumoAreaListController::setPreferenceValueImpl(Object* value, PSSpecifier* row) {
  // A row without a key, or no value, has nothing to store (the platform would raise).
  auto* keyText = row ? dynamic_cast<NSString*>(row->property(property::kKey)) : nullptr;
  if (!keyText || !value) return;
  // A local observer of the posts may pop and release the page; it finishes the change first.
  Ref<TKVelumoAreaListController> keepAlive(this);
  // Holds the key through the posts, as an observer might make the row let go of it before the row
  // update is sent.
  Ref<NSString> key(keyText);
  const std::string name = key->utf8();
  // The posts are handed to the store as a callback. It captures locals by reference, so it is
  // valid only until this function returns.
  store::Written written =
      store::writeValue(page_.dictionary, name, value, [&] { postChange(name, value, row); });
  // Must come before the row update, which reads the working copy to find anchors and to judge
  // shownFor.
  userDefaults_ = written.dictionary;
  // Sent as a message so that a page's own row-update method can take the place of the pattern's.
  // rowUpdate() cannot be empty here, because a controlling key implies optional rows.
  if (controlling(name)) page_.rowUpdate().send(this, preferences::storedBoolValue(value), key.get());
}

void TKVelumoAreaListController::setUserDefaultsImpl(Object* dictionary) {
  if (auto* mutableDictionary = dynamic_cast<NSMutableDictionary*>(dictionary))
    userDefaults_ = mutableDictionary;
  else if (auto* plain = dynamic_cast<NSDictionary*>(dictionary))
    userDefaults_ = plain->mutableCopy();
  else
    userDefaults_ = NSMutableDictionary::make();
}

// Optional rows

void TKVelumoAreaListController::updateSpecifiersImpl(bool on, NSString* key) {
  if (!key) return;
  // Every set of rows the switch governs, in the table's order (a switch may show rows at two places).
  for (std::size_t i = 0; i < page_.optionalRows.size(); ++i) {
    // The setter has already replaced the working copy when it sends this, so the anchor and
    // shownFor are judged on the new value.
    const OptionalRows& optional = page_.optionalRows[i];
    if (key->utf8() != optional.controllingKey) continue;
    Ref<Object> holder = holders_[i];
    Ref<NSString> anchor = NSString::make(anchorOf(optional));
    // `on` counts only for sets without shownFor. A stored style of 0, say, reads as off, yet may
    // be the very style that shows the rows.
    const bool show = optional.shownFor ? shows(optional) : on;
    if (auto* single = dynamic_cast<PSSpecifier*>(holder.get())) {
      if (show)
        insertSpecifier(single, anchor, true);
      else
        removeSpecifier(single, true);
    } else if (auto* rows = dynamic_cast<NSArray*>(holder.get())) {
      if (show)
        insertContiguousSpecifiers(rows, anchor, true);
      else
        removeContiguousSpecifiers(rows, true);
    }
  }
}

// One function serves all holder getters: the selector it was called by is the holder's name.
Ref<Object> TKVelumoAreaListController::holderGetter(objc::id self, objc::SEL cmd) {
  return static_cast<TKVelumoAreaListController*>(self)->holder(objc::sel_getName(cmd));
}

// Serves all holder setters, recovering the holder's name from the selector. It swaps the held
// object only; rows already in the list stay as they are.
void TKVelumoAreaListController::holderSetter(objc::id self, objc::SEL cmd, Object* value) {
  auto* page = static_cast<TKVelumoAreaListController*>(self);
  const std::string name = holderNameForSetter(objc::sel_getName(cmd));
  for (std::size_t i = 0; i < page->page_.optionalRows.size(); ++i)
    if (name == page->page_.optionalRows[i].holder) page->holders_[i] = value;
}

// Bar buttons and observers

void TKVelumoAreaListController::loadViewImpl() {
  objc::sendSuper<void>(objc::classOf<TKVelumoAreaListController>(), this, msg::loadView);
  // The centre holds the page weakly: the registrations end when the page goes.
  Ref<NSNotificationCenter> centre = NSNotificationCenter::defaultCenter();
  // These selectors are registered under the same flag in areaPageDefinition(). An observer added
  // without its method would make the centre send a message the page does not answer.
  if (page_.keyboardSaveButton) {
    centre->addObserver(this, msg::keyboardWillShow, NSString::make(uikit::UIKeyboardWillShowNotification),
                        nullptr);
    centre->addObserver(this, msg::keyboardWillHide, NSString::make(uikit::UIKeyboardWillHideNotification),
                        nullptr);
  }
  if (page_.savesTypedSliderValues)
    centre->addObserver(this, msg::handleSavingSliderValueForChanges,
                        NSString::make(store::notification::kSliderValueChanged), nullptr);
  if (page_.respringButton) {
    barButton_ = doneButton("Respring", this, msg::respring);
    navigationItem()->setRightBarButtonItem(barButton_);
  }
}

void TKVelumoAreaListController::keyboardWillShowImpl(NSNotification*) {
  navigationItem()->setRightBarButtonItem(doneButton("Save", this, msg::Save));
}

void TKVelumoAreaListController::keyboardWillHideImpl(NSNotification*) {
  // Puts the Respring button back in place of Save, or clears the slot on a page without one.
  navigationItem()->setRightBarButtonItem(page_.respringButton ? doneButton("Respring", this, msg::respring)
                                                               : nullptr);
}

void TKVelumoAreaListController::saveImpl() {
  // The row being edited hands its text to the setter as it gives up the keyboard.
  view()->endEditing(true);
}

void TKVelumoAreaListController::respringImpl(Object*) {
  presentRespringSheet(this);
}

void TKVelumoAreaListController::handleSavingSliderValueImpl(NSNotification* notification) {
  // The cast gives null for a sender that is not a row, and the check below then drops the
  // notification.
  auto* row = notification ? dynamic_cast<PSSpecifier*>(notification->object()) : nullptr;
  NSDictionary* userInfo = notification ? notification->userInfo() : nullptr;
  Object* newValue =
      userInfo ? userInfo->objectForKey(std::string_view(store::notification::kNewValueKey)) : nullptr;
  // Every slider page observes from any sender: each stores only its own rows, and only those it
  // shows.
  if (!row || !newValue || row->target().get() != this || !_specifiers ||
      _specifiers->indexOfObjectIdenticalTo(row) == foundation::NSNotFound)
    return;
  // Uses the ordinary setter, so a typed value is posted and updates optional rows like any other
  // change.
  setPreferenceValue(newValue, row);
  // The block holds the page and the row, so both outlive the delay even if the page is popped
  // meanwhile.
  Ref<TKVelumoAreaListController> page(this);
  Ref<PSSpecifier> shown(row);
  dispatch::dispatch_after(dispatch::dispatch_time(dispatch::DISPATCH_TIME_NOW, kSliderReloadDelay),
                           dispatch::dispatch_get_main_queue(),
                           [page, shown] { page->reloadSpecifier(shown); });
}

// Class tables

objc::ClassDefinition TKVelumoAreaListController::definition() {
  using C = TKVelumoAreaListController;
  using objc::method;
  // Registers what all area pages share; areaPageDefinition() adds the methods that depend on a
  // description.
  return {kClassName,
          TKVelumoListController::kClassName,
          &objc::makeInstance<C>,
          {
              method<&C::initImpl>(msg::init),
              method<&C::specifiersImpl>(msg::specifiers),
              method<&C::readPreferenceValueImpl>(msg::readPreferenceValue),
              method<&C::setPreferenceValueImpl>(msg::setPreferenceValue_specifier),
              method<&C::loadViewImpl>(msg::loadView),
              method<&C::userDefaultsImpl>(msg::userDefaults),
              method<&C::setUserDefaultsImpl>(msg::setUserDefaults),
          },
          {objc::ivar<&C::userDefaults_>("_userDefaults")}};
}

// Builds the method list at run time from the description. A flag left off means that the page
// does not answer the matching messages at all, which is why init asks before it sends
// createDynamicSpecs.
objc::ClassDefinition areaPageDefinition(const char* className, const PageDescription& page,
                                         objc::InstanceFactory factory,
                                         std::vector<objc::MethodEntry> ownMethods, const char* superclass) {
  using C = TKVelumoAreaListController;
  using objc::method;
  std::vector<objc::MethodEntry> methods;
  if (page.hasDynamicSpecs()) methods.push_back(method<&C::createDynamicSpecsImpl>(msg::createDynamicSpecs));
  if (const RowUpdate update = page.rowUpdate()) {
    // Every row-update message has one signature: the implementation is checked against one and
    // registered under the page's name.
    objc::MethodEntry entry = method<&C::updateSpecifiersImpl>(msg::updateSpecifiersWithValue_andKey);
    // Only the selector changes; the function and its checked signature stay. A page that names
    // updateAvailableSpecifiersWithValue:andKey: thus runs the same code under that name.
    entry.selector = update.name();
    methods.push_back(entry);
  }
  // Names the page's data gives, so they are built at run time.
  for (const OptionalRows& optional : page.optionalRows) {
    methods.push_back(method<&C::holderGetter>(objc::sel_registerName(optional.holder)));
    methods.push_back(method<&C::holderSetter>(objc::sel_registerName(setterName(optional.holder))));
  }
  if (page.keyboardSaveButton) {
    methods.push_back(method<&C::keyboardWillShowImpl>(msg::keyboardWillShow));
    methods.push_back(method<&C::keyboardWillHideImpl>(msg::keyboardWillHide));
    methods.push_back(method<&C::saveImpl>(msg::Save));
  }
  if (page.respringButton) {
    methods.push_back(method<&C::respringImpl>(msg::respring));
    methods.push_back(method<&C::barButtonImpl>(msg::barButton));
  }
  if (page.savesTypedSliderValues)
    methods.push_back(method<&C::handleSavingSliderValueImpl>(msg::handleSavingSliderValueForChanges));
  // Appended last because a page's own methods are to win over the pattern's entries for the same
  // selector.
  methods.insert(methods.end(), std::make_move_iterator(ownMethods.begin()),
                 std::make_move_iterator(ownMethods.end()));
  return {className, superclass, factory, std::move(methods), {}};
}

}  // namespace velumo
