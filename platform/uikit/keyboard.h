// The on-screen keyboard: the private `UIKeyboardLayoutStar`, built when a text field takes focus
// and dropped when the last one gives it up. Laying it out asks `shouldShowDictationKey` (the
// host's own answer is YES); each key a person touches reaches `touchesBegan:withEvent:` with a
// minimal touch and event, all through send, and types its character into the focused field.
#pragma once

#include <string_view>

#include "platform/uikit/view.h"

namespace uikit {

// One finger on one key.
class UITouch : public NSObject {
 public:
  static constexpr const char* kClassName = "UITouch";
  static objc::ClassDefinition definition();
  static Ref<UITouch> onKey(std::string_view key);

  Ref<NSString> key() const { return key_; }

 private:
  Ref<NSString> key_;
};

class UIEvent : public NSObject {
 public:
  static constexpr const char* kClassName = "UIEvent";
  static objc::ClassDefinition definition();
  static Ref<UIEvent> withTouches(NSArray* touches);

  Ref<NSArray> allTouches() const { return touches_; }

 private:
  Ref<NSArray> touches_;
};

class UIKeyboardLayoutStar : public UIView {
 public:
  static constexpr const char* kClassName = "UIKeyboardLayoutStar";
  static objc::ClassDefinition definition();

  // The running process's keyboard while it is up, else nil.
  static Ref<UIKeyboardLayoutStar> active();
  // Raises the keyboard (built and laid out) unless it is up; lowers it.
  static void show();
  static void hide();

  bool showsDictationKey() const { return dictationKey_; }
  // A person touches one key per character of `text` (UTF-8); false when nothing was typed.
  void simulateKeys(std::string_view text);

 private:
  bool shouldShowDictationKeyImpl() const { return true; }
  void layoutSubviewsImpl();
  // Registered as `void (NSArray* touches, UIEvent* event)`: the touches come as an array.
  void touchesBeganImpl(NSArray* touches, UIEvent* event);
  bool dictationKey_ = false;
};

}  // namespace uikit
