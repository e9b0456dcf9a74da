/*
 * Converts colours to and from text, and runs a colour alert that code answers instead of a
 * person. Creating and displaying an alert go through message sends, which reach the Impl methods
 * registered in the class definition. Displaying stores the completion and puts the alert in a
 * slot kept per process; choosing or cancelling empties that slot.
 */
#include "platform/outside/color_picker.h"

#include "platform/outside/color_text.h"

namespace outside {

using foundation::NSString;

namespace {

// The slot's reference keeps a displayed alert alive after its creator lets go. There is one slot,
// so displaying a second alert replaces the first, whose choose then returns false.
struct ColorPickerState {
  Ref<PFColorAlert> shown;
};

ColorPickerState& state() {
  return objc::Runtime::current()->local<ColorPickerState>();
}

std::optional<RGBA> colorOf(const NSString* text) {
  return text ? parseColorText(text->utf8()) : std::nullopt;
}

Ref<UIColor> makeColor(const RGBA& color) {
  return UIColor::colorWithRedGreenBlueAlpha(color.red, color.green, color.blue, color.alpha);
}

Ref<NSString> hexFromColorImpl(UIColor* color) {
  return hexFromColor(color);
}

}  // namespace

Ref<UIColor> LCPParseColorString(const NSString* text, const NSString* fallback) {
  if (std::optional<RGBA> color = colorOf(text)) return makeColor(*color);
  if (std::optional<RGBA> color = colorOf(fallback)) return makeColor(*color);
  return makeColor({});
}

Ref<NSString> hexFromColor(UIColor* color) {
  if (!color) return nullptr;
  return NSString::make(formatColorText({color->red(), color->green(), color->blue(), color->alpha()}));
}

PFColorAlert::PFColorAlert() = default;
PFColorAlert::~PFColorAlert() = default;

Ref<PFColorAlert> PFColorAlert::colorAlertWithStartColor(UIColor* start, bool showAlpha) {
  return objc::send(objc::classOf<PFColorAlert>(), msg::colorAlertWithStartColor_showAlpha, start, showAlpha);
}

Ref<PFColorAlert> PFColorAlert::colorAlertImpl(UIColor* start, bool showAlpha) {
  Ref<PFColorAlert> alert = objc::alloc<PFColorAlert>();
  alert->start_ = start ? Ref<UIColor>(start) : UIColor::blackColor();
  alert->showAlpha_ = showAlpha;
  return alert;
}

void PFColorAlert::displayImpl(ColorAlertCompletion completion) {
  completion_ = std::move(completion);
  state().shown = Ref<PFColorAlert>(this);
}

Ref<PFColorAlert> PFColorAlert::shownAlert() {
  return state().shown;
}

// Emptying the slot may release the last reference to this alert, so callers hold their own first.
bool PFColorAlert::close() {
  ColorPickerState& s = state();
  if (s.shown.get() != this) return false;
  s.shown = nullptr;
  return true;
}

bool PFColorAlert::choose(UIColor* color) {
  Ref<PFColorAlert> keep(this);
  // The null test comes first, so a null colour leaves the alert open with its completion intact.
  if (!color || !close()) return false;
  // With showAlpha false, a colour of alpha 0.5 reaches the completion with alpha 1.
  Ref<UIColor> chosen = showAlpha_ ? Ref<UIColor>(color) : color->colorWithAlphaComponent(1);
  // The completion is moved out and the slot already empty before it runs, so it can display this
  // alert again without its new completion being cleared.
  ColorAlertCompletion completion = std::move(completion_);
  completion_ = nullptr;
  if (completion) completion(chosen.get());
  return true;
}

bool PFColorAlert::cancel() {
  Ref<PFColorAlert> keep(this);
  // The completion is dropped even when this alert is not the shown one and the result is false.
  completion_ = nullptr;
  return close();
}

std::string PFColorAlert::describe() const {
  return "<PFColorAlert start " + (start_ ? hexFromColor(start_.get())->utf8() : std::string("none")) +
         (showAlpha_ ? " with alpha>" : ">");
}

objc::ClassDefinition PFColorAlert::definition() {
  using objc::classMethod;
  using objc::method;
  return {kClassName,
          "NSObject",
          &objc::makeInstance<PFColorAlert>,
          {
              classMethod<&PFColorAlert::colorAlertImpl>(msg::colorAlertWithStartColor_showAlpha),
              method<&PFColorAlert::displayImpl>(msg::displayWithCompletion),
          },
          {}};
}

void registerColorPicker(objc::Runtime& runtime) {
  runtime.addClass(PFColorAlert::definition());
  // The category method `+[UIColor hexFromColor:]`.
  const objc::MethodEntry entry = objc::classMethod<&hexFromColorImpl>(msg::hexFromColor);
  // Class methods live in the metaclass, hence isa(). UIColor must be registered earlier, or the
  // method is silently not added.
  if (objc::Class* color = runtime.classNamed(UIColor::kClassName))
    color->isa()->putMethod(objc::sel_registerName(entry.selector), entry.imp, entry.signature);
}

}  // namespace outside
