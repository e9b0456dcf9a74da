// The colour picker library the settings pages use: `LCPParseColorString` reads a colour text,
// `+[UIColor hexFromColor:]` writes one, and `PFColorAlert` is the modal in which a person picks
// a colour. Here the alert is answered by a test or a scenario: `choose` runs the completion once,
// on the main thread, with the chosen colour; `cancel` closes it without running it.
#pragma once

#include <functional>

#include "platform/outside/messages.h"
#include "platform/uikit/color.h"

namespace outside {

using objc::Ref;
using uikit::UIColor;

// The colour of `text`; when `text` is nil or not a colour text, the colour of `fallback`; when
// neither reads, opaque black.
Ref<UIColor> LCPParseColorString(const foundation::NSString* text, const foundation::NSString* fallback);

// `+[UIColor hexFromColor:]`: the colour's text (see color_text.h); nil for nil.
Ref<foundation::NSString> hexFromColor(UIColor* color);

using ColorAlertCompletion = std::function<void(UIColor* chosen)>;

class PFColorAlert : public foundation::NSObject {
 public:
  static constexpr const char* kClassName = "PFColorAlert";

  // `+colorAlertWithStartColor:showAlpha:`.
  static Ref<PFColorAlert> colorAlertWithStartColor(UIColor* start, bool showAlpha);
  // Shows the alert; `completion` runs once when a colour is chosen.
  void displayWithCompletion(ColorAlertCompletion completion) {
    objc::send(this, msg::displayWithCompletion, std::move(completion));
  }

  Ref<UIColor> startColor() const { return start_; }
  bool showsAlpha() const { return showAlpha_; }

  // The alert the process shows, or nil.
  static Ref<PFColorAlert> shownAlert();
  // A person picks `color` (its alpha is dropped when the alert offers none) and confirms: the
  // alert closes and the completion runs. False when this alert is not shown.
  bool choose(UIColor* color);
  // A person dismisses the alert: it closes; the completion never runs.
  bool cancel();

  PFColorAlert();
  ~PFColorAlert() override;
  std::string describe() const override;
  static objc::ClassDefinition definition();

 protected:
  static Ref<PFColorAlert> colorAlertImpl(UIColor* start, bool showAlpha);
  void displayImpl(ColorAlertCompletion completion);

 private:
  bool close();
  Ref<UIColor> start_;
  bool showAlpha_ = false;
  ColorAlertCompletion completion_;
};

// The library's classes and its category method on UIColor, for a process that links it (after
// UIKit's).
void registerColorPicker(objc::Runtime& runtime);

}  // namespace outside
