// The device's private haptic engine. `-[UIDevice _tapticEngine]` answers the process's engine on
// a device that has one; on a device without, UIDevice has no such method at all. The engine
// keeps every `actuateFeedback:` it receives so they can be read back.
#pragma once

#include <vector>

#include "platform/uikit/base.h"

namespace uikit {

class _UITapticEngine : public NSObject {
 public:
  static constexpr const char* kClassName = "_UITapticEngine";
  static objc::ClassDefinition definition();

  // Gives the current process's UIDevice its `_tapticEngine` (at UIKit's set-up).
  static void installOnDevice();
  // The feedback numbers actuated in this process since the last call, oldest first.
  static std::vector<int> takeActuations();

 private:
  void actuateFeedbackImpl(int feedback);
};

}  // namespace uikit
