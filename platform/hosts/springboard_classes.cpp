/*
 * Implements the icon, its view, the delete box, the lists and the controller that ties them
 * together. The controller is created on first request together with one view map and two lists,
 * and lists and controller alike find an icon's view by sending a lookup to that map. Layout and
 * editing are separate paths: a list positions views and tells them whether they are in the dock,
 * while the controller passes the editing state to the views and then has them update their boxes.
 * Calls between these objects go largely through message sends, so a replaced method takes effect
 * there too.
 */
#include "platform/hosts/springboard_classes.h"

#include <algorithm>

#include "platform/hosts/wallpaper_effect_view.h"

namespace hosts {

namespace {

using objc::classMethod;
using objc::method;

// Where a list puts its icons: four to a row.
constexpr int kColumns = 4;
constexpr CGRect kIconViewFrame{{0, 0}, {64, 80}};
// The steps from one icon to the next, not the gaps: with views of 64 by 80 they leave 24 points
// between columns and 16 between rows.
constexpr CGFloat kColumnWidth = 88;
constexpr CGFloat kRowHeight = 96;
constexpr CGFloat kMargin = 16;

// Kept in the current runtime's local storage rather than in a static, so each runtime has a
// controller of its own.
struct SharedIconController {
  Ref<SBIconController> controller;
};

}  // namespace

Ref<SBIcon> SBIcon::make(std::string_view displayName, bool folder) {
  Ref<SBIcon> icon = objc::alloc<SBIcon>();
  icon->displayName_ = foundation::NSString::make(displayName);
  icon->folder_ = folder;
  return icon;
}

objc::ClassDefinition SBIcon::definition() {
  return {kClassName,
          "NSObject",
          &objc::makeInstance<SBIcon>,
          {method<&SBIcon::displayName>(msg::displayName), method<&SBIcon::isFolderIcon>(msg::isFolderIcon)},
          {}};
}

Ref<objc::Object> SBCloseBoxView::initWithFrameImpl(CGRect frame) {
  // The superclass sets the button up first, and a nil result ends the initialiser before any
  // subview is made.
  if (!objc::sendSuper<Ref<objc::Object>>(objc::classOf<SBCloseBoxView>(), this, msg::initWithFrame, frame))
    return nullptr;
  const CGRect glyph{{0, 0}, {kSide, kSide}};
  xColorBurnView_ = uikit::UIImageView::make(glyph);
  xPlusDView_ = uikit::UIImageView::make(glyph);
  addSubview(xColorBurnView_.get());
  addSubview(xPlusDView_.get());
  return Ref<objc::Object>(this);
}

objc::ClassDefinition SBCloseBoxView::definition() {
  return {kClassName,
          "UIButton",
          &objc::makeInstance<SBCloseBoxView>,
          {method<&SBCloseBoxView::initWithFrameImpl>(msg::initWithFrame),
           method<&SBCloseBoxView::sizeThatFitsImpl>(msg::sizeThatFits)},
          {objc::ivar<&SBCloseBoxView::xColorBurnView_>("_xColorBurnView"),
           objc::ivar<&SBCloseBoxView::xPlusDView_>("_xPlusDView")}};
}

// Only records the state. The box appears or goes at the next _updateCloseBoxAnimated:, so that
// message has to come after this one.
void SBIconView::setIsEditingImpl(BOOL editing, BOOL) {
  editing_ = editing;
}

void SBIconView::updateCloseBoxImpl(BOOL) {
  // Compares the wanted state with the box that exists, so repeated updates neither stack a second
  // box nor remove one twice. The folder test goes by runtime class and therefore covers
  // subclasses of SBFolderIconView as well.
  const bool wanted = editing_ && !objc::object_isKindOfClass(this, objc::classOf<SBFolderIconView>());
  if (wanted && !closeBox_) {
    // The negative origin lets the box overhang the icon view's top left corner: it spans x from
    // -8 to 16 and y from -7 to 17.
    closeBox_ = uikit::makeView<SBCloseBoxView>({{-8, -7}, {SBCloseBoxView::kSide, SBCloseBoxView::kSide}});
    addSubview(closeBox_.get());
  } else if (!wanted && closeBox_) {
    closeBox_->removeFromSuperview();
    // Clearing the reference makes closeBox() return nil again and lets the next editing session
    // build a new box.
    closeBox_ = nullptr;
  }
}

objc::ClassDefinition SBIconView::definition() {
  return {kClassName,
          "UIView",
          &objc::makeInstance<SBIconView>,
          {
              classMethod<&SBIconView::defaultIconImageFrame>(msg::defaultIconImageFrame),
              method<&SBIconView::icon>(msg::icon),
              method<&SBIconView::isInDockImpl>(msg::isInDock),
              method<&SBIconView::isEditingImpl>(msg::isEditing),
              method<&SBIconView::setIsEditingImpl>(msg::setIsEditing_animated),
              method<&SBIconView::iconLabelAlpha>(msg::iconLabelAlpha),
              method<&SBIconView::setIconLabelAlphaImpl>(msg::setIconLabelAlpha),
              method<&SBIconView::updateCloseBoxImpl>(msg::_updateCloseBoxAnimated),
          },
          {}};
}

objc::ClassDefinition SBFolderIconView::definition() {
  return {kClassName, "SBIconView", &objc::makeInstance<SBFolderIconView>, {}, {}};
}

// Gives nil for an icon that was never mapped; callers that lay out or walk the icons test for
// that. The lookup goes by the object's address, not by its name.
Ref<SBIconView> SBIconViewMap::mappedIconViewForIcon(objc::Object* icon) const {
  auto found = views_.find(icon);
  return found == views_.end() ? nullptr : found->second;
}

objc::ClassDefinition SBIconViewMap::definition() {
  return {kClassName,
          "NSObject",
          &objc::makeInstance<SBIconViewMap>,
          {method<&SBIconViewMap::mappedIconViewForIcon>(msg::mappedIconViewForIcon)},
          {}};
}

// Matches by identity, so another icon with the same display name is left alone. The icons behind
// the removed one move up an index, but their views keep their old frames until the next layout.
bool SBIconListView::removeIcon(const SBIcon* icon) {
  auto found =
      std::find_if(icons_.begin(), icons_.end(), [&](const Ref<SBIcon>& held) { return held.get() == icon; });
  if (found == icons_.end()) return false;
  icons_.erase(found);
  return true;
}

Ref<foundation::NSArray> SBIconListView::visibleIcons() const {
  return foundation::NSArray::make(std::vector<Ref<objc::Object>>(icons_.begin(), icons_.end()));
}

void SBIconListView::layoutIconImpl(objc::Object* icon, NSUInteger index, BOOL, BOOL) {
  const Ref<SBIconController> controller = SBIconController::sharedInstance();
  const Ref<SBIconView> view =
      objc::send<Ref<SBIconView>>(controller->iconViewMap(), msg::mappedIconViewForIcon, icon);
  if (!view) return;
  // Index 5 falls in column 5 % 4 = 1 and row 5 / 4 = 1, which puts the view at x = 16 + 88 = 104
  // and y = 16 + 96 = 112.
  const auto column = static_cast<CGFloat>(index % kColumns);
  const auto row = static_cast<CGFloat>(index / kColumns);
  view->setFrame({{kMargin + column * kColumnWidth, kMargin + row * kRowHeight}, kIconViewFrame.size});
  view->setInDock(dock_);
  // A view that comes from the other list is still a subview there, and adding it here moves it
  // over. One already in this list is not added again, so a relayout leaves the subview order
  // alone.
  if (view->superview().get() != this) addSubview(view.get());
}

void SBIconListView::layoutIconsIfNeededImpl(double, BOOL) {
  // Works on a copy because each send below may run a hook that changes icons_, which would
  // invalidate a walk over the member itself.
  const std::vector<Ref<SBIcon>> icons = icons_;
  for (std::size_t index = 0; index < icons.size(); ++index)
    objc::send(this, msg::_layoutIcon_atIndex_createViewNow_pop, icons[index], NSUInteger{index}, objc::YES,
               objc::NO);
}

objc::ClassDefinition SBIconListView::definition() {
  return {kClassName,
          "UIView",
          &objc::makeInstance<SBIconListView>,
          {
              method<&SBIconListView::visibleIcons>(msg::visibleIcons),
              method<&SBIconListView::layoutIconImpl>(msg::_layoutIcon_atIndex_createViewNow_pop),
              method<&SBIconListView::layoutIconsIfNeededImpl>(msg::layoutIconsIfNeeded_domino),
          },
          {}};
}

Ref<SBIconController> SBIconController::sharedInstance() {
  // Goes through the class method by send instead of calling sharedInstanceImpl directly, so a
  // hook on sharedInstance also decides what this code gets.
  return objc::send<Ref<SBIconController>>(objc::classOf<SBIconController>(), msg::sharedInstance);
}

Ref<objc::Object> SBIconController::sharedInstanceImpl() {
  SharedIconController& shared = objc::Runtime::current()->local<SharedIconController>();
  if (!shared.controller) {
    Ref<SBIconController> controller = objc::alloc<SBIconController>();
    controller->map_ = objc::alloc<SBIconViewMap>();
    controller->rootList_ = uikit::makeView<SBIconListView>();
    controller->dockList_ = uikit::makeView<SBIconListView>();
    controller->dockList_->setDock(true);
    // Stored only once the map and both lists are in place, so later requests get a complete
    // controller.
    shared.controller = controller;
  }
  return shared.controller;
}

void SBIconController::setIsEditingImpl(BOOL editing) {
  // Setting the mode it already has sends nothing, so the views get their messages only on a real
  // change.
  if (editing_ == editing) return;
  editing_ = editing;
  for (const Ref<SBIconListView>& list : {rootList_, dockList_}) {
    const std::vector<Ref<SBIcon>> icons = list->icons();
    for (const Ref<SBIcon>& icon : icons) {
      const Ref<SBIconView> view = objc::send<Ref<SBIconView>>(map_, msg::mappedIconViewForIcon, icon);
      // The view's own flag must be set before the box update, which reads that flag to decide
      // whether a box is wanted.
      objc::send(view, msg::setIsEditing_animated, editing, objc::YES);
      objc::send(view, msg::_updateCloseBoxAnimated, objc::YES);
    }
  }
}

objc::ClassDefinition SBIconController::definition() {
  return {kClassName,
          "NSObject",
          &objc::makeInstance<SBIconController>,
          {
              classMethod<&SBIconController::sharedInstanceImpl>(msg::sharedInstance),
              method<&SBIconController::isEditingImpl>(msg::isEditing),
              method<&SBIconController::setIsEditingImpl>(msg::setIsEditing),
              method<&SBIconController::homescreenIconViewMap>(msg::homescreenIconViewMap),
          },
          {}};
}

std::vector<objc::ClassDefinition> springBoardClasses(bool wallpaperEffectView) {
  std::vector<objc::ClassDefinition> classes{SBIcon::definition(),          SBCloseBoxView::definition(),
                                             SBIconView::definition(),      SBFolderIconView::definition(),
                                             SBIconViewMap::definition(),   SBIconListView::definition(),
                                             SBIconController::definition()};
  // Its superclass is plain UIView, so it depends on none of the classes above and can come last
  // or be left out.
  if (wallpaperEffectView) classes.push_back(SBWallpaperEffectView::definition());
  return classes;
}

}  // namespace hosts
