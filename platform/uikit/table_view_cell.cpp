#include "platform/uikit/table_view_cell.h"

namespace uikit {

namespace {

using objc::method;

constexpr CGRect kDefaultCellFrame{{0, 0}, {320, 44}};

}  // namespace

UITableViewCell::UITableViewCell() = default;
UITableViewCell::~UITableViewCell() = default;

Ref<UITableViewCell> UITableViewCell::make(UITableViewCellStyle style, const NSString* reuseIdentifier) {
  return objc::send<Ref<UITableViewCell>>(objc::alloc<UITableViewCell>(),
                                          "initWithStyle:reuseIdentifier:"_sel, NSInteger{style},
                                          sendable(reuseIdentifier));
}

Ref<Object> UITableViewCell::initWithStyleImpl(NSInteger style, const NSString* reuseIdentifier) {
  // The view's own initializer: a cell's initWithFrame: comes back here.
  Ref<Object> self = objc::sendSuper<Ref<Object>>(objc::classOf<UITableViewCell>(), this,
                                                  "initWithFrame:"_sel, kDefaultCellFrame);
  if (!self) return nullptr;
  style_ = UITableViewCellStyle(style);
  reuseIdentifier_ = sendable(reuseIdentifier);
  return self;
}

Ref<Object> UITableViewCell::initWithFrameImpl(CGRect frame) {
  Ref<Object> self =
      objc::send<Ref<Object>>(this, "initWithStyle:reuseIdentifier:"_sel,
                              NSInteger{UITableViewCellStyleDefault}, static_cast<Object*>(nullptr));
  if (self) setFrame(frame);
  return self;
}

Ref<UIView> UITableViewCell::contentViewImpl() {
  if (!contentView_) {
    contentView_ = UIView::make({{0, 0}, frameImpl().size});
    addSubview(contentView_);
  }
  return contentView_;
}

Ref<UILabel> UITableViewCell::textLabelImpl() {
  if (!textLabel_) {
    textLabel_ = UILabel::make();
    contentView()->addSubview(textLabel_);
  }
  return textLabel_;
}

Ref<UILabel> UITableViewCell::detailTextLabelImpl() {
  if (style_ == UITableViewCellStyleDefault) return nullptr;
  if (!detailTextLabel_) {
    detailTextLabel_ = UILabel::make();
    contentView()->addSubview(detailTextLabel_);
  }
  return detailTextLabel_;
}

Ref<UIImageView> UITableViewCell::imageViewImpl() {
  if (!imageView_) {
    imageView_ = UIImageView::make();
    contentView()->addSubview(imageView_);
  }
  return imageView_;
}

void UITableViewCell::setAccessoryViewImpl(UIView* view) {
  if (accessoryView_.get() == view) return;
  if (accessoryView_) accessoryView_->removeFromSuperview();
  accessoryView_ = view;
  if (accessoryView_) addSubview(accessoryView_);
}

std::string UITableViewCell::describe() const {
  std::string text = "<" + isa()->name();
  if (textLabel_ && textLabel_->text()) text += " \"" + textLabel_->text()->utf8() + "\"";
  if (detailTextLabel_ && detailTextLabel_->text())
    text += " detail \"" + detailTextLabel_->text()->utf8() + "\"";
  return text + ">";
}

objc::ClassDefinition UITableViewCell::definition() {
  return {kClassName,
          "UIView",
          &objc::makeInstance<UITableViewCell>,
          {
              method<&UITableViewCell::initWithStyleImpl>("initWithStyle:reuseIdentifier:"),
              method<&UITableViewCell::initWithFrameImpl>("initWithFrame:"),
              method<&UITableViewCell::reuseIdentifier>("reuseIdentifier"),
              method<&UITableViewCell::contentViewImpl>("contentView"),
              method<&UITableViewCell::textLabelImpl>("textLabel"),
              method<&UITableViewCell::detailTextLabelImpl>("detailTextLabel"),
              method<&UITableViewCell::imageViewImpl>("imageView"),
              method<&UITableViewCell::accessoryViewImpl>("accessoryView"),
              method<&UITableViewCell::setAccessoryViewImpl>("setAccessoryView:"),
              method<&UITableViewCell::accessoryTypeImpl>("accessoryType"),
              method<&UITableViewCell::setAccessoryTypeImpl>("setAccessoryType:"),
              method<&UITableViewCell::separatorHiddenImpl>("_separatorHidden"),
              method<&UITableViewCell::setSeparatorHiddenImpl>("_setSeparatorHidden:"),
              method<&UITableViewCell::prepareForReuseImpl>("prepareForReuse"),
          },
          {}};
}

}  // namespace uikit
