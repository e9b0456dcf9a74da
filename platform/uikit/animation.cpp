// The animation transaction: `+animateWithDuration:...` opens a group, runs the animations block
// (whose property changes report here through the view's setters), closes the group and queues
// its completion on the device clock.
#include "platform/uikit/animation.h"

#include <vector>

#include "platform/dispatch/dispatch.h"
#include "platform/uikit/view.h"

namespace uikit {

namespace {

// The groups whose animations blocks are running in this process, innermost last.
struct OpenAnimations {
  std::vector<std::shared_ptr<AnimationGroup>> groups;
};

OpenAnimations* openAnimations() {
  objc::Runtime* runtime = objc::Runtime::current();
  return runtime ? &runtime->local<OpenAnimations>() : nullptr;
}

std::int64_t deviceNow() {
  return dispatch::dispatch_time(dispatch::DISPATCH_TIME_NOW, 0);
}

std::int64_t nanoseconds(NSTimeInterval seconds) {
  return seconds > 0 ? static_cast<std::int64_t>(seconds * dispatch::NSEC_PER_SEC) : 0;
}

}  // namespace

void AnimationGroup::complete(bool finishedNormally) {
  if (finished) return;
  finished = true;
  // Released once run: the block may hold the view whose record holds this group.
  AnimationCompletion run = std::move(completion);
  completion = nullptr;
  if (run) run(finishedNormally);
}

std::vector<double> AnimationRecord::valueAt(std::int64_t when) const {
  const std::shared_ptr<AnimationGroup> running = group.lock();
  if (!running || when >= running->ends) return to;
  if (when <= running->begins) return from;
  const double progress =
      static_cast<double>(when - running->begins) / static_cast<double>(running->ends - running->begins);
  std::vector<double> value(to.size());
  for (std::size_t i = 0; i < to.size(); ++i) {
    const double start = i < from.size() ? from[i] : to[i];
    value[i] = start + (to[i] - start) * progress;
  }
  return value;
}

// Called by a view's animatable setters before the new value is stored.
class Animator {
 public:
  static void willChange(UIView* view, const char* property, std::vector<double> from,
                         std::vector<double> to) {
    OpenAnimations* open = openAnimations();
    auto existing = view->animations_.find(property);
    if (!open || open->groups.empty()) {
      // A change made outside an animation shows at once.
      if (existing != view->animations_.end()) view->animations_.erase(existing);
      return;
    }
    const std::shared_ptr<AnimationGroup>& group = open->groups.back();
    if (existing != view->animations_.end()) {
      AnimationRecord& older = existing->second;
      const std::shared_ptr<AnimationGroup> olderGroup = older.group.lock();
      const std::int64_t now = deviceNow();
      const bool underWay = olderGroup && !olderGroup->finished && now < olderGroup->ends;
      if (underWay && (group->options & UIViewAnimationOptionBeginFromCurrentState))
        from = older.valueAt(now);
      // The newer animation takes the property over: the older one ends unfinished.
      if (olderGroup && olderGroup != group) olderGroup->complete(false);
    }
    view->animations_[property] = AnimationRecord{property, std::move(from), std::move(to), group};
  }

  static void animate(NSTimeInterval duration, NSTimeInterval delay, NSUInteger options,
                      AnimationBlock animations, AnimationCompletion completion) {
    auto group = std::make_shared<AnimationGroup>();
    group->duration = duration;
    group->delay = delay;
    group->options = options;
    group->begins = deviceNow() + nanoseconds(delay);
    group->ends = group->begins + nanoseconds(duration);
    group->completion = std::move(completion);
    if (OpenAnimations* open = openAnimations()) {
      open->groups.push_back(group);
      if (animations) animations();
      open->groups.pop_back();
    } else if (animations) {
      animations();
    }
    // Queued even when already finished (a newer animation took its properties over): the queued
    // block keeps the group's timing alive for the records of the properties it still animates.
    dispatch::dispatch_queue_t queue = dispatch::dispatch_get_main_queue();
    if (!queue) {
      // No run loop to wait on (outside any process): the animation is over at once.
      group->complete(true);
      return;
    }
    dispatch::dispatch_after(group->ends, queue, [group] { group->complete(true); });
  }
};

namespace {

void animateWithDuration(NSTimeInterval duration, AnimationBlock animations) {
  Animator::animate(duration, 0, 0, std::move(animations), nullptr);
}
void animateWithDurationCompletion(NSTimeInterval duration, AnimationBlock animations,
                                   AnimationCompletion completion) {
  Animator::animate(duration, 0, 0, std::move(animations), std::move(completion));
}
void animateWithDurationDelayOptions(NSTimeInterval duration, NSTimeInterval delay, NSUInteger options,
                                     AnimationBlock animations, AnimationCompletion completion) {
  Animator::animate(duration, delay, options, std::move(animations), std::move(completion));
}

}  // namespace

std::vector<objc::MethodEntry> animationClassMethods() {
  using objc::classMethod;
  return {classMethod<&animateWithDuration>(msg::animateWithDuration_animations),
          classMethod<&animateWithDurationCompletion>(msg::animateWithDuration_animations_completion),
          classMethod<&animateWithDurationDelayOptions>(
              msg::animateWithDuration_delay_options_animations_completion)};
}

void noteAnimatableChange(UIView* view, const char* property, std::vector<double> from,
                          std::vector<double> to) {
  Animator::willChange(view, property, std::move(from), std::move(to));
}

}  // namespace uikit
