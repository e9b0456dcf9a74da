// Colour texts as the colour rows read them (`LCPParseColorString`, "#rrggbb[:alpha]"): any text is
// a colour or none, and the text written for a colour (`hexFromColor:`) reads back as that text.
#include <cstddef>
#include <cstdint>

#include "platform/outside/color_picker.h"
#include "platform/outside/color_text.h"
#include "platform/runloop/timer.h"
#include "platform/uikit/uikit.h"
#include "tests/fuzz/fuzz_device.h"

namespace {

using fuzzing::require;

// One process for the whole run: the colour picker keeps no state between reads.
objc::Runtime& colourPickerProcess() {
  static objc::Runtime* runtime = [] {
    auto* made = new objc::Runtime();
    made->addClasses(foundation::foundationClasses());
    foundation::registerRunLoopClasses(*made);
    made->addClasses(uikit::uikitClasses());
    outside::registerColorPicker(*made);
    return made;
  }();
  return *runtime;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzzing::textOf(data, size);
  const std::optional<outside::RGBA> parsed = outside::parseColorText(text);
  if (parsed) {
    // The written form is a fixed point: written, read and written again, it is the same text.
    const std::string written = outside::formatColorText(*parsed);
    const std::optional<outside::RGBA> reread = outside::parseColorText(written);
    require(reread && outside::formatColorText(*reread) == written);
  }

  objc::RuntimeScope scope(&colourPickerProcess());
  const objc::Ref<foundation::NSString> fallback = foundation::NSString::make("#123456");
  const objc::Ref<uikit::UIColor> colour =
      outside::LCPParseColorString(foundation::NSString::make(text), fallback);
  require(colour != nullptr);
  const objc::Ref<foundation::NSString> hex = outside::hexFromColor(colour);
  require(hex && hex->utf8() == (parsed ? outside::formatColorText(*parsed) : "#123456"));
  return 0;
}
