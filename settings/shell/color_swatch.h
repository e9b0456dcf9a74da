// The colour swatch of the colour rows: `accessoryImageForColor`, exported by the settings bundle,
// draws a colour text as a filled circle of 30 × 30 points, always opaque, on a transparent
// background.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/uikit/image.h"

namespace velumo {

// The swatch's reading of a colour text: the part before the first ":", its first character
// skipped unread, then hexadecimal digits as far as they go (saturating at the 32-bit maximum);
// 0 when there are none. Red is bits 16-23, green 8-15, blue 0-7.
std::uint32_t swatchColorBits(std::string_view text);

// The swatch image of `text` (nil or empty: black), at the main screen's scale.
objc::Ref<uikit::UIImage> accessoryImageForColor(foundation::NSString* text);

}  // namespace velumo
