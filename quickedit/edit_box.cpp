/*
 * Adds a small tappable box to home-screen icons while they are being edited. SpringBoard's
 * close-box update is hooked to add or remove the box, and the icon list's layout hooks clear away
 * boxes left on views that have stopped editing. Each icon view holds its box as an associated
 * object, which the other functions reach through the added accessor messages. A tap opens the
 * Quick Edit window and schedules the end of editing. The box class must be registered before the
 * steps are installed, since the first step hooks it by name.
 */
#include "quickedit/edit_box.h"

#include <array>

#include "platform/uikit/control.h"
#include "platform/uikit/view.h"
#include "platform/uikit/view_controller.h"
#include "quickedit/messages.h"
#include "quickedit/preference_manager.h"
#include "quickedit/quick_edit_window.h"
#include "quickedit/state.h"
#include "store/keys.h"
#include "store/names.h"

namespace velumo_qe {

namespace {

using coregraphics::CGAffineTransformIdentity;
using coregraphics::CGAffineTransformMakeScale;
using coregraphics::CGRect;
using objc::send;
using uikit::UIView;

constexpr char kIconController[] = "SBIconController";
constexpr char kIconView[] = "SBIconView";
constexpr char kIconListView[] = "SBIconListView";
constexpr char kResourceBundle[] = "/Library/Application Support/Velumo/ImageAssets.bundle";
constexpr char kBoxImage[] = "vlu_quickEditBoxView";
constexpr double kBoxSide = 24;
constexpr double kGrowDuration = 0.18;
constexpr double kGrowDelay = 0.03;
constexpr double kShrinkDuration = 0.6;
constexpr double kEndEditingDelay = 0.2;

// The association under which an icon view holds its box.
const char kBoxKey = 0;

Ref<objc::Object> iconController() {
  return send(objc::objc_getClass(kIconController), msg::sharedInstance);
}

bool homeScreenIsEditing() {
  return send(iconController(), msg::isEditing);
}

// The setting is read again on each call, so a change applies from the next update without the
// hooks being reinstalled.
bool fadesLabels(objc::Object* manager) {
  return preferenceValue(manager, store::key::kUserRequestsFadingLabelsInEditMode.key);
}

// Reads the association through the added accessor. A box returned here may already be off screen,
// because removing it from its superview does not clear the association.
Ref<UIView> boxOf(objc::Object* iconView) {
  return send<Ref<UIView>>(iconView, msg::vlu_quickEditBoxView);
}

// The box's image from the shared resource bundle; nil when the bundle or the image is missing.
Ref<objc::Object> boxImage() {
  const Ref<objc::Object> bundle = send<Ref<objc::Object>>(
      objc::objc_getClass("NSBundle"), msg::bundleWithPath, foundation::NSString::make(kResourceBundle));
  return send<Ref<objc::Object>>(objc::objc_getClass("UIImage"), msg::imageNamed_inBundle,
                                 foundation::NSString::make(kBoxImage), bundle);
}

// Key-value coding reaches image views that the close box class keeps to itself. By default
// valueForKey raises for an unknown key, so the names passed in must exist on the host's class. A
// nil image blanks the view.
void setSubviewImage(objc::Object* box, const char* key, objc::Object* image) {
  const Ref<objc::Object> imageView =
      send<Ref<objc::Object>>(box, msg::valueForKey, foundation::NSString::make(key));
  send<void>(imageView, msg::setImage, image);
}

// The box refuses to be made outside editing mode.
Ref<objc::Object> boxInitWithFrame(id self, SEL cmd, CGRect frame) {
  // Returning nil without running the saved initializer is how the refusal reaches addBox, which
  // then reports that no box was added.
  if (!homeScreenIsEditing()) return nullptr;
  return state().boxInitWithFrame(self, cmd, frame);
}

// The animated path shrinks the box first and detaches it in the completion block. Both blocks
// hold their own reference, so the box outlives the animation even if the icon view goes away.
void takeBoxAway(objc::Object* iconView, BOOL animated) {
  const Ref<UIView> box = boxOf(iconView);
  if (animated)
    UIView::animate(
        kShrinkDuration, [box] { box->setTransform(CGAffineTransformMakeScale(0, 0)); },
        [box](bool) { box->removeFromSuperview(); }, 0, uikit::UIViewAnimationOptionBeginFromCurrentState);
  else
    box->removeFromSuperview();
}

// Makes a box, hangs it on the icon view and adds it; false when the box refused to be made.
bool addBox(objc::Object* iconView, BOOL animated) {
  // With an image frame at x 0 and height 60, the box starts at x -10, y 46 and measures 24 by 24,
  // so it hangs over the image's lower left corner.
  const CGRect image = send(objc::objc_getClass(kIconView), msg::defaultIconImageFrame);
  // The image frame's height, not its bottom edge: its y is not added.
  const CGRect frame{{image.origin.x - 10, image.size.height - 14}, {kBoxSide, kBoxSide}};
  const Ref<UIView> box = send<Ref<UIView>>(objc::class_createInstance(objc::objc_getClass(kBoxClassName)),
                                            msg::initWithFrame, frame);
  // The result is stored before it is checked, so a refused box also clears the association with
  // any earlier one.
  send(iconView, msg::setVlu_quickEditBoxView, box);
  if (!box) return false;
  // The icon view is the target, so the tap arrives at the vlu_editBoxTapped method added to its
  // class. Touch down fires as soon as the finger lands, without waiting for it to lift.
  send(box, msg::addTarget_action_forControlEvents, iconView, msg::vlu_editBoxTapped.sel(),
       foundation::NSUInteger{uikit::UIControlEventTouchDown});
  setSubviewImage(box.get(), "_xColorBurnView", boxImage().get());
  setSubviewImage(box.get(), "_xPlusDView", nullptr);
  box->sizeToFit();
  // The box is shrunk only after sizeToFit, because UIKit does not define a view's frame while its
  // transform is not the identity. Starting from zero gives the animation below something to grow
  // from.
  if (animated) box->setTransform(CGAffineTransformMakeScale(0, 0));
  send<void>(iconView, msg::addSubview, box);
  send<void>(iconView, msg::bringSubviewToFront, box);
  if (animated)
    UIView::animate(
        kGrowDuration, [box] { box->setTransform(CGAffineTransformMakeScale(1, 1)); },
        [box](bool) { box->setTransform(CGAffineTransformIdentity); }, kGrowDelay,
        uikit::UIViewAnimationOptionBeginFromCurrentState);
  return true;
}

// After SpringBoard's own update: each update toggles the box, and fades the label with it.
void updateCloseBox(id self, SEL cmd, BOOL animated) {
  // SpringBoard's version runs whatever the settings say, so its own close-box handling is kept
  // even when the menu is off.
  state().updateCloseBox(self, cmd, animated);
  const Ref<objc::Object> manager = sharedPrefManager();
  if (!preferenceValue(manager.get(), store::key::kUserRequestsQuickEditMenu.key)) return;
  if (!send(iconController(), msg::vlu_iconViewDisplaysEditBox, self)) return;
  // While the icons are being edited, one update adds the box and the next takes it away. The test
  // has to come before addBox, which would otherwise put a second box over the first and lose the
  // association with the old one.
  if (send(self, msg::vlu_isShowingEditBox)) {
    takeBoxAway(self, animated);
    if (fadesLabels(manager.get())) send(self, msg::setIconLabelAlpha, 1.0);
    return;
  }
  // Labels fade only when a box was actually added, so none stays hidden outside editing mode.
  if (addBox(self, animated) && fadesLabels(manager.get())) send(self, msg::setIconLabelAlpha, 0.0);
}

// A box still on a view that no longer edits goes at once; its label comes back under the same gate.
void removeStaleBox(objc::Object* iconView, objc::Object* manager) {
  // Both tests matter: a view without a box needs no work, and one that is still editing must keep
  // its box. Returning early also leaves the label's alpha alone in those cases.
  if (!send(iconView, msg::vlu_isShowingEditBox) || send(iconView, msg::isEditing)) return;
  boxOf(iconView)->removeFromSuperview();
  if (fadesLabels(manager)) send(iconView, msg::setIconLabelAlpha, 1.0);
}

// The icon lists deal in icon models, so the home screen's map is asked for the view that shows a
// given icon.
Ref<objc::Object> viewOfIcon(objc::Object* icon) {
  const Ref<objc::Object> map = send(iconController(), msg::homescreenIconViewMap);
  return send(map, msg::mappedIconViewForIcon, icon);
}

void layoutIcon(id self, SEL cmd, id icon, unsigned long index, BOOL createViewNow, BOOL pop) {
  // The saved layout runs first, so the view is looked up and its editing state is read after
  // SpringBoard has finished with them.
  state().layoutIcon(self, cmd, icon, index, createViewNow, pop);
  const Ref<objc::Object> manager = sharedPrefManager();
  if (!preferenceValue(manager.get(), store::key::kUserRequestsQuickEditMenu.key)) return;
  removeStaleBox(viewOfIcon(icon).get(), manager.get());
}

void layoutIcons(id self, SEL cmd, double duration, BOOL domino) {
  state().layoutIcons(self, cmd, duration, domino);
  const Ref<objc::Object> manager = sharedPrefManager();
  if (!preferenceValue(manager.get(), store::key::kUserRequestsQuickEditMenu.key)) return;
  const Ref<foundation::NSArray> icons = send(self, msg::visibleIcons);
  // The array is tested along with the index, so a nil result from visibleIcons ends the loop
  // before count is called.
  for (std::size_t index = 0; icons && index < icons->count(); ++index)
    removeStaleBox(viewOfIcon(icons->objectAtIndex(index)).get(), manager.get());
}

// Folder icons, including subclasses of the folder view, and icons in the dock are turned down
// before the setting is read. Any other icon gets a box exactly when the Quick Edit menu is
// switched on.
BOOL iconViewDisplaysEditBox(id, SEL, id iconView) {
  if (objc::object_isKindOfClass(iconView, objc::objc_getClass("SBFolderIconView"))) return objc::NO;
  if (send(iconView, msg::isInDock)) return objc::NO;
  return preferenceValue(sharedPrefManager().get(), store::key::kUserRequestsQuickEditMenu.key);
}

// The box's touch: opens the window and, a moment later, ends editing mode.
void editBoxTapped(id, SEL) {
  const Ref<objc::Object> controller = iconController();
  // A touch that arrives after editing has ended is ignored, so the window is not opened outside
  // editing mode.
  if (!send(controller, msg::isEditing)) return;
  send(VelumoQuickEditWindow::sharedInstance(), msg::presentWindowAnimated, objc::YES);
  // The delayed call passes a nil object, which the setter's BOOL parameter reads as NO. The
  // window is asked to appear first, and editing ends 0.2 seconds later.
  send<void>(controller, msg::performSelector_withObject_afterDelay, msg::setIsEditing.sel(), nullptr,
             kEndEditingDelay);
}

// Holding a box is not enough, since a removed one stays associated. Being inside the icon view's
// hierarchy is what counts as showing.
BOOL isShowingEditBox(id self, SEL) {
  const Ref<UIView> box = boxOf(self);
  return box && box->isDescendantOfView(static_cast<UIView*>(self));
}

Ref<objc::Object> quickEditBoxView(id self, SEL) {
  return objc::objc_getAssociatedObject(self, &kBoxKey);
}

// The address of kBoxKey identifies the association, so its value is irrelevant. Retaining keeps a
// detached box alive until another box or nil replaces it, or the icon view is destroyed.
void setQuickEditBoxView(id self, SEL, id box) {
  objc::objc_setAssociatedObject(self, &kBoxKey, box, objc::OBJC_ASSOCIATION_RETAIN_NONATOMIC);
}

using hook_scheme::addMethodStep;
using hook_scheme::hookStep;

// A hook step pairs a replacement with the State member through which it calls the earlier
// implementation. An add step gives the host class a new method. The selectors come from the same
// message constants the functions above send, so both sides must change together.
const std::array kSteps{
    hookStep<&State::boxInitWithFrame, &boxInitWithFrame>(kBoxClassName, msg::initWithFrame),
    addMethodStep<&iconViewDisplaysEditBox>(kIconController, msg::vlu_iconViewDisplaysEditBox),
    hookStep<&State::updateCloseBox, &updateCloseBox>(kIconView, msg::_updateCloseBoxAnimated),
    addMethodStep<&editBoxTapped>(kIconView, msg::vlu_editBoxTapped),
    addMethodStep<&isShowingEditBox>(kIconView, msg::vlu_isShowingEditBox),
    addMethodStep<&quickEditBoxView>(kIconView, msg::vlu_quickEditBoxView),
    addMethodStep<&setQuickEditBoxView>(kIconView, msg::setVlu_quickEditBoxView),
    hookStep<&State::layoutIcon, &layoutIcon>(kIconListView, msg::_layoutIcon_atIndex_createViewNow_pop),
    hookStep<&State::layoutIcons, &layoutIcons>(kIconListView, msg::layoutIconsIfNeeded_domino),
};

}  // namespace

// The class is built at run time because its superclass belongs to the host and is found by name.
// Allocation also returns nil when the class name is already taken, so a second call would give
// false.
bool makeBoxViewClass() {
  objc::Class* closeBox = objc::objc_getClass("SBCloseBoxView");
  if (!closeBox) return false;
  objc::Class* box = objc::objc_allocateClassPair(closeBox, kBoxClassName, 0);
  if (!box) return false;
  objc::objc_registerClassPair(box);
  return true;
}

std::span<const hook_scheme::InstallStep> editBoxSteps() {
  return kSteps;
}

}  // namespace velumo_qe
