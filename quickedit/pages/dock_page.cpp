// Dock: the dock's blur, announced to the dock at once, and a link to the blur style picker.
#include "quickedit/pages/page_pattern.h"
#include "quickedit/pages/pages.h"
#include "store/names.h"

namespace velumo_qe {

namespace dock_page {
namespace names = store::notification;

constexpr const char* kHeaders[] = {"Appearance", "Custom Dock Blur"};

constexpr QuickEditRow kRows[] = {
    switchRow(0, "Hide Blur", 1, store::key::kUserDisablesBackgroundBlur,
              distributedEnabled(names::kDockVisQE)),
    switchRow(1, "Use Custom Blur", 2, store::key::kUsesCustomDockBlur, notifyPost(names::kDockUpdate)),
    linkRow(1, "Select Blur Style", "VelumoDockBlurPickerViewController"),
};

constexpr QuickEditPageDescription kPage{"VelumoDockViewController", "Dock", store::kDockDefaults, kHeaders,
                                         kRows};

}  // namespace dock_page

objc::ClassDefinition dockPage() {
  using namespace dock_page;
  return quickEditPageDefinition(kPage, &makeQuickEditPage<kPage>);
}

}  // namespace velumo_qe
