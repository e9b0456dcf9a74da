/*
 * Shows a table built from kAreas and opens the page behind a tapped row. Loading the view sets
 * the title, the button and the table; the table then asks this controller for counts and cells.
 * Cells and taps both find their entry through areaAt, so they agree on what a row means. A tap
 * turns the entry's class name into a page object, which is shown by a push or a presentation.
 */
#include "quickedit/area_list.h"

#include <string>

#include "platform/uikit/bar_button_item.h"
#include "platform/uikit/navigation_item.h"
#include "quickedit/messages.h"
#include "quickedit/pinned_table.h"
#include "quickedit/quick_edit_window.h"

namespace velumo_qe {

namespace {

using foundation::NSInteger;
using foundation::NSString;
using objc::Ref;

constexpr char kCellIdentifier[] = "VLUQuickEditCell";

// A nil index path counts as row -1, and both that and a row past the end give nil. The sign is
// tested before the cast, since -1 as an unsigned index would be huge. The section isn't looked at
// here.
const QuickEditPageEntry* areaAt(const uikit::NSIndexPath* indexPath) {
  const NSInteger row = indexPath ? indexPath->row() : -1;
  return row >= 0 && row < static_cast<NSInteger>(kAreas.size()) ? &kAreas[static_cast<std::size_t>(row)]
                                                                 : nullptr;
}

}  // namespace

void VelumoQuickEditRootViewController::viewDidLoadImpl() {
  objc::sendSuper(objc::classOf<VelumoQuickEditRootViewController>(), this, msg::viewDidLoad);
  // The title is set before the navigation item is first asked for below; if the item is made
  // there, it picks up the stored title.
  setTitle(NSString::make("Velumo QE").get());
  navigationItem()->setRightBarButtonItem(
      uikit::UIBarButtonItem::withTitle(NSString::make("Close").get(), uikit::UIBarButtonItemStylePlain, this,
                                        msg::handleClosingQuickEditWindow.sel())
          .get());
  // Stored through a message, so an override of the setter would see the table too.
  objc::send<void>(this, msg::setRootTableView, addPinnedTable(this));
}

// Closing is left to the shared window, which takes this whole screen with it; the sender isn't
// used.
void VelumoQuickEditRootViewController::handleClosingQuickEditWindow(objc::Object*) {
  objc::send(VelumoQuickEditWindow::sharedInstance(), msg::dismissWindowAnimated, objc::YES);
}

NSInteger VelumoQuickEditRootViewController::numberOfSections(uikit::UITableView*) {
  return 1;
}

NSInteger VelumoQuickEditRootViewController::numberOfRows(uikit::UITableView*, NSInteger) {
  return static_cast<NSInteger>(kAreas.size());
}

Ref<NSString> VelumoQuickEditRootViewController::titleForHeader(uikit::UITableView*, NSInteger) {
  return NSString::make("");
}

// Each call builds a new cell; none is taken from a reuse queue, so no image or text from another
// row can linger.
Ref<uikit::UITableViewCell> VelumoQuickEditRootViewController::cellForRow(uikit::UITableView*,
                                                                          uikit::NSIndexPath* indexPath) {
  const QuickEditPageEntry* area = areaAt(indexPath);
  // A row outside the list still gets a plain, empty cell, so the table isn't handed nil.
  if (!area) return objc::send<Ref<uikit::UITableViewCell>>(objc::alloc<uikit::UITableViewCell>(), msg::init);
  const Ref<uikit::UITableViewCell> cell =
      uikit::UITableViewCell::make(uikit::UITableViewCellStyleDefault, NSString::make(kCellIdentifier).get());
  cell->setAccessoryType(uikit::UITableViewCellAccessoryDisclosureIndicator);
  // The folder ends in a slash, so an icon file "dock.png" gives
  // "Library/PreferenceBundles/Velumo.bundle/images/dock.png". The path is relative and depends on
  // the process's current directory.
  cell->imageView()->setImage(uikit::UIImage::imageWithContentsOfFile(
                                  NSString::make(std::string(kImagesFolder) + area->iconFile).get())
                                  .get());
  cell->textLabel()->setText(NSString::make(area->title).get());
  return cell;
}

void VelumoQuickEditRootViewController::didSelectRow(uikit::UITableView* table,
                                                     uikit::NSIndexPath* indexPath) {
  // Done before any check, so the row loses its highlight even when nothing opens.
  table->deselectRowAtIndexPath(indexPath, true);
  const QuickEditPageEntry* area = areaAt(indexPath);
  // The order of the tests matters: a nil index path yields no area, so `section()` is reached
  // only with a real one.
  if (!area || indexPath->section() != 0) return;
  // Pages are found by name at run time, so this screen needs no header of theirs.
  objc::Class* pageClass = objc::objc_getClass(area->className);
  if (!pageClass) return;
  // The cast below is unchecked, so each class name in the page list must belong to a view
  // controller. The local reference holds the new page until it has been handed over.
  const Ref<objc::Object> page = objc::send(pageClass->createInstance(), msg::init);
  showViewController(static_cast<uikit::UIViewController*>(page.get()), this);
}

// The table reaches the counts, cells and taps above by message, so a new table callback must be
// listed here as well as written.
objc::ClassDefinition VelumoQuickEditRootViewController::definition() {
  using objc::method;
  using Self = VelumoQuickEditRootViewController;
  return {kClassName,
          uikit::UIViewController::kClassName,
          &objc::makeInstance<Self>,
          {
              method<&Self::viewDidLoadImpl>(msg::viewDidLoad),
              method<&Self::handleClosingQuickEditWindow>(msg::handleClosingQuickEditWindow),
              method<&Self::numberOfSections>(msg::numberOfSectionsInTableView),
              method<&Self::numberOfRows>(msg::tableView_numberOfRowsInSection),
              method<&Self::titleForHeader>(msg::tableView_titleForHeaderInSection),
              method<&Self::cellForRow>(msg::tableView_cellForRowAtIndexPath),
              method<&Self::didSelectRow>(msg::tableView_didSelectRowAtIndexPath),
              method<&Self::rootTableView>(msg::rootTableView),
              method<&Self::setRootTableView>(msg::setRootTableView),
          },
          {}};
}

}  // namespace velumo_qe
