// The lock-screen wallpaper's bitmap file, as `imageWithContentsOfCPBitmapFile:flags:` reads it:
// any bytes give no image or a well-formed one, and an image written back reads again pixel for
// pixel. The file reader, which reads the trailer before the pixels, must agree with the decoder.
#include <cstddef>
#include <cstdint>

#include "platform/coregraphics/cpbitmap.h"
#include "tests/fuzz/fuzz_device.h"
#include "tests/support/host_files.h"

namespace {

bool samePixels(const coregraphics::CGImage& a, const coregraphics::CGImage& b) {
  if (a.width() != b.width() || a.height() != b.height()) return false;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const coregraphics::RGBA p = a.pixel(x, y), q = b.pixel(x, y);
      if (p.red != q.red || p.green != q.green || p.blue != q.blue || p.alpha != q.alpha) return false;
    }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const coregraphics::CGImageRef image = coregraphics::decodeCPBitmap({data, size});

  const std::filesystem::path file = fuzzing::deviceRoot() / "LockBackground.cpbitmap";
  fuzzing::writeHostFile(file, fuzzing::textOf(data, size));
  const coregraphics::CGImageRef fromFile = host_files::readCPBitmapFile(file);
  fuzzing::require(!image == !fromFile && (!image || samePixels(*image, *fromFile)));

  if (image) {
    const coregraphics::CGImageRef again = coregraphics::decodeCPBitmap(coregraphics::encodeCPBitmap(*image));
    fuzzing::require(again && samePixels(*image, *again));
  }
  return 0;
}
