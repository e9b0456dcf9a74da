#include "platform/uikit/label.h"

namespace uikit {

UILabel::UILabel() = default;
UILabel::~UILabel() = default;

void UILabel::setTextImpl(const NSString* text) {
  text_ = sendable(text);
}

Ref<UIColor> UILabel::textColorImpl() const {
  return textColor_ ? textColor_ : UIColor::blackColor();
}

void UILabel::setTextColorImpl(UIColor* color) {
  textColor_ = color;
}

Ref<UIFont> UILabel::fontImpl() const {
  return font_ ? font_ : UIFont::systemFontOfSize(17);
}

void UILabel::setFontImpl(UIFont* font) {
  font_ = font;
}

std::string UILabel::describe() const {
  return "<UILabel \"" + (text_ ? text_->utf8() : std::string()) + "\">";
}

objc::ClassDefinition UILabel::definition() {
  using objc::method;
  return {kClassName,
          "UIView",
          &objc::makeInstance<UILabel>,
          {
              method<&UILabel::textImpl>("text"),
              method<&UILabel::setTextImpl>("setText:"),
              method<&UILabel::textColorImpl>("textColor"),
              method<&UILabel::setTextColorImpl>("setTextColor:"),
              method<&UILabel::fontImpl>("font"),
              method<&UILabel::setFontImpl>("setFont:"),
              method<&UILabel::textAlignmentImpl>("textAlignment"),
              method<&UILabel::setTextAlignmentImpl>("setTextAlignment:"),
              method<&UILabel::numberOfLines>("numberOfLines"),
              method<&UILabel::setNumberOfLines>("setNumberOfLines:"),
          },
          {}};
}

}  // namespace uikit
