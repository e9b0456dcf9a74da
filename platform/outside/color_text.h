// The colour text the colour picker writes and reads, "#rrggbb" optionally followed by ":" and an
// alpha between 0 and 1, as pure functions so they can be tested and fuzzed without a runtime.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace outside {

struct RGBA {
  double red = 0, green = 0, blue = 0, alpha = 1;  // 0-1 each
};

// "#rrggbb" or "rrggbb" (either case), then optionally ":ALPHA" (a decimal, clamped to 0-1).
// Anything else, trailing text included, is not a colour.
std::optional<RGBA> parseColorText(std::string_view text);
// Lowercase "#rrggbb", components rounded to the nearest of 0-255; ":ALPHA" only when alpha is
// below 1, in the shortest form that reads back as the same alpha.
std::string formatColorText(const RGBA& color);

}  // namespace outside
