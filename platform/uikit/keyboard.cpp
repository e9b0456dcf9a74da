/*
 * Keeps at most one on-screen keyboard per runtime and turns text into key touches on it. show()
 * builds the keyboard and lays it out, simulateKeys() sends it one touch per character, and the
 * touch handler types each key into the text field that is first responder. hide() drops the
 * stored reference.
 */
#include "platform/uikit/keyboard.h"

#include "platform/uikit/text_field.h"

namespace uikit {

namespace {

using objc::method;

struct KeyboardState {
  Ref<UIKeyboardLayoutStar> keyboard;
};

// Null when no runtime is current; callers then treat the keyboard as absent.
KeyboardState* keyboardState() {
  objc::Runtime* runtime = objc::Runtime::current();
  return runtime ? &runtime->local<KeyboardState>() : nullptr;
}

// The length of the UTF-8 sequence that starts with `lead`.
std::size_t sequenceLength(unsigned char lead) {
  // Tested from the highest lead byte down: 0xC3, which starts "é", fails the first two tests and
  // gives 2. ASCII and stray continuation bytes give 1, so a scan always advances.
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

Ref<UITouch> UITouch::onKey(std::string_view key) {
  Ref<UITouch> touch = objc::alloc<UITouch>();
  touch->key_ = NSString::make(key);
  return touch;
}

objc::ClassDefinition UITouch::definition() {
  return {kClassName, "NSObject", &objc::makeInstance<UITouch>, {}, {}};
}

Ref<UIEvent> UIEvent::withTouches(NSArray* touches) {
  Ref<UIEvent> event = objc::alloc<UIEvent>();
  event->touches_ = touches;
  return event;
}

objc::ClassDefinition UIEvent::definition() {
  return {kClassName,
          "NSObject",
          &objc::makeInstance<UIEvent>,
          {method<&UIEvent::allTouches>(msg::allTouches)},
          {}};
}

Ref<UIKeyboardLayoutStar> UIKeyboardLayoutStar::active() {
  KeyboardState* s = keyboardState();
  return s ? s->keyboard : nullptr;
}

void UIKeyboardLayoutStar::show() {
  KeyboardState* s = keyboardState();
  // Does nothing if a keyboard is already up or the runtime does not have the class.
  if (!s || s->keyboard || !objc::objc_getClass(kClassName)) return;
  Ref<UIKeyboardLayoutStar> keyboard = makeView<UIKeyboardLayoutStar>();
  // Stored before layout, so code run by the layout messages already finds the keyboard through
  // active().
  s->keyboard = keyboard;
  keyboard->layoutSubviews();
}

void UIKeyboardLayoutStar::hide() {
  if (KeyboardState* s = keyboardState()) s->keyboard = nullptr;
}

void UIKeyboardLayoutStar::layoutSubviewsImpl() {
  // Asked by message, so an implementation installed over the host's own decides the stored
  // answer.
  dictationKey_ = objc::send(this, msg::shouldShowDictationKey);
}

void UIKeyboardLayoutStar::simulateKeys(std::string_view text) {
  // Handling a key can lead to hide(), which drops the stored reference; this one keeps the object
  // alive until the loop ends.
  Ref<UIKeyboardLayoutStar> keep(this);
  for (std::size_t at = 0; at < text.size();) {
    // The cap keeps a sequence cut off at the end of the text within bounds.
    const std::size_t length =
        std::min(sequenceLength(static_cast<unsigned char>(text[at])), text.size() - at);
    Ref<NSArray> touches = NSArray::make({UITouch::onKey(text.substr(at, length))});
    objc::send(this, msg::touchesBegan_withEvent, touches, UIEvent::withTouches(touches));
    at += length;
  }
}

void UIKeyboardLayoutStar::touchesBeganImpl(NSArray* touches, UIEvent*) {
  auto* field = dynamic_cast<UITextField*>(UIResponder::currentFirstResponder());
  if (!field || !touches) return;
  // The actions sent below can release the field. It is looked up once, so all touches of this
  // call go to the same field even if focus moves.
  Ref<UITextField> keep(field);
  for (const Ref<Object>& object : *touches) {
    auto* touch = dynamic_cast<UITouch*>(object.get());
    if (!touch) continue;
    field->insertText(touch->key());
    field->sendActionsForControlEvents(UIControlEventEditingChanged);
  }
}

objc::ClassDefinition UIKeyboardLayoutStar::definition() {
  return {kClassName,
          "UIView",
          &objc::makeInstance<UIKeyboardLayoutStar>,
          {
              method<&UIKeyboardLayoutStar::shouldShowDictationKeyImpl>(msg::shouldShowDictationKey),
              method<&UIKeyboardLayoutStar::layoutSubviewsImpl>(msg::layoutSubviews),
              method<&UIKeyboardLayoutStar::touchesBeganImpl>(msg::touchesBegan_withEvent),
          },
          {}};
}

}  // namespace uikit
