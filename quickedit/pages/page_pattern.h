// The Quick Edit page: a view controller showing a grouped table of switch rows, written once. A
// page is data (its entry in page_list.h, which gives its class name and title; its area dictionary,
// section headers and rows), defined in its own file as `pages::NAME()`:
//
//   namespace velumo_qe::pages {
//   namespace dock_page {  // named after the file, so the build may compile pages together
//   constexpr const char* kHeaders[] = {"Appearance"};
//   constexpr QuickEditRow kRows[] = {
//       switchRow(section(0), "Hide Blur", tag(1), store::key::kUserDisablesBackgroundBlur)};
//   constexpr QuickEditPageDescription kPage{entry::dock, store::kDockDefaults, kHeaders, kRows};
//   }  // namespace dock_page
//   objc::ClassDefinition dock() { return quickEditPageDefinition<dock_page::kPage>(); }
//   }  // namespace velumo_qe::pages
//
// A row names its section and its switch's tag; the definition checks when compiled that every
// row's key lives in the page's dictionary and is one the preference manager answers, that no two
// switches share a tag and that every row's section has a header. A link row names the controller
// it opens by its C++ class.
//
// Each cell and its switch are made anew on every request (never reused), the switch set from the
// home-screen preference manager's getter for the row's key, so a value stored meanwhile shows at
// the next ask. A flip stores only the row's key through the write protocol, posts the general
// change notification, then the row's further notification. The page never reads the store itself
// and never refreshes after a write.
#pragma once

#include <concepts>
#include <span>
#include <string_view>

#include "platform/uikit/switch.h"
#include "platform/uikit/table_view.h"
#include "platform/uikit/view_controller.h"
#include "quickedit/pages/further_posts.h"
#include "quickedit/pages/messages.h"
#include "quickedit/pages/page_list.h"
#include "quickedit/preference_manager.h"
#include "store/keys.h"

namespace velumo_qe {

using foundation::NSInteger;
using foundation::NSString;
using objc::Object;
using objc::Ref;

// Where a row stands: the index of its section among the page's headers.
struct Section {
  NSInteger index;
};
constexpr Section section(NSInteger index) {
  return {index};
}

// The tag a row's switch carries; a flip finds its row by it.
struct Tag {
  NSInteger value;
};
constexpr Tag tag(NSInteger value) {
  return {value};
}

// One row of a page. A switch row has a setting; a link row has a class to open instead.
struct QuickEditRow {
  NSInteger section = 0;
  const char* title = nullptr;
  NSInteger tag = 0;
  store::StoreKey setting{};          // the setting written; none on a link row
  FurtherPost post{};                 // after the general notification
  const char* pictureName = nullptr;  // a picture shown before the title, in the page's folder
  const char* opens = nullptr;        // a link row: the controller class shown when chosen

  constexpr QuickEditRow picture(const char* file) const {
    QuickEditRow row = *this;
    row.pictureName = file;
    return row;
  }
  constexpr bool isLink() const { return opens != nullptr; }
  // The preference manager's getter that answers the row's setting.
  constexpr const char* getter() const { return store::key::managerGetterOf(setting); }
};

// A switch for a setting of the contract (store/keys.h): every key Quick Edit writes, a settings page
// writes too.
constexpr QuickEditRow switchRow(Section where, const char* title, Tag switchTag, store::StoreKey setting,
                                 FurtherPost post = {}) {
  return {where.index, title, switchTag.value, setting, post};
}
// A row opening one of our controllers, named by its class so a wrong name does not compile.
template <std::derived_from<uikit::UIViewController> Controller>
constexpr QuickEditRow linkRow(Section where, const char* title) {
  return {.section = where.index, .title = title, .opens = Controller::kClassName};
}

struct QuickEditPageDescription {
  QuickEditPageEntry entry;              // its class name and title (page_list.h)
  std::string_view dictionary{};         // the area dictionary the switches write
  std::span<const char* const> headers;  // one per section; their number is the section count
  std::span<const QuickEditRow> rows;    // in display order, sections ascending
  FurtherPost unknownTagPost{};          // after the general notification when a tag names no row
  const char* picturesFolder = nullptr;  // where rows' pictures are, relative to the current directory
};

class VelumoQuickEditPage : public uikit::UIViewController {
 public:
  explicit VelumoQuickEditPage(const QuickEditPageDescription& page);
  ~VelumoQuickEditPage() override;

  const QuickEditPageDescription& description() const { return page_; }
  Ref<uikit::UITableView> rootTableView() const { return rootTableView_; }
  Ref<Object> prefManager() const { return prefManager_; }

