/*
 * Turns a colour text into a round image in two steps: the text is parsed into one 32-bit number,
 * then three bytes of it become the fill colour. Unreadable text never fails; it yields whatever
 * digits were read, down to 0, which is black.
 */
#include "settings/shell/color_swatch.h"

#include <limits>

#include "platform/uikit/color.h"
#include "platform/uikit/graphics.h"

namespace velumo {

namespace {

constexpr double kSwatchSide = 30;

// Answers -1 for a character that is not a hexadecimal digit, which ends the caller's loop.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// For example, "#ff8800:0.5" is cut to "#ff8800", then to "ff8800", and gives red 255, green 136,
// blue 0.
std::uint32_t swatchColorBits(std::string_view text) {
  text = text.substr(0, text.find(':'));
  if (text.empty()) return 0;
  text.remove_prefix(1);  // the "#", whatever it is
  std::uint64_t bits = 0;
  for (char c : text) {
    const int digit = hexValue(c);
    if (digit < 0) break;
    bits = bits * 16 + static_cast<std::uint64_t>(digit);
    // Checked after every digit, so the 64-bit total cannot overflow. Nine digits such as
    // "123456789" stop here with all bits set, which draws white.
    if (bits > std::numeric_limits<std::uint32_t>::max()) return std::numeric_limits<std::uint32_t>::max();
  }
  return static_cast<std::uint32_t>(bits);
}

objc::Ref<uikit::UIImage> accessoryImageForColor(foundation::NSString* text) {
  // Not opaque, so the corners outside the circle stay clear. The context begun here must be ended
  // below, after the image is taken from it.
  uikit::UIGraphicsBeginImageContextWithOptions({kSwatchSide, kSwatchSide}, false, 0);
  const std::uint32_t bits = swatchColorBits(text ? text->utf8() : std::string());
  uikit::UIColor::colorWithRedGreenBlueAlpha(((bits >> 16) & 0xff) / 255.0, ((bits >> 8) & 0xff) / 255.0,
                                             (bits & 0xff) / 255.0, 1)
      ->setFill();
  coregraphics::CGContextFillEllipseInRect(uikit::UIGraphicsGetCurrentContext(),
                                           {{0, 0}, {kSwatchSide, kSwatchSide}});
  objc::Ref<uikit::UIImage> image = uikit::UIGraphicsGetImageFromCurrentImageContext();
  uikit::UIGraphicsEndImageContext();
  return image;
}

}  // namespace velumo
