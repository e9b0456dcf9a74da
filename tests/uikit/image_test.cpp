/*
 * Writes real PNG files under the fixture's temporary device root, loads them through UIImage by
 * device path, and checks sizes and single pixels of the result. Solid colours make it plain which
 * file an image came from and whether an operation repainted it. Tests whose result hangs on the
 * screen's scale set it with configureDevice before loading. The last test needs no file: it draws
 * into an image context and takes the picture before ending the context.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include <fstream>

#include "tests/uikit/uikit_fixture.h"

namespace uikit_test {

using namespace uikit;
namespace {

using coregraphics::RGBA;

class ImageTest : public UIKitTest {
 protected:
  // Writes a PNG of `width`×`height` pixels in one colour at a device path.
  void writePNG(const std::string& devicePath, int width, int height, RGBA colour) {
    // The leading slash has to go: joining an absolute path with the / operator would discard
    // `root` and point at the real file system.
    const std::filesystem::path hostPath = root / devicePath.substr(1);
    std::filesystem::create_directories(hostPath.parent_path());
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgba(cr, colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0,
                          colour.alpha / 255.0);
    cairo_paint(cr);
    cairo_destroy(cr);
    // ASSERT_EQ returns from the enclosing function, so the helper must be void, and a failure
    // here ends the helper rather than the calling test.
    ASSERT_EQ(cairo_surface_write_to_png(surface, hostPath.c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(surface);
  }
};

constexpr RGBA kRed{255, 0, 0, 255};
constexpr RGBA kBlue{0, 0, 255, 255};

TEST_F(ImageTest, LoadsAPNGByDevicePathPreferringTheScreensScale) {
  writePNG("/Library/images/enableIcon.png", 29, 29, kRed);
  configureDevice({UIUserInterfaceIdiomPhone, {{0, 0}, {375, 667}}, 1});
  Ref<UIImage> plain = UIImage::imageWithContentsOfFile("/Library/images/enableIcon.png"_ns);
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->size(), (CGSize{29, 29}));
  EXPECT_EQ(plain->pixel(14, 14), kRed);

  // 58 pixels at scale 2 make 29 points, the same size as the plain file, so the blue pixel is
  // what shows that the @2x file was picked.
  writePNG("/Library/images/enableIcon@2x.png", 58, 58, kBlue);
  configureDevice({UIUserInterfaceIdiomPhone, {{0, 0}, {375, 667}}, 2});
  Ref<UIImage> sharp = UIImage::allocInitWithContentsOfFile("/Library/images/enableIcon.png"_ns);
  ASSERT_TRUE(sharp);
  EXPECT_EQ(sharp->scale(), 2);
  EXPECT_EQ(sharp->size(), (CGSize{29, 29}));
  EXPECT_EQ(sharp->pixel(0, 0), kBlue);
}

TEST_F(ImageTest, MissingUndecodableOrEscapingFilesGiveNil) {
  const std::filesystem::path garbage = root / "garbage.png";
  std::ofstream(garbage) << "\x89PNG not really";
  writePNG("/outside.png", 2, 2, kRed);
  fileSystem.root = root / "device";  // "/outside.png" now lies beyond the device root
  std::filesystem::create_directories(fileSystem.root);
  // The garbage was written under the old root, so it moves along; otherwise that case would
  // merely be another missing file instead of one that fails to decode.
  std::filesystem::rename(garbage, fileSystem.root / "garbage.png");
  for (const char* path : {"/missing.png", "/garbage.png", "/../outside.png", ""})
    EXPECT_FALSE(UIImage::imageWithContentsOfFile(NSString::make(path))) << path;
  EXPECT_FALSE(UIImage::imageWithContentsOfFile(nullptr));
}

TEST_F(ImageTest, TemplateRenderingKeepsThePixels) {
  writePNG("/headerLogo.png", 4, 2, kRed);
  Ref<UIImage> logo = UIImage::imageWithContentsOfFile("/headerLogo.png"_ns);
  ASSERT_TRUE(logo);
  Ref<UIImage> tinted = objc::send<Ref<UIImage>>(logo, msg::imageWithRenderingMode, NSInteger{2});
  EXPECT_EQ(tinted->renderingMode(), UIImageRenderingModeAlwaysTemplate);
  EXPECT_EQ(logo->renderingMode(), UIImageRenderingModeAutomatic);
  EXPECT_EQ(tinted->size(), logo->size());
  EXPECT_EQ(tinted->pixel(3, 1), kRed);

  // Unlike template rendering, which leaves the red pixels in place, this paints the colour into
  // the pixels.
  Ref<UIImage> flat = logo->flatImageWithColor(UIColor::blueColor());
  EXPECT_EQ(flat->pixel(3, 1), kBlue);
}

TEST_F(ImageTest, ImageNamedLoadsOnceAndAnswersFromTheCache) {
  writePNG("/Bundle.bundle/passcodeDot.png", 3, 3, kRed);
  Ref<UIImage> first = UIImage::imageNamed("/Bundle.bundle/passcodeDot.png"_ns);
  ASSERT_TRUE(first);
  // With the file gone, a second load from disk would give nil, so an equal answer has to come
  // from memory.
  std::filesystem::remove(root / "Bundle.bundle/passcodeDot.png");
  EXPECT_EQ(UIImage::imageNamed("/Bundle.bundle/passcodeDot.png"_ns), first);
}

TEST_F(ImageTest, ImageContextDrawsAFilledCircleOnATransparentSquare) {
  const RGBA navy{22, 36, 51, 255};
  UIGraphicsBeginImageContextWithOptions({30, 30}, false, 0);  // 0: the screen's scale (2)
  UIColor::colorWithRedGreenBlueAlpha(22 / 255.0, 36 / 255.0, 51 / 255.0, 1)->setFill();
  coregraphics::CGContextFillEllipseInRect(UIGraphicsGetCurrentContext(), {{0, 0}, {30, 30}});
  Ref<UIImage> swatch = UIGraphicsGetImageFromCurrentImageContext();
  UIGraphicsEndImageContext();
  EXPECT_EQ(UIGraphicsGetCurrentContext(), nullptr);

  ASSERT_TRUE(swatch);
  EXPECT_EQ(swatch->size(), (CGSize{30, 30}));
  EXPECT_EQ(swatch->pixelWidth(), 60);
  // 30 points at scale 2 are 60 pixels, which puts the centre at (30, 30). The corner pixels lie
  // about 42 pixels from it, outside the radius of 30, and stay transparent.
  EXPECT_EQ(swatch->pixel(30, 30), navy);
  EXPECT_EQ(swatch->pixel(0, 0).alpha, 0);
  EXPECT_EQ(swatch->pixel(59, 59).alpha, 0);
}

}  // namespace
}  // namespace uikit_test
