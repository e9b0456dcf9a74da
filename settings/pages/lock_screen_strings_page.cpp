// Lock-screen strings: ten texts of the lock screen and its passcode page, each replaced while its
// switch is on by the text of the edit row shown directly below it.
#include "settings/pages/page_list.h"
#include "settings/shell/page_pattern.h"

namespace velumo {

namespace lock_screen_strings_page {

// One replaceable text: the group naming it, its switch and the edit row the switch shows.
struct CustomText {
  const char* group;
  // Says whether the group title is shown as written or looked up as a localized string.
  Text groupText;
  const char* switchTitle;
  // Stores whether the replacement is on, and doubles as the controlling key of the edit row.
  const char* switchKey;
  // Stores the replacement text itself, apart from the switch, so the two are separate values in
  // the dictionary.
  const char* textKey;
  // Names the place where the page keeps the edit row; each text has its own.
  const char* holder;
};

// The order here is the order on screen. A text added among the first four also needs
// kMainPageTexts raised, or the "Passcode Strings" heading would stand one text too early.
constexpr CustomText kTexts[] = {
    {"Device Information Text", Text::Raw, "Enable Label", "userRequestsCustomDeviceText",
     "userCustomDeviceText", "customDeviceText"},
    {"Legal Text", Text::Raw, "Enable Label", "userRequestsCustomLegalText", "userCustomLegalText",
     "customLegalText"},
    {"Press Home To Unlock", Text::Raw, "Use Custom Text", store::key::kUseCustomActionText.key,
     "callToActionText", "customHomeSpec"},
    {"Supervision Text", Text::Raw, "Enable Label", "userRequestsCustomSupervisionText",
     "userCustomSupervisionText", "customSupervisionText"},
    {"Enter Passcode", Text::Localized, "Use Custom Text", "userRequestsCustomPasscodeEntryPromptStatus",
     "customPasscodeEntryStatus", "customPasscodeEntrySpec"},
    {"Touch ID does not recognize your fingerprint", Text::Localized, "Use Custom Text",
     "userRequestsCustomMesaLockoutStatus", "customMesaLockoutStatus", "customMesaLockoutSpec"},
    {"Touch ID or Enter Passcode", Text::Localized, "Use Custom Text", "userRequestsCustomMesaEntryStatus",
     "customMesaEntryStatus", "customMesaEntrySpec"},
    {"Try Again", Text::Localized, "Use Custom Text", "userRequestsCustomRetyPromptStatus", "customRetryText",
     "customRetrySpec"},
    {"Your passcode is required to enabled Touch ID", Text::Localized, "Use Custom Text",
     "userRequestsCustomMesaNeedsPasscodeStatus", "customMesaPasscodeStatus", "customMesaPasscodeSpec"},
    {"Wipe the home button to clean the sensor.", Text::Localized, "Use Custom Text",
     "userRequestsCustomMesaDirtyStatus", "customMesaDirtyStatus", "customMesaDirtySpec"},
};
constexpr std::size_t kTextCount = std::size(kTexts);
// The four texts of the lock screen's main page come first; a heading group stands over each half.
constexpr std::size_t kMainPageTexts = 4;

// Only the unlock prompt's field shows a placeholder.
constexpr RowSpec textRow(const CustomText& custom) {
  const RowSpec row = editRow("Text:", custom.textKey);
  // Wrapped in a string_view to compare characters; comparing the two pointers would not reliably
  // find equal text.
  return std::string_view(custom.textKey) == "callToActionText"
             ? row.with(property::kPlaceholder, text("Press Home To Unlock"))
             : row;
}

constexpr auto kRows = [] {
  // Two headings plus a group and a switch for each text: 2 + 2 * 10 = 22 rows. A third heading
  // without a larger size would index past the end, which fails to compile in a constant
  // expression.
  std::array<RowSpec, 2 + 2 * kTextCount> rows{};
  std::size_t at = 0;
  for (std::size_t i = 0; i < kTextCount; ++i) {
    if (i == 0) rows[at++] = group("Main Page Strings", Text::Localized);
    // With four texts before it, this heading lands at index 9: one heading and four pairs fill 0
    // to 8.
    if (i == kMainPageTexts) rows[at++] = group("Passcode Strings", Text::Localized);
    rows[at++] = group(kTexts[i].group, kTexts[i].groupText);
    rows[at++] = switchRow(kTexts[i].switchTitle, kTexts[i].switchKey);
  }
  return rows;
}();

// A named array and not a temporary, because kOptionalRows keeps spans that point into it.
constexpr auto kTextRows = [] {
  std::array<RowSpec, kTextCount> rows{};
  for (std::size_t i = 0; i < kTextCount; ++i) rows[i] = textRow(kTexts[i]);
  return rows;
}();

constexpr auto kOptionalRows = [] {
  std::array<OptionalRows, kTextCount> optional{};
  // Index i ties a switch to the edit row built from the same entry, so the three tables cannot
  // drift apart.
  for (std::size_t i = 0; i < kTextCount; ++i)
    optional[i] = {.controllingKey = kTexts[i].switchKey,
                   .holder = kTexts[i].holder,
                   .rows = std::span<const RowSpec>(&kTextRows[i], 1),
                   .singleRow = true};
  return optional;
}();

constexpr PostSpec kPosts[] = {kSettingsChanged};

constexpr PageDescription kPage{.className = entry::lockScreenStrings.className,
                                .dictionary = store::kLockScreenDefaults,
                                .rows = kRows,
                                .posts = kPosts,
                                .optionalRows = kOptionalRows,
                                .updateSelector = msg::updateAvailableSpecifiersWithValue_andKey,
                                .keyboardSaveButton = true};

}  // namespace lock_screen_strings_page

objc::ClassDefinition pages::lockScreenStrings() {
  using namespace lock_screen_strings_page;
  // The page adds no methods of its own, so the description alone defines it.
  return areaPageDefinition<kPage>();
}

}  // namespace velumo
