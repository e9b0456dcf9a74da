/*
 * Adds a method to UIDevice that answers a haptic engine, and records the feedback numbers sent to
 * it until a caller takes them. The engine and the list share one EngineState, kept in the current
 * runtime's local storage.
 */
#include "platform/uikit/taptic_engine.h"

#include "platform/objc/hooking.h"
#include "platform/uikit/screen.h"

namespace uikit {

namespace {

struct EngineState {
  Ref<_UITapticEngine> engine;
  std::vector<int> actuations;
};

EngineState& engineState() {
  return objc::Runtime::current()->local<EngineState>();
}

Ref<Object> deviceTapticEngine(id, SEL) {
  EngineState& s = engineState();
  // Made on first request and then kept, so later requests get the same engine.
  if (!s.engine) s.engine = objc::send<Ref<_UITapticEngine>>(objc::alloc<_UITapticEngine>(), msg::init);
  return s.engine;
}

}  // namespace

void _UITapticEngine::actuateFeedbackImpl(int feedback) {
  engineState().actuations.push_back(feedback);
}

void _UITapticEngine::installOnDevice() {
  objc::class_addMethod(objc::classOf<UIDevice>(), msg::_tapticEngine, &deviceTapticEngine,
                        objc::typeEncoding(msg::_tapticEngine));
}

std::vector<int> _UITapticEngine::takeActuations() {
  objc::Runtime* runtime = objc::Runtime::current();
  if (!runtime) return {};
  // Swaps in an empty list, so each number is handed over once: after 1 and 2, one call answers
  // both and the next answers none.
  return std::exchange(runtime->local<EngineState>().actuations, {});
}

objc::ClassDefinition _UITapticEngine::definition() {
  return {kClassName,
          "NSObject",
          &objc::makeInstance<_UITapticEngine>,
          {objc::method<&_UITapticEngine::actuateFeedbackImpl>(msg::actuateFeedback)},
          {}};
}

}  // namespace uikit
