/*
 * Turns colour text into four 0-1 doubles and back, keeping nothing between calls. Parsing splits
 * at the first colon, reads the hex part strictly and the alpha leniently as to range, and gives
 * up with nullopt at the first mismatch. Formatting clamps what it is given, so it produces text
 * for non-finite components too.
 */
#include "platform/outside/color_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace outside {

namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// 0.5 becomes 127.5, which lround takes to 128. The finite check comes first because clamp lets
// NaN through and lround has no defined result for it.
int component255(double value) {
  if (!std::isfinite(value)) return 0;
  return static_cast<int>(std::lround(std::clamp(value, 0.0, 1.0) * 255));
}

}  // namespace

std::optional<RGBA> parseColorText(std::string_view text) {
  if (text.starts_with('#')) text.remove_prefix(1);
  const std::size_t colon = text.find(':');
  // Without a colon, find gives npos and substr takes the whole text, so one length check serves
  // both forms.
  std::string_view hex = text.substr(0, colon);
  if (hex.size() != 6) return std::nullopt;
  int channels[3];
  for (int i = 0; i < 3; ++i) {
    const int high = hexDigit(hex[2 * i]), low = hexDigit(hex[2 * i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    channels[i] = high * 16 + low;
  }
  RGBA color{channels[0] / 255.0, channels[1] / 255.0, channels[2] / 255.0, 1};
  if (colon != std::string_view::npos) {
    std::string_view alphaText = text.substr(colon + 1);
    double alpha = 0;
    auto [end, error] = std::from_chars(alphaText.data(), alphaText.data() + alphaText.size(), alpha);
    // from_chars stops at the first character it cannot use, so the end comparison is what rejects
    // "0.5x". It also reads "inf" and "nan", hence the finite check.
    if (alphaText.empty() || error != std::errc() || end != alphaText.data() + alphaText.size() ||
        !std::isfinite(alpha))
      return std::nullopt;
    color.alpha = std::clamp(alpha, 0.0, 1.0);
  }
  return color;
}

std::string formatColorText(const RGBA& color) {
  char text[48];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", component255(color.red), component255(color.green),
                component255(color.blue));
  std::string result = text;
  // A non-finite alpha counts as opaque, whereas a non-finite colour component becomes 0.
  const double alpha = std::isfinite(color.alpha) ? std::clamp(color.alpha, 0.0, 1.0) : 1.0;
  if (alpha < 1) {
    // The shortest text that reads back as the same alpha: a rounded one could read back as 1
    // (".99999994" as "1"), which is written as no alpha at all.
    result += ':';
    // The hex digits are already copied into result, so the buffer can be reused.
    result.append(text, std::to_chars(text, text + sizeof text, alpha).ptr);
  }
  return result;
}

}  // namespace outside
