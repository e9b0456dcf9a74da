// Camera: forced HDR, double-tap flip and the flash warning, read by the Camera library.
#include "settings/pages/camera_phone_pages.h"
#include "settings/shell/page_pattern.h"

namespace velumo {

namespace {

constexpr RowSpec kRows[] = {
    group("Behavior", Text::Localized)
        .footer("'Warn If Flash' will warn you are about to take a picture with flash to confirm you want to "
                "take "
                "with flash."),
    switchRow("Always HDR On", "userSetAlwaysHDROn"),
    switchRow("Double Tap To Flip", "userRequestsTapTapFlip"),
    switchRow("Warn If Flash", "userWantsFlashWarning"),
};

constexpr PostSpec kPosts[] = {{Centre::Darwin, store::notification::kSettingsCamera}};

constexpr PageDescription kPage{.dictionary = store::kCameraDefaults, .rows = kRows, .posts = kPosts};

}  // namespace

objc::ClassDefinition cameraPageDefinition() {
  return areaPageDefinition("TKVelumoCameraListController", kPage, &makeAreaPage<kPage>);
}

}  // namespace velumo
