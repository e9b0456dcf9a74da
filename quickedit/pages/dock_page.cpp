// Dock: the dock's blur, announced to the dock at once, and a link to the blur style picker.
#include "quickedit/dock_blur_picker/screen.h"
#include "quickedit/pages/page_pattern.h"
#include "store/names.h"

namespace velumo_qe::pages {

namespace dock_page {
namespace names = store::notification;

constexpr const char* kHeaders[] = {"Appearance", "Custom Dock Blur"};

constexpr QuickEditRow kRows[] = {
    switchRow(section(0), "Hide Blur", tag(1), store::key::kUserDisablesBackgroundBlur,
              distributedEnabled(names::kDockVisQE)),
    switchRow(section(1), "Use Custom Blur", tag(2), store::key::kUsesCustomDockBlur,
              notifyPost(names::kDockUpdate)),
    linkRow<VelumoDockBlurPickerViewController>(section(1), "Select Blur Style"),
};

constexpr QuickEditPageDescription kPage{entry::dock, store::kDockDefaults, kHeaders, kRows};

}  // namespace dock_page

objc::ClassDefinition dock() {
  return quickEditPageDefinition<dock_page::kPage>();
}

}  // namespace velumo_qe::pages
