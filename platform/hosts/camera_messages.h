// The Camera app's messages, declared once (see platform/objc/message.h). Qualified lookup in
// `hosts::msg` also finds UIKit's and Foundation's messages.
#pragma once

#include "platform/uikit/messages.h"

namespace hosts {

// Forward declarations are enough here, because the messages below use these classes only as the
// argument of Ref in a result type.
class CAMBottomBar;
class CAMCaptureController;
class CAMModeDial;
class CAMPreviewViewController;

namespace msg {

using namespace uikit::msg;
using foundation::NSInteger;
using objc::BOOL;

// CAMCaptureController
inline constexpr Message<"isFlashActive", BOOL()> isFlashActive;
// CAMModeDial
inline constexpr Message<"selectedMode", NSInteger()> selectedMode;
// The selector string keeps its colon, one for each argument, while the C++ name drops it. A
// string without the colon would name a different selector.
inline constexpr Message<"setSelectedMode:", void(NSInteger)> setSelectedMode;
// CAMBottomBar
inline constexpr Message<"modeDial", Ref<CAMModeDial>()> modeDial;
inline constexpr Message<"flipButton", Ref<uikit::UIButton>()> flipButton;
// CAMHDRButton
inline constexpr Message<"setHDRMode:", void(NSInteger)> setHDRMode;
inline constexpr Message<"setAllowsAutomaticHDRMode:", void(BOOL)> setAllowsAutomaticHDRMode;
// CAMViewfinderViewController
inline constexpr Message<"_setHDRMode:", void(NSInteger)> _setHDRMode;
inline constexpr Message<"_captureStillImageWithCurrentSettings", void()>
    _captureStillImageWithCurrentSettings;
// Two colons stand for two arguments, the request and a pointer to an error object. The inner
// colon becomes an underscore in the C++ name, since an identifier can't hold one.
inline constexpr Message<"_captureStillImageWithRequest:error:", BOOL(id, id*)>
    _captureStillImageWithRequest_error;
// The leading underscore belongs to the selector, so it stays in both the string and the C++ name.
inline constexpr Message<"_captureController", Ref<CAMCaptureController>()> _captureController;
inline constexpr Message<"_previewViewController", Ref<CAMPreviewViewController>()> _previewViewController;
inline constexpr Message<"_bottomBar", Ref<CAMBottomBar>()> _bottomBar;
inline constexpr Message<"_handleFlipButtonReleased:", void(id)> _handleFlipButtonReleased;

}  // namespace msg
}  // namespace hosts
