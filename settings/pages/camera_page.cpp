// Camera: forced HDR, double-tap flip and the flash warning, read by the Camera library.
#include "settings/pages/page_list.h"
#include "settings/shell/page_pattern.h"

namespace velumo {

namespace camera_page {

// The three switches are independent: none reveals further rows, so the page description has no
// optional rows.
constexpr RowSpec kRows[] = {
    group("Behavior", Text::Localized)
        .footer("'Warn If Flash' will warn you are about to take a picture with flash to confirm you want to "
                "take "
                "with flash."),
    switchRow("Always HDR On", store::key::kUserSetAlwaysHDROn),
    switchRow("Double Tap To Flip", store::key::kUserRequestsTapTapFlip),
    switchRow("Warn If Flash", store::key::kUserWantsFlashWarning),
};

// Darwin notifications cross process boundaries but carry no payload, so a listener has to read
// the stored values again after each post.
constexpr PostSpec kPosts[] = {{Centre::Darwin, store::notification::kSettingsCamera}};

// The class name comes from the page's entry, which keeps the registered class and the links to it
// in step.
constexpr PageDescription kPage{.className = entry::camera.className,
                                .dictionary = store::kCameraDefaults,
                                .rows = kRows,
                                .posts = kPosts};

}  // namespace camera_page

objc::ClassDefinition pages::camera() {
  using namespace camera_page;
  return areaPageDefinition<kPage>();
}

}  // namespace velumo
