// The lock-screen wallpaper's raw bitmap: what the device writes reads back pixel for pixel, and
// anything else (missing, empty, cut short, a trailer that lies, larger than any wallpaper) gives no
// image.
#include <cairo.h>
#include <gtest/gtest.h>

#include <fstream>

#include "platform/coregraphics/cpbitmap.h"
#include "tests/support/address_space_limit.h"
#include "tests/uikit/uikit_fixture.h"

namespace uikit_test {

using namespace uikit;
namespace {

using coregraphics::RGBA;

constexpr const char* kWallpaper = "/var/mobile/Library/SpringBoard/LockBackground.cpbitmap";

class CPBitmapTest : public UIKitTest {
 protected:
  std::filesystem::path hostPath() { return root / std::string(kWallpaper).substr(1); }

  void writeBytes(const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(hostPath().parent_path());
    std::ofstream(hostPath(), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  // A 3×2 bitmap: a red left column, a half-transparent green middle one, a blue right one.
  static std::vector<std::uint8_t> sampleBytes() {
    coregraphics::CGImageRef image = coregraphics::CGImage::create(3, 2);
    cairo_t* cr = cairo_create(image->surface());
    const double colours[3][4] = {{1, 0, 0, 1}, {0, 1, 0, 0.5}, {0, 0, 1, 1}};
    for (int x = 0; x < 3; ++x) {
      cairo_set_source_rgba(cr, colours[x][0], colours[x][1], colours[x][2], colours[x][3]);
      cairo_rectangle(cr, x, 0, 1, 2);
      cairo_fill(cr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(image->surface());
    return coregraphics::encodeCPBitmap(*image);
  }

  Ref<UIImage> load() { return UIImage::imageWithContentsOfCPBitmapFile(NSString::make(kWallpaper), 0); }
};

TEST_F(CPBitmapTest, AWrittenBitmapReadsBackWithItsPaddedRowsAndPremultipliedPixels) {
  const std::vector<std::uint8_t> bytes = sampleBytes();
  ASSERT_EQ(bytes.size(), 2 * 32 + coregraphics::kCPBitmapTrailerSize);  // 12-byte rows padded to 32
  writeBytes(bytes);
  configureDevice({UIUserInterfaceIdiomPhone, {{0, 0}, {375, 667}}, 2});
  Ref<UIImage> image = load();
  ASSERT_TRUE(image);
  EXPECT_EQ(image->pixelWidth(), 3);
  EXPECT_EQ(image->pixelHeight(), 2);
  EXPECT_EQ(image->scale(), 2);
  EXPECT_EQ(image->pixel(0, 1), (RGBA{255, 0, 0, 255}));
  EXPECT_EQ(image->pixel(1, 0).green, 255);
  EXPECT_NEAR(image->pixel(1, 0).alpha, 128, 1);
  EXPECT_EQ(image->pixel(2, 1), (RGBA{0, 0, 255, 255}));
}

TEST_F(CPBitmapTest, AnythingButAWellFormedFileGivesNoImage) {
  const std::vector<std::uint8_t> valid = sampleBytes();
  auto withTrailerWord = [&](int word, std::uint32_t value) {
    std::vector<std::uint8_t> bytes = valid;
    for (int i = 0; i < 4; ++i)
      bytes[bytes.size() - coregraphics::kCPBitmapTrailerSize + 4 * word + i] =
          static_cast<std::uint8_t>(value >> (8 * i));
    return bytes;
  };
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {"empty", {}},
      {"shorter than its trailer", {1, 2, 3}},
      {"cut short by a row", std::vector<std::uint8_t>(valid.begin() + 32, valid.end())},
      {"a height that claims more rows", withTrailerWord(2, 3)},
      {"a width wider than its rows", withTrailerWord(1, 9)},
      {"a zero width", withTrailerWord(1, 0)},
      {"sizes whose product overflows", withTrailerWord(0, 0x80000000u)},
      {"a row length that is not whole pixels", withTrailerWord(0, 31)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    writeBytes(c.bytes);
    EXPECT_FALSE(load());
    EXPECT_FALSE(coregraphics::decodeCPBitmap(c.bytes));
  }
  std::filesystem::remove(hostPath());
  EXPECT_FALSE(load()) << "missing file";
  std::filesystem::create_directories(hostPath());
  EXPECT_FALSE(load()) << "a folder in its place";
}

TEST_F(CPBitmapTest, ABitmapLargerThanAnyWallpaperIsNeverRead) {
  // One pixel wider than any wallpaper, whole and well formed.
  writeBytes(
      coregraphics::encodeCPBitmap(*coregraphics::CGImage::create(coregraphics::kMaxImageFileSide + 1, 1)));
  EXPECT_FALSE(load());
  // A trailer that claims 4 GiB of rows, 65536 of 65536 bytes, in a (sparse) file of that size: it
  // is refused before room is taken for its pixels, which the room left would not hold.
  constexpr std::uint64_t kRowBytes = 65536, kRows = 65536;
  std::filesystem::resize_file(hostPath(), kRowBytes * kRows);
  {
    std::ofstream file(hostPath(), std::ios::binary | std::ios::app);
    for (std::uint32_t word : {std::uint32_t{kRowBytes}, std::uint32_t{kRowBytes / 4}, std::uint32_t{kRows}})
      for (int i = 0; i < 4; ++i) file.put(static_cast<char>(word >> (8 * i)));
  }
  Ref<UIImage> image;
  {
    const test_support::AddressSpaceLimit limit(rlim_t{2} << 30);
    EXPECT_NO_THROW(image = load());
  }
  EXPECT_FALSE(image);
}

}  // namespace
}  // namespace uikit_test
