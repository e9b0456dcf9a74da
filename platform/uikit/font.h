// UIFont: what was asked for (a system font of a size and weight, or a text style), kept so the
// command-line device can report it. Nothing is measured or rendered.
#pragma once

#include <string>

#include "platform/uikit/base.h"

namespace uikit {

inline constexpr CGFloat UIFontWeightRegular = 0.0;
inline constexpr CGFloat UIFontWeightSemibold = 0.3;
inline constexpr CGFloat UIFontWeightBold = 0.4;

// The text styles the system asks for.
inline constexpr const char* UIFontTextStyleBody = "UICTFontTextStyleBody";
inline constexpr const char* UIFontTextStyleFootnote = "UICTFontTextStyleFootnote";
inline constexpr const char* UIFontTextStyleHeadline = "UICTFontTextStyleHeadline";

// The attribute name of an attributed string's font.
inline constexpr const char* NSFontAttributeName = "NSFont";

class UIFont : public NSObject {
 public:
  static constexpr const char* kClassName = "UIFont";

  static Ref<UIFont> systemFontOfSize(CGFloat size);
  static Ref<UIFont> boldSystemFontOfSize(CGFloat size);
  static Ref<UIFont> systemFontOfSizeWeight(CGFloat size, CGFloat weight);
  // Body 17 pt, footnote 13 pt, headline 17 pt semibold; other styles 17 pt.
  static Ref<UIFont> preferredFontForTextStyle(const NSString* style);

  CGFloat pointSize() const { return pointSize_; }
  CGFloat weight() const { return weight_; }
  // The text style the font was made for, or empty.
  const std::string& textStyle() const { return textStyle_; }
  Ref<NSString> fontName() const;

  bool isEqual(const Object* other) const override;
  std::size_t hash() const override;
  std::string describe() const override;

  static objc::ClassDefinition definition();

 private:
  static Ref<UIFont> make(CGFloat size, CGFloat weight, std::string style);
  CGFloat pointSize_ = 17;
  CGFloat weight_ = UIFontWeightRegular;
  std::string textStyle_;
};

}  // namespace uikit
