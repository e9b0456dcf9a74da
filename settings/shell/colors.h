// The settings bundle's two colours: the on-tint of its switches (a light blue) and the colour of
// every row title (a dark navy). Components are out of 255, divided in single precision.
#pragma once

#include "platform/uikit/color.h"

namespace velumo {

inline objc::Ref<uikit::UIColor> colorFrom255(int red, int green, int blue) {
  return uikit::UIColor::colorWithRedGreenBlueAlpha(red / 255.0f, green / 255.0f, blue / 255.0f, 1);
}
inline objc::Ref<uikit::UIColor> switchTintColor() {
  return colorFrom255(65, 169, 214);
}
inline objc::Ref<uikit::UIColor> rowTitleColor() {
  return colorFrom255(22, 36, 51);
}

}  // namespace velumo
