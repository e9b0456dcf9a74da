// UITableViewCell: a row of a table with its title label, detail label (styles other than the
// default), image view, accessory and a content view holding them. The labels and image view are
// made on first use, through send, so subclasses and hooks see every access.
#pragma once

#include "platform/uikit/image_view.h"
#include "platform/uikit/label.h"
#include "platform/uikit/view.h"

namespace uikit {

enum UITableViewCellStyle : NSInteger {
  UITableViewCellStyleDefault = 0,
  UITableViewCellStyleValue1 = 1,
  UITableViewCellStyleValue2 = 2,
  UITableViewCellStyleSubtitle = 3,
};

enum UITableViewCellAccessoryType : NSInteger {
  UITableViewCellAccessoryNone = 0,
  UITableViewCellAccessoryDisclosureIndicator = 1,
  UITableViewCellAccessoryDetailDisclosureButton = 2,
  UITableViewCellAccessoryCheckmark = 3,
};

class UITableViewCell : public UIView {
 public:
  static constexpr const char* kClassName = "UITableViewCell";

  // `[[UITableViewCell alloc] initWithStyle:reuseIdentifier:]` (registered as (NSInteger, NSString*)).
  static Ref<UITableViewCell> make(UITableViewCellStyle style, const NSString* reuseIdentifier);

  UITableViewCellStyle style() const { return style_; }
  Ref<NSString> reuseIdentifier() const { return reuseIdentifier_; }
  Ref<UIView> contentView() { return objc::send<Ref<UIView>>(this, msg::contentView); }
  Ref<UILabel> textLabel() { return objc::send<Ref<UILabel>>(this, msg::textLabel); }
  // Nil for the default style.
  Ref<UILabel> detailTextLabel() { return objc::send<Ref<UILabel>>(this, msg::detailTextLabel); }
  Ref<UIImageView> imageView() { return objc::send<Ref<UIImageView>>(this, msg::imageView); }
  Ref<UIView> accessoryView() { return objc::send<Ref<UIView>>(this, msg::accessoryView); }
  void setAccessoryView(UIView* view) { objc::send<void>(this, msg::setAccessoryView, view); }
  UITableViewCellAccessoryType accessoryType() {
    return UITableViewCellAccessoryType(objc::send<NSInteger>(this, msg::accessoryType));
  }
  void setAccessoryType(UITableViewCellAccessoryType type) {
    objc::send<void>(this, msg::setAccessoryType, NSInteger{type});
  }

  // The private separator state the table sets on each cell it lays out.
  bool separatorHidden() { return objc::send<bool>(this, msg::_separatorHidden); }
  void setSeparatorHidden(bool hidden) { objc::send<void>(this, msg::_setSeparatorHidden, hidden); }

  // Sent when the table hands the cell out again from its reuse pool.
  void prepareForReuse() { objc::send<void>(this, msg::prepareForReuse); }

  UITableViewCell();
  ~UITableViewCell() override;
  std::string describe() const override;
  static objc::ClassDefinition definition();

 protected:
  Ref<Object> initWithStyleImpl(NSInteger style, const NSString* reuseIdentifier);
  Ref<Object> initWithFrameImpl(CGRect frame);
  // The content view fills the cell at every size the table gives it.
  void setFrameImpl(CGRect frame);
  Ref<UIView> contentViewImpl();
  Ref<UILabel> textLabelImpl();
  Ref<UILabel> detailTextLabelImpl();
  Ref<UIImageView> imageViewImpl();
  Ref<UIView> accessoryViewImpl() const { return accessoryView_; }
  void setAccessoryViewImpl(UIView* view);
  NSInteger accessoryTypeImpl() const { return accessoryType_; }
  void setAccessoryTypeImpl(NSInteger type) { accessoryType_ = UITableViewCellAccessoryType(type); }
  bool separatorHiddenImpl() const { return separatorHidden_; }
  void setSeparatorHiddenImpl(bool hidden) { separatorHidden_ = hidden; }
  void prepareForReuseImpl() {}

 private:
  UITableViewCellStyle style_ = UITableViewCellStyleDefault;
  Ref<NSString> reuseIdentifier_;
  Ref<UIView> contentView_;
  Ref<UILabel> textLabel_;
  Ref<UILabel> detailTextLabel_;
  Ref<UIImageView> imageView_;
  Ref<UIView> accessoryView_;
  UITableViewCellAccessoryType accessoryType_ = UITableViewCellAccessoryNone;
  bool separatorHidden_ = false;
};

}  // namespace uikit
