/*
 * Runs the one view controller behind the data-driven pages, taking their differences from a page
 * description. Loading fetches the preference manager and then adds the table, whose callbacks
 * derive sections, rows and cells from the description. A switch carries its row's tag, and the
 * flip handler uses it to find the row again, store the state and post the notifications. Choosing
 * a link row shows another controller instead. The class definition at the end ties these methods
 * to their selectors.
 */
#include "quickedit/pages/page_pattern.h"

#include <string>

#include "platform/foundation/nsobject.h"
#include "platform/objc/registration.h"
#include "platform/uikit/image.h"
#include "quickedit/pinned_table.h"
#include "store/write.h"

namespace velumo_qe {

using foundation::NSNumber;
using uikit::NSIndexPath;
using uikit::UISwitch;
using uikit::UITableView;
using uikit::UITableViewCell;

// Only a reference is kept, so the description must outlive the controller.
VelumoQuickEditPage::VelumoQuickEditPage(const QuickEditPageDescription& page) : page_(page) {}
VelumoQuickEditPage::~VelumoQuickEditPage() = default;

const QuickEditRow* VelumoQuickEditPage::rowAt(NSInteger section, NSInteger row) const {
  NSInteger index = 0;
  for (const QuickEditRow& candidate : page_.rows) {
    if (candidate.section != section) continue;
    // The index advances only on rows of the wanted section: with rows in sections 0, 0, 1, asking
    // for section 1, row 0 returns the third entry. A negative or too large row ends in null.
    if (index++ == row) return &candidate;
  }
  return nullptr;
}

const QuickEditRow* VelumoQuickEditPage::rowTagged(NSInteger tag) const {
  // Link rows are passed over because they keep the default tag 0, which a switch may also carry.
  for (const QuickEditRow& row : page_.rows)
    if (!row.isLink() && row.tag == tag) return &row;
  return nullptr;
}

bool VelumoQuickEditPage::storedState(const QuickEditRow& row) const {
  return preferenceValue(prefManager_.get(), row.getter());
}

void VelumoQuickEditPage::viewDidLoadImpl() {
  objc::sendSuper<void>(objc::classForName(page_.entry.className), this, msg::viewDidLoad);
  setTitle(NSString::make(page_.entry.title));
  // The manager is set before the table is added, since each switch takes its state from it.
  prefManager_ = sharedPrefManager();
  rootTableView_ = addPinnedTable(this);
}

void VelumoQuickEditPage::handleEnableSwitchImpl(UISwitch* sender) {
  const NSInteger tag = sender ? sender->tag() : 0;
  const bool on = sender && sender->isOn();
  const QuickEditRow* row = rowTagged(tag);
  // The lambda refers to locals of this method, so updateDictionary has to run it before
  // returning.
  const auto posts = [&] {
    postSettingsChanged();
    postFurther(row ? row->post : page_.unknownTagPost, tag, on);
  };
  // An unknown tag sets no key: the dictionary is still written back unchanged and announced.
  store::updateDictionary(
      page_.dictionary,
      [&](foundation::NSMutableDictionary& dictionary) {
        if (row) dictionary.setObject(NSNumber::numberWithBool(on).get(), row->setting.key);
      },
      posts);
}

NSInteger VelumoQuickEditPage::numberOfSectionsImpl(UITableView*) const {
  return static_cast<NSInteger>(page_.headers.size());
}

NSInteger VelumoQuickEditPage::numberOfRowsImpl(UITableView*, NSInteger section) const {
  NSInteger count = 0;
  // Each match adds 1. The test must stay the same as in rowAt, or the table would ask for rows
  // that lookup cannot find.
  for (const QuickEditRow& row : page_.rows) count += row.section == section;
  return count;
}

Ref<NSString> VelumoQuickEditPage::titleForHeaderImpl(UITableView*, NSInteger section) const {
  // The range is tested while the section is still signed; cast first, -1 would become a huge
  // index.
  const bool known = section >= 0 && section < static_cast<NSInteger>(page_.headers.size());
  return NSString::make(known ? page_.headers[static_cast<std::size_t>(section)] : "");
}

Ref<UITableViewCell> VelumoQuickEditPage::cellForRowImpl(UITableView*, NSIndexPath* indexPath) {
  const QuickEditRow* row = indexPath ? rowAt(indexPath->section(), indexPath->row()) : nullptr;
  if (row && row->isLink()) {
    // Made with the identifier but never dequeued.
    Ref<UITableViewCell> cell =
        UITableViewCell::make(uikit::UITableViewCellStyleDefault, NSString::make("VLUQuickEditCell"));
    cell->setAccessoryType(uikit::UITableViewCellAccessoryDisclosureIndicator);
    cell->textLabel()->setText(NSString::make(row->title));
    return cell;
  }
  Ref<UITableViewCell> cell =
      objc::ref_cast<UITableViewCell>(objc::send<Ref<Object>>(objc::alloc<UITableViewCell>(), msg::init));
  // A table view needs a cell for every request, so an index path without a row gets an empty one,
  // not null.
  if (!row) return cell;
  Ref<UISwitch> toggle =
      objc::ref_cast<UISwitch>(objc::send<Ref<Object>>(objc::alloc<UISwitch>(), msg::init));
  // The state is set before the target is attached, so filling a cell cannot be taken for a flip.
  toggle->setOn(storedState(*row));
  toggle->addTarget(this, msg::handleEnableSwitch, uikit::UIControlEventValueChanged);
  // The handler receives only the switch, so the tag is its sole way back to the row.
  toggle->setTag(row->tag);
  cell->setAccessoryView(toggle);
  cell->textLabel()->setText(NSString::make(row->title));
  // Folder and file name are joined as they stand, so the folder must end with a slash.
  if (row->pictureName && page_.picturesFolder)
    cell->imageView()->setImage(uikit::UIImage::imageWithContentsOfFile(
        NSString::make(std::string(page_.picturesFolder) + row->pictureName)));
  return cell;
}

void VelumoQuickEditPage::didSelectRowImpl(UITableView* tableView, NSIndexPath* indexPath) {
  // Deselecting comes before the row check, so switch rows lose their highlight too.
  if (tableView) tableView->deselectRowAtIndexPath(indexPath, true);
  const QuickEditRow* row = indexPath ? rowAt(indexPath->section(), indexPath->row()) : nullptr;
  if (!row || !row->isLink()) return;
  // The class is looked up by name at run time; if it is not registered, choosing the row shows
  // nothing.
  objc::Class* opens = objc::objc_getClass(row->opens);
  Ref<Object> controller = opens ? objc::send<Ref<Object>>(opens->createInstance(), msg::init) : nullptr;
  if (auto* shown = dynamic_cast<uikit::UIViewController*>(controller.get())) showViewController(shown, this);
}

objc::ClassDefinition quickEditPageDefinition(const QuickEditPageDescription& page,
                                              objc::InstanceFactory factory) {
  using C = VelumoQuickEditPage;
  using objc::method;
  return {page.entry.className,
          uikit::UIViewController::kClassName,
          factory,
          {
              method<&C::viewDidLoadImpl>(msg::viewDidLoad),
              method<&C::handleEnableSwitchImpl>(msg::handleEnableSwitch),
              method<&C::numberOfSectionsImpl>(msg::numberOfSectionsInTableView),
              method<&C::numberOfRowsImpl>(msg::tableView_numberOfRowsInSection),
              method<&C::titleForHeaderImpl>(msg::tableView_titleForHeaderInSection),
              method<&C::cellForRowImpl>(msg::tableView_cellForRowAtIndexPath),
              method<&C::didSelectRowImpl>(msg::tableView_didSelectRowAtIndexPath),
              method<&C::rootTableViewImpl>(msg::rootTableView),
              method<&C::setRootTableViewImpl>(msg::setRootTableView),
              method<&C::prefManagerImpl>(msg::prefManager),
              method<&C::setPrefManagerImpl>(msg::setPrefManager),
          },
          {}};
}

}  // namespace velumo_qe
