/*
 * Creates font descriptions from a size and weight or from a text style name. Every factory passes
 * through `make`, which fills in all three fields; after that the methods here only read them. A
 * text style is resolved to size and weight at creation, and its name is kept as part of the
 * font's identity, so it takes part in equality and in the description.
 */
#include "platform/uikit/font.h"

#include <cstdio>
#include <functional>

namespace uikit {

namespace {

using objc::classMethod;
using objc::method;

// Point size and weight of each text style the system asks for.
struct TextStyle {
  const char* name;
  CGFloat size;
  CGFloat weight;
};
constexpr TextStyle kTextStyles[] = {
    {UIFontTextStyleBody, 17, UIFontWeightRegular},
    {UIFontTextStyleFootnote, 13, UIFontWeightRegular},
    {UIFontTextStyleHeadline, 17, UIFontWeightSemibold},
};

}  // namespace

Ref<UIFont> UIFont::make(CGFloat size, CGFloat weight, std::string style) {
  Ref<UIFont> font = objc::alloc<UIFont>();
  font->pointSize_ = size;
  font->weight_ = weight;
  font->textStyle_ = std::move(style);
  return font;
}

Ref<UIFont> UIFont::systemFontOfSize(CGFloat size) {
  return make(size, UIFontWeightRegular, "");
}

Ref<UIFont> UIFont::boldSystemFontOfSize(CGFloat size) {
  return make(size, UIFontWeightBold, "");
}

Ref<UIFont> UIFont::systemFontOfSizeWeight(CGFloat size, CGFloat weight) {
  return make(size, weight, "");
}

Ref<UIFont> UIFont::preferredFontForTextStyle(const NSString* style) {
  // A null style becomes an empty name, which matches no table entry and gives 17 pt regular.
  const std::string name = style ? style->utf8() : "";
  for (const TextStyle& known : kTextStyles)
    if (name == known.name) return make(known.size, known.weight, name);
  // An unknown style keeps its name, so it still shows in `describe` and sets the font apart from
  // a plain 17 pt system font.
  return make(17, UIFontWeightRegular, name);
}

Ref<NSString> UIFont::fontName() const {
  // The limit is inclusive and there are two names only: weights 0.3 and 0.4 (bold) both report
  // semibold.
  return NSString::make(weight_ >= UIFontWeightSemibold ? ".SFUI-Semibold" : ".SFUI-Regular");
}

bool UIFont::isEqual(const Object* other) const {
  const auto* font = dynamic_cast<const UIFont*>(other);
  // The style counts too: the body font and `systemFontOfSize(17)` agree in size and weight but
  // are not equal.
  return font && font->pointSize_ == pointSize_ && font->weight_ == weight_ && font->textStyle_ == textStyle_;
}

std::size_t UIFont::hash() const {
  // Leaving out the style is allowed: equal fonts still hash alike, and fonts that differ only in
  // style merely collide.
  return std::hash<double>{}(pointSize_) ^ (std::hash<double>{}(weight_) << 1);
}

std::string UIFont::describe() const {
  char text[128];
  // A style adds a comma and its name, as in `UIFont(17 pt, weight 0.3,
  // UICTFontTextStyleHeadline)`. A name too long for the buffer is cut off.
  std::snprintf(text, sizeof text, "UIFont(%g pt, weight %g%s%s)", pointSize_, weight_,
                textStyle_.empty() ? "" : ", ", textStyle_.c_str());
  return text;
}

objc::ClassDefinition UIFont::definition() {
  return {kClassName,
          "NSObject",
          &objc::makeInstance<UIFont>,
          {
              classMethod<&UIFont::systemFontOfSize>(msg::systemFontOfSize),
              classMethod<&UIFont::boldSystemFontOfSize>(msg::boldSystemFontOfSize),
              classMethod<&UIFont::systemFontOfSizeWeight>(msg::systemFontOfSize_weight),
              classMethod<&UIFont::preferredFontForTextStyle>(msg::preferredFontForTextStyle),
              method<&UIFont::pointSize>(msg::pointSize),
              method<&UIFont::fontName>(msg::fontName),
          },
          {}};
}

}  // namespace uikit