  // The row at an index path, or null.
  const QuickEditRow* rowAt(NSInteger section, NSInteger row) const;
  // The row whose switch carries `tag`, or null.
  const QuickEditRow* rowTagged(NSInteger tag) const;

 protected:
  friend objc::ClassDefinition quickEditPageDefinition(const QuickEditPageDescription&,
                                                       objc::InstanceFactory);

  void viewDidLoadImpl();
  void handleEnableSwitchImpl(uikit::UISwitch* sender);
  NSInteger numberOfSectionsImpl(uikit::UITableView* tableView) const;
  NSInteger numberOfRowsImpl(uikit::UITableView* tableView, NSInteger section) const;
  Ref<NSString> titleForHeaderImpl(uikit::UITableView* tableView, NSInteger section) const;
  Ref<uikit::UITableViewCell> cellForRowImpl(uikit::UITableView* tableView, uikit::NSIndexPath* indexPath);
  void didSelectRowImpl(uikit::UITableView* tableView, uikit::NSIndexPath* indexPath);
  Ref<Object> rootTableViewImpl() const { return rootTableView_; }
  void setRootTableViewImpl(uikit::UITableView* tableView) { rootTableView_ = tableView; }
  Ref<Object> prefManagerImpl() const { return prefManager_; }
  void setPrefManagerImpl(Object* manager) { prefManager_ = manager; }

 private:
  // What the manager answers for the row's getter; NO without a manager.
  bool storedState(const QuickEditRow& row) const;

  const QuickEditPageDescription& page_;
  Ref<uikit::UITableView> rootTableView_;
  Ref<Object> prefManager_;
};

// The class definition of a page, derived from UIViewController.
objc::ClassDefinition quickEditPageDefinition(const QuickEditPageDescription& page,
                                              objc::InstanceFactory factory);

template <const QuickEditPageDescription& Page>
Object* makeQuickEditPage() {
  return new VelumoQuickEditPage(Page);
}

// Whether every switch row's setting lives in the page's area dictionary, the one its flips write.
constexpr bool settingsLiveInPageDictionary(const QuickEditPageDescription& page) {
  for (const QuickEditRow& row : page.rows)
    if (!row.isLink() && std::string_view(row.setting.dictionary) != page.dictionary) return false;
  return true;
}

// Whether each switch's tag names one row only: a flip finds its row by the tag.
constexpr bool switchTagsAreDistinct(const QuickEditPageDescription& page) {
  for (std::size_t i = 0; i < page.rows.size(); ++i)
    for (std::size_t j = i + 1; j < page.rows.size(); ++j)
      if (!page.rows[i].isLink() && !page.rows[j].isLink() && page.rows[i].tag == page.rows[j].tag)
        return false;
  return true;
}

// Whether every row stands in a section the page has a header for, so that it is shown.
constexpr bool rowsStandInHeadedSections(const QuickEditPageDescription& page) {
  for (const QuickEditRow& row : page.rows)
    if (row.section < 0 || row.section >= static_cast<NSInteger>(page.headers.size())) return false;
  return true;
}

// Whether every switch row's setting is in store::key::kQuickEditSwitches: the preference manager
// has a getter for those only, so the switch of any other would always show off.
constexpr bool switchesAreQuickEditSwitches(const QuickEditPageDescription& page) {
  for (const QuickEditRow& row : page.rows) {
    if (row.isLink()) continue;
    bool listed = false;
    for (const store::StoreKey& setting : store::key::kQuickEditSwitches)
      listed = listed || (std::string_view(setting.dictionary) == row.setting.dictionary &&
                          std::string_view(setting.key) == row.setting.key);
    if (!listed) return false;
  }
  return true;
}

// The class definition of a page that is data, under the class name its entry gives.
template <const QuickEditPageDescription& Page>
objc::ClassDefinition quickEditPageDefinition() {
  static_assert(settingsLiveInPageDictionary(Page), "a Quick Edit row's key lives in its page's dictionary");
  static_assert(switchTagsAreDistinct(Page), "no two switches of a Quick Edit page share a tag");
  static_assert(rowsStandInHeadedSections(Page), "a Quick Edit row stands in a section with a header");
  static_assert(switchesAreQuickEditSwitches(Page),
                "a Quick Edit switch's key is one the preference manager answers (kQuickEditSwitches)");
  return quickEditPageDefinition(Page, &makeQuickEditPage<Page>);
}

}  // namespace velumo_qe
