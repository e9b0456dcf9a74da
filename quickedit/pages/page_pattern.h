// The Quick Edit page: a view controller showing a grouped table of switch rows, written once. A
// page is data (its class name, title, area dictionary, section headers and rows), registered under
// its class name:
//
//   namespace dock_page {  // named after the file, so the build may compile pages together
//   constexpr QuickEditRow kRows[] = {switchRow(0, "Hide Blur", 1, store::key::kUserDisablesBackgroundBlur)};
//   constexpr QuickEditPageDescription kPage{"VelumoDockViewController", "Dock", ...};
//   }  // namespace dock_page
//   objc::ClassDefinition dockPage() {
//     using namespace dock_page;
//     return quickEditPageDefinition(kPage, &makeQuickEditPage<kPage>);
//   }
//
// Each cell and its switch are made anew on every request (never reused), the switch set from the
// home-screen preference manager's getter for the row's key, so a value stored meanwhile shows at
// the next ask. A flip stores only the row's key through the write protocol, posts the general
// change notification, then the row's further notification. The page never reads the store itself
// and never refreshes after a write.
#pragma once

#include <span>
#include <string_view>

#include "platform/uikit/switch.h"
#include "platform/uikit/table_view.h"
#include "platform/uikit/view_controller.h"
#include "quickedit/pages/further_posts.h"
#include "quickedit/pages/messages.h"
#include "quickedit/preference_manager.h"
#include "store/keys.h"

namespace velumo_qe {

using foundation::NSInteger;
using foundation::NSString;
using objc::Object;
using objc::Ref;

// One row of a page. A switch row has a key; a link row has a class to open instead.
struct QuickEditRow {
  NSInteger section = 0;
  const char* title = nullptr;
  NSInteger tag = 0;
  const char* key = nullptr;          // the key written; null on a link row
  FurtherPost post{};                 // after the general notification
  const char* getterName = nullptr;   // the manager's getter, when not named as the key
  const char* pictureName = nullptr;  // a picture shown before the title, in the page's folder
  const char* opens = nullptr;        // a link row: the controller class shown when chosen

  constexpr QuickEditRow getter(const char* name) const {
    QuickEditRow row = *this;
    row.getterName = name;
    return row;
  }
  constexpr QuickEditRow picture(const char* file) const {
    QuickEditRow row = *this;
    row.pictureName = file;
    return row;
  }
  constexpr bool isLink() const { return opens != nullptr; }
  constexpr const char* getterOrKey() const { return getterName ? getterName : key; }
};

// A switch for a setting of the contract (store/keys.h): every key Quick Edit writes, a settings page
// writes too.
constexpr QuickEditRow switchRow(NSInteger section, const char* title, NSInteger tag, store::StoreKey setting,
                                 FurtherPost post = {}) {
  return {section, title, tag, setting.key, post};
}
constexpr QuickEditRow linkRow(NSInteger section, const char* title, const char* opens) {
  return {.section = section, .title = title, .opens = opens};
}

struct QuickEditPageDescription {
  const char* className = nullptr;  // "Velumo" + area + "ViewController"
  const char* title = nullptr;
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

}  // namespace velumo_qe
