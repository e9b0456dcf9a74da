// Velumo_Camera in a Camera process: the flash warning and its one-shot pass, the double tap that
// flips the camera, and HDR kept on.
#include "platform/uikit/alert_controller.h"
#include "tests/hooks/hook_fixture.h"

namespace hook_test {
namespace {

// The HDR button shows `mode` and whether it allows automatic HDR; the viewfinder shows `mode` too.
void expectHDRShown(const hosts::CameraReadout& shown, foundation::NSInteger mode, bool automatic) {
  EXPECT_EQ(shown.hdrMode, mode);
  EXPECT_EQ(shown.allowsAutomaticHDR, automatic);
  EXPECT_EQ(shown.viewfinderHDRMode, mode);
}

// Each test writes the store file, starts Camera on the simulated device, and then alternates user
// actions through `inCamera` with read-outs through `cameraShows`. Both run inside the Camera
// process, so the app must be running first. Settings changed after launch reach the running app
// by a posted notification, or are read at the next launch.
class CameraLibraryTest : public HookLibraryTest {
 protected:
  // The store is written before the launch, so the settings are already in place when the app
  // starts. Passing `std::nullopt` as `master` leaves the master key out of the file, which
  // differs from storing false.
  void launchWith(const std::map<std::string, bool>& keys, std::optional<bool> master = true) {
    writeStore({master, {{store::kCameraDefaults, keys}}});
    launchCamera();
  }
};

TEST_F(CameraLibraryTest, FlashWarningAsksAndLetsExactlyOnePictureThrough) {
  launchWith({{"userWantsFlashWarning", true}});
  inCamera(hosts::cameraCapture);
  EXPECT_EQ(cameraShows().pictures, 1) << "no flash: the capture passes unchanged";
  EXPECT_FALSE(cameraShows().alert);

  // With the flash on, the capture is held back: the count stays at 1 from the picture above and
  // the alert appears instead.
  inCamera([] { return hosts::cameraSetFlash(true); });
  inCamera(hosts::cameraCapture);
  hosts::CameraReadout shown = cameraShows();
  EXPECT_EQ(shown.pictures, 1);
  // An assertion, not an expectation, because the lines below read through `alert`.
  ASSERT_TRUE(shown.alert);
  EXPECT_EQ(shown.alert->title, "Velumo");
  EXPECT_EQ(shown.alert->message, "Do you really want to take this picture with flash?");
  EXPECT_EQ(shown.alert->actions, (std::vector<std::string>{"Dismiss", "Yes"}));
  // The alert object lives in the Camera process, so its styles are inspected there. A failed
  // `ASSERT_TRUE` inside the lambda leaves only the lambda; the test goes on.
  device->process(device::kCameraBundleId)->run([] {
    auto alert = objc::ref_dynamic_cast<uikit::UIAlertController>(
        hosts::cameraViewfinder()->presentedViewController());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->preferredStyle(), uikit::UIAlertControllerStyleAlert);
    EXPECT_EQ(alert->actions()[0]->style(), uikit::UIAlertActionStyleCancel);
    EXPECT_EQ(alert->actions()[1]->style(), uikit::UIAlertActionStyleDefault);
  });

  inCamera([] { return hosts::cameraPressAlertAction("Dismiss"); });
  EXPECT_EQ(cameraShows().pictures, 1);
  EXPECT_FALSE(cameraShows().alert);
  EXPECT_FALSE(*shouldTake());

