/*
 * Builds the parts of a table row when they are first asked for. Labels and the image view go into
 * a content view, itself made on first need, while the accessory view is added to the cell
 * directly. Both initializers meet in the one that takes a style, and the frame setter keeps an
 * existing content view at the cell's size.
 */
#include "platform/uikit/table_view_cell.h"

namespace uikit {

namespace {

using objc::method;

// The height equals the table's default row height. A table replaces the whole frame when it lays
// the cell out.
constexpr CGRect kDefaultCellFrame{{0, 0}, {320, 44}};

}  // namespace

UITableViewCell::UITableViewCell() = default;
UITableViewCell::~UITableViewCell() = default;

Ref<UITableViewCell> UITableViewCell::make(UITableViewCellStyle style, const NSString* reuseIdentifier) {
  return objc::send<Ref<UITableViewCell>>(objc::alloc<UITableViewCell>(), msg::initWithStyle_reuseIdentifier,
                                          NSInteger{style}, sendable(reuseIdentifier));
}

Ref<Object> UITableViewCell::initWithStyleImpl(NSInteger style, const NSString* reuseIdentifier) {
  // The view's own initializer: a cell's initWithFrame: comes back here.
  Ref<Object> self = objc::sendSuper<Ref<Object>>(objc::classOf<UITableViewCell>(), this, msg::initWithFrame,
                                                  kDefaultCellFrame);
  if (!self) return nullptr;
  style_ = UITableViewCellStyle(style);
  reuseIdentifier_ = sendable(reuseIdentifier);
  return self;
}

// Goes through initWithStyle:reuseIdentifier: by send, so a subclass that overrides only that
// initializer is still set up. The frame is applied afterwards because that path starts from the
// default one.
Ref<Object> UITableViewCell::initWithFrameImpl(CGRect frame) {
  Ref<Object> self =
      objc::send<Ref<Object>>(this, msg::initWithStyle_reuseIdentifier,
                              NSInteger{UITableViewCellStyleDefault}, static_cast<Object*>(nullptr));
  if (self) setFrame(frame);
  return self;
}

void UITableViewCell::setFrameImpl(CGRect frame) {
  objc::sendSuper<void>(objc::classOf<UITableViewCell>(), this, msg::setFrame, frame);
  // The content view sits in the cell's own coordinates: a cell at y 88 sized 320 by 60 gives it
  // origin 0, 0 and size 320 by 60. Testing the field rather than calling contentView() avoids
  // creating the view just to size it.
  if (contentView_) contentView_->setFrame({{0, 0}, frame.size});
}

Ref<UIView> UITableViewCell::contentViewImpl() {
  if (!contentView_) {
    // Stored before it is added, so a request for the content view made during addSubview finds
    // this one instead of making a second.
    contentView_ = UIView::make({{0, 0}, frameImpl().size});
    addSubview(contentView_);
  }
  return contentView_;
}

Ref<UILabel> UITableViewCell::textLabelImpl() {
  if (!textLabel_) {
    textLabel_ = UILabel::make();
    // The container is asked for through send, so a subclass that supplies its own content view
    // receives the label.
    contentView()->addSubview(textLabel_);
  }
  return textLabel_;
}

Ref<UILabel> UITableViewCell::detailTextLabelImpl() {
  // Callers must be ready for nil here, as the style alone decides it.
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
  // Setting the same view again must not take it out and re-add it, which would move it in the
  // subview order.
  if (accessoryView_.get() == view) return;
  if (accessoryView_) accessoryView_->removeFromSuperview();
  accessoryView_ = view;
  if (accessoryView_) addSubview(accessoryView_);
}

// Reads the fields, not the accessors, so describing a cell creates no labels. A title of A and a
// detail of B give <UITableViewCell "A" detail "B">.
std::string UITableViewCell::describe() const {
  std::string text = "<" + isa()->name();
  if (textLabel_ && textLabel_->text()) text += " \"" + textLabel_->text()->utf8() + "\"";
  if (detailTextLabel_ && detailTextLabel_->text())
    text += " detail \"" + detailTextLabel_->text()->utf8() + "\"";
  return text + ">";
}

// The registered prepareForReuse does nothing, so a pooled cell returns with its old text, image
// and accessory. Whoever fills the row must set or clear each of them.
objc::ClassDefinition UITableViewCell::definition() {
  return {kClassName,
          "UIView",
          &objc::makeInstance<UITableViewCell>,
          {
              method<&UITableViewCell::initWithStyleImpl>(msg::initWithStyle_reuseIdentifier),
              method<&UITableViewCell::initWithFrameImpl>(msg::initWithFrame),
              method<&UITableViewCell::setFrameImpl>(msg::setFrame),
              method<&UITableViewCell::reuseIdentifier>(msg::reuseIdentifier),
              method<&UITableViewCell::contentViewImpl>(msg::contentView),
              method<&UITableViewCell::textLabelImpl>(msg::textLabel),
              method<&UITableViewCell::detailTextLabelImpl>(msg::detailTextLabel),
              method<&UITableViewCell::imageViewImpl>(msg::imageView),
              method<&UITableViewCell::accessoryViewImpl>(msg::accessoryView),
              method<&UITableViewCell::setAccessoryViewImpl>(msg::setAccessoryView),
              method<&UITableViewCell::accessoryTypeImpl>(msg::accessoryType),
              method<&UITableViewCell::setAccessoryTypeImpl>(msg::setAccessoryType),
              method<&UITableViewCell::separatorHiddenImpl>(msg::_separatorHidden),
              method<&UITableViewCell::setSeparatorHiddenImpl>(msg::_setSeparatorHidden),
              method<&UITableViewCell::prepareForReuseImpl>(msg::prepareForReuse),
          },
          {}};
}

}  // namespace uikit
