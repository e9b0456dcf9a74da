// SpringBoard's icon classes as a library drives or hooks them. The icon controller owns the
// editing mode: `setIsEditing:` flips its flag first, then sets each icon view's own editing state
// and sends each view `_updateCloseBoxAnimated:` once, through send. An icon view's own update shows
// its delete box while editing (never on a folder) and takes it away otherwise. The list views lay
// their icons out through `layoutIconsIfNeeded:domino:` and `_layoutIcon:atIndex:createViewNow:pop:`,
// when the home screen changes, never inside `setIsEditing:`.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/hosts/messages.h"
#include "platform/uikit/control.h"
#include "platform/uikit/image_view.h"

namespace hosts {

using coregraphics::CGFloat;
using coregraphics::CGRect;
using foundation::NSUInteger;
using objc::BOOL;
using objc::Ref;

// A home-screen icon: an app or a folder.
class SBIcon : public foundation::NSObject {
 public:
  static constexpr const char* kClassName = "SBIcon";

  static Ref<SBIcon> make(std::string_view displayName, bool folder);
  Ref<foundation::NSString> displayName() const { return displayName_; }
  bool isFolderIcon() const { return folder_; }

  static objc::ClassDefinition definition();

 private:
  Ref<foundation::NSString> displayName_;
  bool folder_ = false;
};

// The delete box: a button that sizes to 24×24, with two image-view subviews reached by key.
class SBCloseBoxView : public uikit::UIButton {
 public:
  static constexpr const char* kClassName = "SBCloseBoxView";
  static constexpr CGFloat kSide = 24;

  static objc::ClassDefinition definition();

 protected:
  Ref<objc::Object> initWithFrameImpl(CGRect frame);
  coregraphics::CGSize sizeThatFitsImpl(coregraphics::CGSize) const { return {kSide, kSide}; }

 private:
  Ref<uikit::UIImageView> xColorBurnView_;
  Ref<uikit::UIImageView> xPlusDView_;
};

class SBIconView : public uikit::UIView {
 public:
  static constexpr const char* kClassName = "SBIconView";

  Ref<SBIcon> icon() const { return icon_; }
  void setIcon(SBIcon* icon) { icon_ = icon; }
  bool isInDock() { return objc::send(this, msg::isInDock); }
  void setInDock(bool inDock) { inDock_ = inDock; }
  bool isEditing() { return objc::send<BOOL>(this, msg::isEditing); }
  CGFloat iconLabelAlpha() const { return labelAlpha_; }
  // SpringBoard's own delete box while it shows, else nil.
  Ref<SBCloseBoxView> closeBox() const { return closeBox_; }

  static objc::ClassDefinition definition();

 protected:
  static CGRect defaultIconImageFrame() { return {{2, 3}, {60, 60}}; }
  BOOL isInDockImpl() const { return inDock_; }
  BOOL isEditingImpl() const { return editing_; }
  void setIsEditingImpl(BOOL editing, BOOL animated);
  void setIconLabelAlphaImpl(CGFloat alpha) { labelAlpha_ = alpha; }
  void updateCloseBoxImpl(BOOL animated);

 private:
  Ref<SBIcon> icon_;
  bool inDock_ = false;
  bool editing_ = false;
  CGFloat labelAlpha_ = 1;
  Ref<SBCloseBoxView> closeBox_;
};

class SBFolderIconView : public SBIconView {
 public:
  static constexpr const char* kClassName = "SBFolderIconView";
  static objc::ClassDefinition definition();
};

// The icon views of the home screen, by icon.
class SBIconViewMap : public foundation::NSObject {
 public:
  static constexpr const char* kClassName = "SBIconViewMap";

  void map(SBIcon* icon, SBIconView* view) { views_[icon] = view; }

  static objc::ClassDefinition definition();

 private:
  Ref<SBIconView> mappedIconViewForIcon(objc::Object* icon) const;
  std::map<const objc::Object*, Ref<SBIconView>> views_;
};

// One list of icons: a home-screen page or the dock.
class SBIconListView : public uikit::UIView {
 public:
  static constexpr const char* kClassName = "SBIconListView";

  void setDock(bool dock) { dock_ = dock; }
  const std::vector<Ref<SBIcon>>& icons() const { return icons_; }
  void appendIcon(SBIcon* icon) { icons_.emplace_back(icon); }
  // False when the list does not hold the icon.
  bool removeIcon(const SBIcon* icon);
  // `layoutIconsIfNeeded:domino:` through send.
  void layoutIcons() { objc::send(this, msg::layoutIconsIfNeeded_domino, 0.0, objc::NO); }

  static objc::ClassDefinition definition();

 protected:
  Ref<foundation::NSArray> visibleIcons() const;
  // Puts the icon's view at its place in the list.
  void layoutIconImpl(objc::Object* icon, NSUInteger index, BOOL createViewNow, BOOL pop);
  void layoutIconsIfNeededImpl(double duration, BOOL domino);

 private:
  bool dock_ = false;
  std::vector<Ref<SBIcon>> icons_;
};

class SBIconController : public foundation::NSObject {
 public:
  static constexpr const char* kClassName = "SBIconController";

  // `+sharedInstance`: one per process, made on first request.
  static Ref<SBIconController> sharedInstance();
  bool isEditing() { return objc::send(this, msg::isEditing); }
  void setIsEditing(bool editing) { objc::send(this, msg::setIsEditing, editing); }

  Ref<SBIconViewMap> iconViewMap() const { return map_; }
  Ref<SBIconListView> rootList() const { return rootList_; }
  Ref<SBIconListView> dockList() const { return dockList_; }

  static objc::ClassDefinition definition();

 private:
  static Ref<objc::Object> sharedInstanceImpl();
  BOOL isEditingImpl() const { return editing_; }
  void setIsEditingImpl(BOOL editing);
  Ref<SBIconViewMap> homescreenIconViewMap() const { return map_; }

  bool editing_ = false;
  Ref<SBIconViewMap> map_;
  Ref<SBIconListView> rootList_;
  Ref<SBIconListView> dockList_;
};

// Runtime definitions for the SpringBoard process, superclasses first (after UIKit's): the icon
// classes and, unless left out (to see how a library copes without it), the wallpaper effect view.
std::vector<objc::ClassDefinition> springBoardClasses(bool wallpaperEffectView = true);

}  // namespace hosts
