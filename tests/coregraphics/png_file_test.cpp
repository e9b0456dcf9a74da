// A PNG file's size is read from its header and held to the cap before it is decoded: an image up
// to the cap loads, a larger one or a file whose header is cut or malformed gives no image.
#include <cairo.h>
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "platform/coregraphics/image.h"
#include "platform/coregraphics/png_header.h"
#include "tests/support/host_files.h"
#include "tests/support/temp_folder.h"

namespace {

using coregraphics::CGImage;
using coregraphics::kMaxImageFileSide;
using Bytes = std::vector<std::uint8_t>;

// A PNG of `width`×`height` opaque red pixels, as cairo encodes it.
Bytes encodedPNG(int width, int height) {
  // The surface must outlive the drawing context and the write below, so the context is released
  // first and the surface last; both belong to this function.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  // Red at full opacity is what the cap test later expects back as {255, 0, 0, 255}; with an alpha
  // of 1, premultiplying leaves the red channel at 255.
  cairo_set_source_rgb(cr, 1, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  Bytes bytes;
  cairo_surface_write_to_png_stream(
      surface,
      [](void* closure, const unsigned char* data, unsigned int length) {
        auto* out = static_cast<Bytes*>(closure);
        // Cairo delivers the file in consecutive pieces, so each is appended. The lambda captures
        // nothing, as it must convert to a plain C callback, and reaches the vector through
        // `closure`.
        out->insert(out->end(), data, data + length);
        return CAIRO_STATUS_SUCCESS;
      },
      &bytes);
  cairo_surface_destroy(surface);
  return bytes;
}

// Where the header chunk's fields lie in the file: after the signature, the chunk's length and type.
constexpr std::size_t kWidthAt = 16, kHeightAt = 20, kBitDepthAt = 24, kColourTypeAt = 25,
                      kCompressionAt = 26, kFilterAt = 27, kInterlaceAt = 28;

TEST(PNGHeaderTest, GivesTheSizeOfAWholeWellFormedHeaderOnly) {
  const Bytes wellFormed = encodedPNG(7, 3);
  const auto size = coregraphics::readPNGHeaderSize(wellFormed);
  ASSERT_TRUE(size);
  EXPECT_EQ(size->width, 7u);
  EXPECT_EQ(size->height, 3u);

  struct Case {
    const char* what;
    std::size_t at;
    std::uint8_t byte;
  };
  // Numbers are big-endian: width 7 is 00 00 00 07 at bytes 16 to 19, so clearing byte 19 makes it
  // zero, while 0x80 in byte 16 makes it 0x80000007, beyond PNG's limit of 2^31 - 1. The chunk
  // length, 13, ends at byte 11, and the last letter of IHDR is at 15.
  for (const Case& c : std::initializer_list<Case>{{"signature", 1, 'p'},
                                                   {"chunk length", 11, 12},
                                                   {"chunk type", 15, 'X'},
                                                   {"zero width", kWidthAt + 3, 0},
                                                   {"width of 2^31", kWidthAt, 0x80},
                                                   {"height of 2^31", kHeightAt, 0x80},
                                                   {"bit depth 3", kBitDepthAt, 3},
                                                   {"colour type 5", kColourTypeAt, 5},
                                                   {"compression method 1", kCompressionAt, 1},
                                                   {"filter method 1", kFilterAt, 1},
                                                   {"interlace method 2", kInterlaceAt, 2}}) {
    // A fresh copy for each case keeps exactly one byte wrong, so a refusal can only come from the
    // field named in `what`.
    Bytes odd = wellFormed;
    odd[c.at] = c.byte;
    EXPECT_FALSE(coregraphics::readPNGHeaderSize(odd)) << c.what;
  }
  // Bit depths a colour type does not allow, and the smallest ones it does.
  for (auto [colourType, bitDepth, allowed] : std::initializer_list<std::tuple<int, int, bool>>{
           {0, 1, true}, {3, 1, true}, {2, 8, true}, {2, 1, false}, {3, 16, false}, {6, 4, false}}) {
    // Both bytes are set together because the pair decides: depth 1 goes with colour types 0 and 3
    // but not 2. The CRC stays that of the original bytes, so the allowed rows pass only while the
    // reader does not compare it.
    Bytes header = wellFormed;
    header[kColourTypeAt] = static_cast<std::uint8_t>(colourType);
    header[kBitDepthAt] = static_cast<std::uint8_t>(bitDepth);
    EXPECT_EQ(coregraphics::readPNGHeaderSize(header).has_value(), allowed)
        << "colour type " << colourType << ", depth " << bitDepth;
  }
  // A header cut anywhere, even only its CRC, is no header.
  for (std::size_t length :
       {std::size_t{0}, std::size_t{8}, std::size_t{20}, coregraphics::kPNGHeaderBytes - 1})
    EXPECT_FALSE(coregraphics::readPNGHeaderSize(std::span(wellFormed.data(), length))) << length << " bytes";
}

// Every write goes to the same name in the test's own folder, so a returned path stands for the
// latest bytes only and must be read before the next write.
class PNGFileTest : public ::testing::Test {
 protected:
  std::filesystem::path write(const Bytes& bytes) {
    const std::filesystem::path path = folder.path() / "image.png";
    // The stream is a temporary that ends with this statement, which closes the file before its
    // path is handed to a reader. Truncating keeps the tail of a longer earlier file out of a
    // shorter one.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
  }
  test_support::TempFolder folder;
};

// The cap holds for each side by itself, so both orientations are tried, one pixel thin to keep
// the images small.
TEST_F(PNGFileTest, AnImageUpToTheCapLoadsAndALargerOneDoesNot) {
  for (auto [width, height] :
       std::initializer_list<std::pair<int, int>>{{kMaxImageFileSide, 1}, {1, kMaxImageFileSide}}) {
    coregraphics::CGImageRef image = host_files::readPNGFile(write(encodedPNG(width, height)));
    ASSERT_TRUE(image) << width << "x" << height;
    EXPECT_EQ(image->width(), width);
    EXPECT_EQ(image->height(), height);
    // The last pixel shows that decoding reached the far end: for the wide image it is (cap - 1,
    // 0), for the tall one (0, cap - 1).
    EXPECT_EQ(image->pixel(width - 1, height - 1), (coregraphics::RGBA{255, 0, 0, 255}));
  }
  for (auto [width, height] :
       std::initializer_list<std::pair<int, int>>{{kMaxImageFileSide + 1, 1}, {1, kMaxImageFileSide + 1}})
    EXPECT_FALSE(host_files::readPNGFile(write(encodedPNG(width, height)))) << width << "x" << height;
}

TEST_F(PNGFileTest, AFileCutShortOrNotAFileGivesNoImage) {
  // The cuts fall in different places: nothing at all, inside the header, right after a complete
  // header, and before the closing IEND chunk, which takes 12 bytes (length 4, type 4, CRC 4). A
  // good header is therefore not enough for an image.
  const Bytes whole = encodedPNG(64, 64);
  for (std::size_t length :
       {std::size_t{0}, std::size_t{20}, coregraphics::kPNGHeaderBytes, whole.size() - 12})
    EXPECT_FALSE(host_files::readPNGFile(write(Bytes(whole.begin(), whole.begin() + length)))) << length;
  EXPECT_FALSE(host_files::readPNGFile(folder.path() / "missing.png"));
  EXPECT_FALSE(host_files::readPNGFile(folder.path()));
  // The uncut bytes load, so the refusals above come from the cuts and not from the picture
  // itself.
  EXPECT_TRUE(host_files::readPNGFile(write(whole)));
}

}  // namespace
