// App Orientation: only the bundle's row list "VelumoOrientation". The page keeps no dictionary
// and answers no values: its rows name their own domain (`defaults`), so the framework reads and
// stores them.
#include "settings/pages/page_list.h"
#include "settings/shell/base_list_controller.h"

namespace velumo {

namespace app_orientation_page {

class TKVelumoAppOrientationListController : public TKVelumoListController {
 public:
  static constexpr const char* kClassName = entry::appOrientation.className;

  objc::Ref<foundation::NSArray> specifiersImpl() {
    if (!_specifiers)
      _specifiers = loadSpecifiersFromPlistName(foundation::NSString::make("VelumoOrientation"), this);
    return _specifiers;
  }
};

}  // namespace app_orientation_page

objc::ClassDefinition pages::appOrientation() {
  using namespace app_orientation_page;
  using C = TKVelumoAppOrientationListController;
  return {C::kClassName,
          TKVelumoListController::kClassName,
          &objc::makeInstance<C>,
          {objc::method<&C::specifiersImpl>(msg::specifiers)},
          {}};
}

}  // namespace velumo
