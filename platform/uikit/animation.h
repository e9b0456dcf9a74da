// View animations on the device clock. As the platform's model layer does, an animation sets its
// final values at once; what it records (per view and property: from, to, start, duration) lets a
// test or the command-line device ask what is shown at a given time. Its completion runs with YES
// once the time has passed, or with NO first when a newer animation takes over the same property
// of the same view.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/uikit/base.h"

namespace uikit {

using AnimationBlock = std::function<void()>;
using AnimationCompletion = std::function<void(bool finished)>;

enum UIViewAnimationOptions : NSUInteger {
  UIViewAnimationOptionLayoutSubviews = 1 << 0,
  UIViewAnimationOptionAllowUserInteraction = 1 << 1,
  UIViewAnimationOptionBeginFromCurrentState = 1 << 2,
  UIViewAnimationOptionCurveEaseInOut = 0 << 16,
  UIViewAnimationOptionCurveEaseIn = 1 << 16,
  UIViewAnimationOptionCurveEaseOut = 2 << 16,
  UIViewAnimationOptionCurveLinear = 3 << 16,
};

// One `animateWithDuration:...` call: its timing and its completion, shared by every property
// the animations block changed.
struct AnimationGroup {
  NSTimeInterval duration = 0;
  NSTimeInterval delay = 0;
  NSUInteger options = 0;
  std::int64_t begins = 0;  // device time (ns) at which the change starts to show
  std::int64_t ends = 0;    // begins + duration
  AnimationCompletion completion;
  bool finished = false;  // the completion has run (or there was none left to run)

  // Runs the completion once; later calls do nothing.
  void complete(bool finishedNormally);
};

// The last animation of one property of one view. Values are the property's components (alpha:
// one; frame: x, y, width, height; transform: a, b, c, d, tx, ty; colour: r, g, b, a).
struct AnimationRecord {
  std::string property;
  std::vector<double> from;
  std::vector<double> to;
  // Alive while the animation is pending (the clock's queued completion owns the group): the
  // completion block may hold this very view, and a view must not keep itself alive through its
  // own record when the device goes away before the animation ends.
  std::weak_ptr<AnimationGroup> group;

  // The components shown at device time `when`: linear between from and to over the group's
  // interval (the curve is not modelled), `from` before it, `to` after it.
  std::vector<double> valueAt(std::int64_t when) const;
};

class UIView;

// For UIView: the animation class methods it registers, and the report its animatable setters
// make before storing a new value.
std::vector<objc::MethodEntry> animationClassMethods();
void noteAnimatableChange(UIView* view, const char* property, std::vector<double> from,
                          std::vector<double> to);

}  // namespace uikit
