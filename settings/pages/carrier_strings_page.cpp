// Carrier strings: four switches, each showing a text row while it is on, for the status-bar
// carrier text in general and in place of the no-service, searching and Wi-Fi calling texts. Its
// changes are announced only 0.1 s later, on the distributed centre.
#include "settings/pages/page_list.h"
#include "settings/shell/page_pattern.h"

namespace velumo {

namespace carrier_strings_page {

using namespace store::key;

constexpr RowSpec kRows[] = {
    group("Default Carrier String", Text::Localized),
    switchRow("Use Custom String", kUsesCustomCarrierText),
    group("No Service Carrier String", Text::Localized),
    switchRow("Use Custom String", kUserRequestsCustomNoServiceString),
    group("Searching... Carrier String", Text::Localized),
    switchRow("Use Custom String", kUserRequestsCustomSearchingString),
    group("WiFi Calling Carrier String", Text::Localized),
    switchRow("Use Custom String", kUserRequestsCustomWifiCallingString),
};

constexpr RowSpec kCarrierText[] = {editRow("Text:", kUserCustomCarrierText)};
constexpr RowSpec kWifiCarrierText[] = {editRow("Text:", kUserCustomWifiCarrierText)};
constexpr RowSpec kNoServiceText[] = {editRow("Text:", kUserCustomNoServiceText)};
constexpr RowSpec kSearchingText[] = {editRow("Text:", kUserCustomSearchingText)};

// One text row shown while its switch is on.
constexpr OptionalRows textRow(store::StoreKey controllingSwitch, const char* holder,
                               std::span<const RowSpec> row) {
  return {.controllingKey = controllingSwitch.key, .holder = holder, .rows = row, .singleRow = true};
}

// In the order the text rows are made: carrier, Wi-Fi calling, no service, searching.
constexpr OptionalRows kOptionalRows[] = {
    textRow(kUsesCustomCarrierText, "customCarrierSpec", kCarrierText),
    textRow(kUserRequestsCustomWifiCallingString, "customWiFiCarrierSpec", kWifiCarrierText),
    textRow(kUserRequestsCustomNoServiceString, "customNoServiceSpec", kNoServiceText),
    textRow(kUserRequestsCustomSearchingString, "customSearchingSpec", kSearchingText),
};

// Nothing at once; both 0.1 s after the write, in this order.
constexpr PostSpec kPosts[] = {
    {.centre = Centre::Distributed, .name = store::notification::kSettingsUIKit, .delay = 0.1},
    {.centre = Centre::Distributed, .name = store::notification::kStatusBarCarrier, .delay = 0.1},
};

constexpr PageDescription kPage{.className = entry::carrierStrings.className,
                                .dictionary = store::kStatusBarDefaults,
                                .rows = kRows,
                                .posts = kPosts,
                                .optionalRows = kOptionalRows,
                                .keyboardSaveButton = true};

}  // namespace carrier_strings_page

objc::ClassDefinition pages::carrierStrings() {
  using namespace carrier_strings_page;
  return areaPageDefinition<kPage>();
}

}  // namespace velumo
