/*
 * Implements a label that stores its text, colour, font and alignment without drawing them. Most
 * properties are read and written by message, which the definition routes to the Impl methods.
 */
#include "platform/uikit/label.h"

namespace uikit {

UILabel::UILabel() = default;
UILabel::~UILabel() = default;

void UILabel::setTextImpl(const NSString* text) {
  text_ = sendable(text);
}

// The default is made on reading and not stored, so setting nil brings black back.
Ref<UIColor> UILabel::textColorImpl() const {
  return textColor_ ? textColor_ : UIColor::blackColor();
}

void UILabel::setTextColorImpl(UIColor* color) {
  textColor_ = color;
}

// As with the colour, a nil font reads as the default while font_ stays null.
Ref<UIFont> UILabel::fontImpl() const {
  return font_ ? font_ : UIFont::systemFontOfSize(17);
}

void UILabel::setFontImpl(UIFont* font) {
  font_ = font;
}

std::string UILabel::describe() const {
  return "<UILabel \"" + (text_ ? text_->utf8() : std::string()) + "\">";
}

// The line count messages bind to the public accessors themselves, so a C++ call to those does not
// pass through dispatch, unlike setText() or setFont().
objc::ClassDefinition UILabel::definition() {
  using objc::method;
  return {kClassName,
          "UIView",
          &objc::makeInstance<UILabel>,
          {
              method<&UILabel::textImpl>(msg::text),
              method<&UILabel::setTextImpl>(msg::setText),
              method<&UILabel::textColorImpl>(msg::textColor),
              method<&UILabel::setTextColorImpl>(msg::setTextColor),
              method<&UILabel::fontImpl>(msg::font),
              method<&UILabel::setFontImpl>(msg::setFont),
              method<&UILabel::textAlignmentImpl>(msg::textAlignment),
              method<&UILabel::setTextAlignmentImpl>(msg::setTextAlignment),
              method<&UILabel::numberOfLines>(msg::numberOfLines),
              method<&UILabel::setNumberOfLines>(msg::setNumberOfLines),
          },
          {}};
}

}  // namespace uikit
