// Image contexts: `UIGraphicsBeginImageContextWithOptions` pushes a bitmap context that the
// drawing functions and `-[UIColor setFill]` act on; each process has its own stack.
#pragma once

#include "platform/coregraphics/context.h"
#include "platform/uikit/base.h"

namespace uikit {

class UIImage;

// `scale` 0 means the main screen's scale.
void UIGraphicsBeginImageContextWithOptions(CGSize size, bool opaque, CGFloat scale);
// The innermost context of the process, or null.
coregraphics::CGContextRef UIGraphicsGetCurrentContext();
// What the current context holds, as an image at its scale; nil without a context.
Ref<UIImage> UIGraphicsGetImageFromCurrentImageContext();
void UIGraphicsEndImageContext();

}  // namespace uikit