  // The dismissed alert granted no pass, so this capture has to ask again before "Yes" takes the
  // second picture.
  inCamera(hosts::cameraCapture);
  inCamera([] { return hosts::cameraPressAlertAction("Yes"); });
  EXPECT_EQ(cameraShows().pictures, 2);
  EXPECT_FALSE(cameraShows().alert);
  EXPECT_FALSE(*shouldTake()) << "the confirmed capture used up the pass";
  inCamera(hosts::cameraCapture);
  EXPECT_EQ(cameraShows().pictures, 2) << "the next capture with flash asks again";
  EXPECT_TRUE(cameraShows().alert);
}

TEST_F(CameraLibraryTest, PassIsUsedUpByTheNextCaptureEvenWithMasterOff) {
  launchWith({{"userWantsFlashWarning", true}}, false);
  // Flash on makes this a capture that could raise the warning. The pass is then set by hand,
  // since with the master switch off no alert is there to grant it.
  inCamera([] { return hosts::cameraSetFlash(true); });
  *shouldTake() = true;
  inCamera(hosts::cameraCapture);
  EXPECT_EQ(cameraShows().pictures, 1);
  EXPECT_FALSE(*shouldTake());
  EXPECT_FALSE(cameraShows().alert);
}

TEST_F(CameraLibraryTest, DoubleTapFlipsOnlyInModesWithAFrontCamera) {
  launchWith({{"userRequestsTapTapFlip", true}});
  const std::pair<int, bool> modes[] = {{0, true}, {1, true}, {2, false}, {3, false},
                                        {4, true}, {5, true}, {6, false}};
  for (const auto& [mode, flips] : modes) {
    SCOPED_TRACE(mode);
    inCamera([&] { return hosts::cameraSelectMode(mode); });
    // The camera side is compared with the one just before the tap, not with a fixed side, because
    // earlier flips in the loop may have left either camera showing.
    const hosts::CameraFacing before = cameraShows().facing;
    inCamera(hosts::cameraDoubleTap);
    EXPECT_EQ(cameraShows().facing != before, flips);
  }
}

// The recognizer is added when the viewfinder loads: a reload neither adds nor removes it.
TEST_F(CameraLibraryTest, DoubleTapRecognizerFollowsTheFlagsAtLoadOnly) {
  // Launched with the option off, so turning it on afterwards has no effect: the double tap leaves
  // the back camera showing.
  launchWith({{"userRequestsTapTapFlip", false}});
  writeStore({true, {{store::kCameraDefaults, {{"userRequestsTapTapFlip", true}}}}});
  postAndDeliver(store::notification::kSettingsCamera);
  inCamera(hosts::cameraDoubleTap);
  EXPECT_EQ(cameraShows().facing, hosts::CameraFacing::Back);

  // The relaunch finds the option on in the store. Turning off both it and the master switch
  // afterwards does not stop the flip to the front camera.
  device->terminate(device::kCameraBundleId);
  launchCamera();
  writeStore({false, {{store::kCameraDefaults, {{"userRequestsTapTapFlip", false}}}}});
  postAndDeliver(store::notification::kSettingsCamera);
  inCamera(hosts::cameraDoubleTap);
  EXPECT_EQ(cameraShows().facing, hosts::CameraFacing::Front);
}

TEST_F(CameraLibraryTest, AlwaysHDRSendsOneToEverySetter) {
  // No store file is written first, so this loop shows the unforced behaviour: choice 0 gives mode
  // 0 without automatic HDR, choice 2 gives mode 2 with it.
  launchCamera();
  for (int choice : {0, 2}) {
    inCamera([&] { return hosts::cameraChooseHDRMode(choice); });
    const hosts::CameraReadout shown = cameraShows();
    EXPECT_EQ(shown.hdrMode, choice);
    EXPECT_EQ(shown.allowsAutomaticHDR, choice == 2);
    EXPECT_EQ(shown.viewfinderHDRMode, choice);
  }

  writeStore({true, {{store::kCameraDefaults, {{"userSetAlwaysHDROn", true}}}}});
  postAndDeliver(store::notification::kSettingsCamera);
  for (int choice : {0, 2}) {
    inCamera([&] { return hosts::cameraChooseHDRMode(choice); });
    const hosts::CameraReadout shown = cameraShows();
    // Both choices end as 1, and automatic HDR is allowed even for choice 0, which did not allow
    // it above.
    EXPECT_EQ(shown.hdrMode, 1);
    EXPECT_TRUE(shown.allowsAutomaticHDR);
    EXPECT_EQ(shown.viewfinderHDRMode, 1);
  }
}

TEST_F(CameraLibraryTest, TheViewfinderShowsForcedHDRFromLaunchAndTheUsersChoiceWithout) {
  launchWith({{"userSetAlwaysHDROn", true}});
  expectHDRShown(cameraShows(), 1, true);

  // Without the option, the app restores the user's last choice at its next launch.
  writeStore({true, {}});
  // No notification follows the store change, so the choice is checked only after the relaunch,
  // where 2 must show in place of the forced 1.
  inCamera([] { return hosts::cameraChooseHDRMode(2); });
  device->terminate(device::kCameraBundleId);
  launchCamera();
  expectHDRShown(cameraShows(), 2, true);
}

TEST_F(CameraLibraryTest, MasterOffLeavesTheHostAsItIs) {
  // Every camera option is on, so only the master switch can account for the unchanged results:
  // HDR stays at the chosen 0, the flash picture is taken without an alert, and the double tap
  // does not flip.
  launchWith(everyCameraKey(true), false);
  inCamera([] { return hosts::cameraChooseHDRMode(0); });
  inCamera([] { return hosts::cameraSetFlash(true); });
  inCamera(hosts::cameraCapture);
  inCamera(hosts::cameraDoubleTap);
  const hosts::CameraReadout shown = cameraShows();
  expectHDRShown(shown, 0, false);
  EXPECT_TRUE(shown.flash);
  EXPECT_EQ(shown.mode, 0);
  EXPECT_EQ(shown.facing, hosts::CameraFacing::Back);
  EXPECT_EQ(shown.pictures, 1);
  EXPECT_FALSE(shown.alert);
}

}  // namespace
}  // namespace hook_test
