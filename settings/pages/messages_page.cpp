// Messages: the Messages app's plug-ins. Announced under the Messages app's own name only.
#include "settings/pages/page_list.h"
#include "settings/shell/page_pattern.h"

namespace velumo {

namespace messages_page {

constexpr RowSpec kRows[] = {
    group("Behavior", Text::Localized)
        .footer("Disabling plugins will remove the iOS 10 digital touch and iMessage AppStore from the entry "
                "view"),
    switchRow("Disable Plugins", "userSetSMSPluginsDisabled"),
};

// kSettingsChanged, which the other area pages list, is absent here, so listeners to that post
// alone are not told of a change on this page.
constexpr PostSpec kPosts[] = {{Centre::Darwin, store::notification::kSettingsMobileSMS}};

// The single switch governs no other rows, so no optional rows are described.
constexpr PageDescription kPage{.className = entry::messages.className,
                                .dictionary = store::kMessagesDefaults,
                                .rows = kRows,
                                .posts = kPosts};

}  // namespace messages_page

objc::ClassDefinition pages::messages() {
  using namespace messages_page;
  // Without methods of its own, the page is defined from its description alone.
  return areaPageDefinition<kPage>();
}

}  // namespace velumo
