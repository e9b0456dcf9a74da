// Velumo_Camera in a Camera process: the flash warning and its one-shot pass, the double tap that
// flips the camera, and HDR kept on.
#include "platform/uikit/alert_controller.h"
#include "tests/hooks/hook_fixture.h"

namespace hook_test {
namespace {

class CameraLibraryTest : public HookLibraryTest {
 protected:
  void launchWith(const std::map<std::string, bool>& keys, std::optional<bool> master = true) {
    writeStore({master, {{store::kCameraDefaults, keys}}});
    launchCamera();
  }
};

TEST_F(CameraLibraryTest, FlashWarningAsksAndLetsExactlyOnePictureThrough) {
  launchWith({{"userWantsFlashWarning", true}});
  inCamera("capture");
  EXPECT_EQ(cameraShows().pictures, 1) << "no flash: the capture passes unchanged";
  EXPECT_FALSE(cameraShows().alert);

  inCamera("flash on");
  inCamera("capture");
  hosts::CameraReadout shown = cameraShows();
  EXPECT_EQ(shown.pictures, 1);
  ASSERT_TRUE(shown.alert);
  EXPECT_EQ(shown.alert->title, "Velumo");
  EXPECT_EQ(shown.alert->message, "Do you really want to take this picture with flash?");
  EXPECT_EQ(shown.alert->actions, (std::vector<std::string>{"Dismiss", "Yes"}));
  device->process(device::kCameraBundleId)->run([] {
    auto alert = objc::ref_dynamic_cast<uikit::UIAlertController>(
        hosts::cameraViewfinder()->presentedViewController());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->preferredStyle(), uikit::UIAlertControllerStyleAlert);
    EXPECT_EQ(alert->actions()[0]->style(), uikit::UIAlertActionStyleCancel);
    EXPECT_EQ(alert->actions()[1]->style(), uikit::UIAlertActionStyleDefault);
  });

  inCamera("alert Dismiss");
  EXPECT_EQ(cameraShows().pictures, 1);
  EXPECT_FALSE(cameraShows().alert);
  EXPECT_FALSE(*shouldTake());

  inCamera("capture");
  inCamera("alert Yes");
  EXPECT_EQ(cameraShows().pictures, 2);
  EXPECT_FALSE(cameraShows().alert);
  EXPECT_FALSE(*shouldTake()) << "the confirmed capture used up the pass";
  inCamera("capture");
  EXPECT_EQ(cameraShows().pictures, 2) << "the next capture with flash asks again";
  EXPECT_TRUE(cameraShows().alert);
}

TEST_F(CameraLibraryTest, PassIsUsedUpByTheNextCaptureEvenWithMasterOff) {
  launchWith({{"userWantsFlashWarning", true}}, false);
  inCamera("flash on");
  *shouldTake() = true;
  inCamera("capture");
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
    inCamera("mode " + std::to_string(mode));
    const hosts::CameraFacing before = cameraShows().facing;
    inCamera("double-tap");
    EXPECT_EQ(cameraShows().facing != before, flips);
  }
}

// The recognizer is added when the viewfinder loads: a reload neither adds nor removes it.
TEST_F(CameraLibraryTest, DoubleTapRecognizerFollowsTheFlagsAtLoadOnly) {
  launchWith({{"userRequestsTapTapFlip", false}});
  writeStore({true, {{store::kCameraDefaults, {{"userRequestsTapTapFlip", true}}}}});
  postAndDeliver(store::notification::kSettingsCamera);
  inCamera("double-tap");
  EXPECT_EQ(cameraShows().facing, hosts::CameraFacing::Back);

  device->terminate(device::kCameraBundleId);
  launchCamera();
  writeStore({false, {{store::kCameraDefaults, {{"userRequestsTapTapFlip", false}}}}});
  postAndDeliver(store::notification::kSettingsCamera);
  inCamera("double-tap");
  EXPECT_EQ(cameraShows().facing, hosts::CameraFacing::Front);
}

TEST_F(CameraLibraryTest, AlwaysHDRSendsOneToEverySetter) {
  launchCamera();
  for (int choice : {0, 2}) {
    inCamera("hdr " + std::to_string(choice));
    const hosts::CameraReadout shown = cameraShows();
    EXPECT_EQ(shown.hdrMode, choice);
    EXPECT_EQ(shown.allowsAutomaticHDR, choice == 2);
    EXPECT_EQ(shown.viewfinderHDRMode, choice);
  }

  writeStore({true, {{store::kCameraDefaults, {{"userSetAlwaysHDROn", true}}}}});
  postAndDeliver(store::notification::kSettingsCamera);
  for (int choice : {0, 2}) {
    inCamera("hdr " + std::to_string(choice));
    const hosts::CameraReadout shown = cameraShows();
    EXPECT_EQ(shown.hdrMode, 1);
    EXPECT_TRUE(shown.allowsAutomaticHDR);
    EXPECT_EQ(shown.viewfinderHDRMode, 1);
  }
}

TEST_F(CameraLibraryTest, TheViewfinderShowsForcedHDRFromLaunchAndTheUsersChoiceWithout) {
  launchWith({{"userSetAlwaysHDROn", true}});
  EXPECT_EQ(hosts::describe(cameraShows()).substr(0, 35), "hdr 1 (automatic yes, viewfinder 1)");

  // Without the option, the app restores the user's last choice at its next launch.
  writeStore({true, {}});
  inCamera("hdr 2");
  device->terminate(device::kCameraBundleId);
  launchCamera();
  EXPECT_EQ(hosts::describe(cameraShows()).substr(0, 35), "hdr 2 (automatic yes, viewfinder 2)");
}

TEST_F(CameraLibraryTest, MasterOffLeavesTheHostAsItIs) {
  launchWith(everyCameraKey(true), false);
  inCamera("hdr 0");
  inCamera("flash on");
  inCamera("capture");
  inCamera("double-tap");
  EXPECT_EQ(hosts::describe(cameraShows()),
            "hdr 0 (automatic no, viewfinder 0)\nflash on\nmode 0\nfacing back\npictures 1\nalert none\n");
}

}  // namespace
}  // namespace hook_test
