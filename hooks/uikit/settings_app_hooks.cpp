// The Settings app: dots in place of passcode dashes, no update badges, no section of other apps'
// settings.
#include "hooks/uikit/hooks.h"
#include "platform/foundation/bundle.h"
#include "platform/uikit/image.h"
#include "platform/uikit/image_view.h"
#include "store/shared_resources.h"

namespace velumo_uikit {

namespace {

using foundation::NSString;

constexpr char kDotImage[] = "passcodeDot";

// The field's `_dashViews`, found by name through the runtime; nil when the field has none.
objc::IvarOffset dashViewsOf(id field) {
  return objc::ivar_getOffset(objc::class_getInstanceVariable(objc::object_getClass(field), "_dashViews"));
}

}  // namespace

// After the host made its dash views: one image view of the dot per entry field, each with the
// first dash's frame, in place of the dashes. A field without dash views is left as it is.
Ref<objc::Object> initPasscodeField(id self, SEL cmd, long entryFields) {
  Ref<objc::Object> result = state().initPasscodeField(self, cmd, entryFields);
  if (!active(&State::passcodeDots)) return result;
  const objc::IvarOffset dashViews = dashViewsOf(self);
  const auto dashes = objc::ref_dynamic_cast<foundation::NSArray>(objc::object_getIvar(self, dashViews));
  if (!dashes || dashes->count() == 0) return result;
  const uikit::CGRect frame = objc::send(dashes->firstObject(), msg::frame);
  const Ref<objc::Object> bundle = objc::send<Ref<objc::Object>>(
      objc::objc_getClass("NSBundle"), msg::bundleWithPath, NSString::make(store::kImageAssetsBundlePath));
  const Ref<objc::Object> dot = objc::send<Ref<objc::Object>>(
      objc::objc_getClass("UIImage"), msg::imageNamed_inBundle, NSString::make(kDotImage), bundle);
  const Ref<foundation::NSMutableArray> dots = foundation::NSMutableArray::make();
  for (long i = 0; i < entryFields; ++i) {
    const Ref<objc::Object> view =
        objc::send(objc::class_createInstance(objc::objc_getClass("UIImageView")), msg::initWithFrame, frame);
    objc::send(view, msg::setImage, dot);
    dots->addObject(view.get());
  }
  // The old array is released and the new one retained by the ivar's own reference.
  objc::object_setIvar(self, dashViews, dots.get());
  return result;
}

void badgedCellLayoutSubviews(id self, SEL cmd) {
  state().badgedCellLayoutSubviews(self, cmd);
  if (!active(&State::removeBadges)) return;
  for (const char* view : {"_badgeImageView", "_badgeNumberLabel"})
    objc::send(objc::send(self, msg::valueForKey, NSString::make(view)), msg::setHidden, objc::YES);
}

void badgeWithInteger(id self, SEL cmd, long badge) {
  if (active(&State::removeBadges)) return;
  state().badgeWithInteger(self, cmd, badge);
}

// The completion is never run, so the section of other apps is never added.
void loadThirdPartySpecifiers(id self, SEL cmd, uikit::CompletionBlock completion) {
  if (active(&State::noAppSection)) return;
  state().loadThirdPartySpecifiers(self, cmd, std::move(completion));
}

}  // namespace velumo_uikit
