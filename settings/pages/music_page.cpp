// Music Changes: a banner when the playing song changes, and a tweet with its banner style, delay
// and account, chosen by tapping one of the device's Twitter accounts.
#include "platform/outside/accounts.h"
#include "platform/preferences/table_cell.h"
#include "settings/pages/page_list.h"
#include "settings/shell/cell_rows.h"
#include "settings/shell/localizer.h"
#include "settings/shell/page_pattern.h"
#include "store/read.h"
#include "store/write.h"

namespace velumo {

namespace music_page {

using foundation::NSArray;
using foundation::NSMutableArray;
using foundation::NSString;
using uikit::NSIndexPath;
using uikit::UITableView;
using uikit::UITableViewCell;

constexpr const char* kBanners = "userRequestsMusicChangeBanners";
constexpr const char* kTweet = "userRequestsTweetForMusicChange";
constexpr const char* kDelay = "musicTimeBeforeTweet";
constexpr const char* kAccountKey = "userTweetableUsername";

constexpr RowSpec kRows[] = {
    rowList("VelumoMusic"),
    group("Banners", Text::Raw),
    switchRow("Present On Music Change", kBanners),
    group("Twitter", Text::Raw),
    switchRow("Tweet On Music Change", kTweet),
};

constexpr RowSpec kSameApp[] = {
    switchRow("Present In Playing App", "userPreferesPresentingBannerInPlayingApp")};
constexpr RowSpec kTweetRows[] = {
    switchRow("iOS 9 Style Banners", "userPreferesLegacyMusicBanners"),
    stepperRow("Delay", kDelay, store::kMusicDefaults, {.initial = 10, .minimum = 1, .maximum = 100}),
};

// The group "Twitter Accounts" and one row per Twitter account the device holds now, in its order.
Ref<NSArray> accountRows(TKVelumoListController* page) {
  Ref<NSMutableArray> rows = NSMutableArray::make();
  Ref<PSSpecifier> heading = PSSpecifier::groupSpecifierWithName(NSString::make("Twitter Accounts"));
  heading->setProperty(
      NSString::make("Select the account you'd like to tweet with. If no account is choosen, the "
                     "first one in the list will be used"),
      property::kFooterText);
  rows->addObject(heading);
  Ref<outside::ACAccountStore> accounts = outside::ACAccountStore::make();
  Ref<outside::ACAccountType> twitter =
      accounts->accountTypeWithAccountTypeIdentifier(NSString::make(outside::ACAccountTypeIdentifierTwitter));
  Ref<NSArray> held = accounts->accountsWithAccountType(twitter);
  for (const Ref<objc::Object>& object : *held) {
    auto* account = dynamic_cast<outside::ACAccount*>(object.get());
    if (!account || !account->username()) continue;
    rows->addObject(PSSpecifier::preferenceSpecifierNamed(localized(account->username()->utf8()), page,
                                                          nullptr, nullptr, nullptr,
                                                          preferences::PSButtonCell, nullptr));
  }
  return rows;
}
constexpr RowSpec kAccountRows[] = {custom(&accountRows)};

constexpr OptionalRows kOptionalRows[] = {
    {.controllingKey = kBanners, .holder = "sameAppSpec", .rows = kSameApp, .singleRow = true},
    {.controllingKey = kTweet, .holder = "tweetSpecs", .rows = kTweetRows},
    // After the delay stepper, the last of the tweet rows.
    {.controllingKey = kTweet, .holder = "accountsSpecs", .rows = kAccountRows, .anchorKey = kDelay},
};

constexpr PostSpec kPosts[] = {kSettingsChanged};

constexpr PageDescription kPage{.className = entry::music.className,
                                .dictionary = store::kMusicDefaults,
                                .rows = kRows,
                                .posts = kPosts,
                                .optionalRows = kOptionalRows};

TKVelumoAreaListController* pageOf(objc::id self) {
  return static_cast<TKVelumoAreaListController*>(self);
}

bool tweetsOn(TKVelumoAreaListController* page) {
  return store::readBoolean(page->userDefaults()->objectForKey(std::string_view(kTweet))).value_or(false);
}

// An account row is one of the page's account rows (whatever section it stands in), never a row of
// the bundle's row list or the delay stepper.
bool isAccountRow(TKVelumoAreaListController* page, const PSSpecifier* row) {
  auto* accounts = dynamic_cast<NSArray*>(page->holder("accountsSpecs").get());
  return row && row->cellType() == preferences::PSButtonCell && accounts &&
         accounts->indexOfObjectIdenticalTo(row) != foundation::NSNotFound;
}

// `savePreferenceValue:forKey:`: stores and announces one value; no rows change.
void savePreferenceValue(objc::id self, objc::SEL, objc::Object* value, NSString* key) {
  if (!value || !key) return;
  store::Written written =
      store::writeValue(store::kMusicDefaults, key->utf8(), value, [] { post(kSettingsChanged); });
  objc::send(self, msg::setUserDefaults, written.dictionary.get());
}

void didSelectRow(objc::id self, objc::SEL cmd, UITableView* table, NSIndexPath* indexPath) {
  TKVelumoAreaListController* page = pageOf(self);
  Ref<TKVelumoAreaListController> keep(page);
  if (table) table->deselectRowAtIndexPath(indexPath, true);
  objc::sendSuper<void>(objc::objc_getClass(kPage.className), self, cmd, table, indexPath);
  Ref<PSSpecifier> row = page->specifierAtIndexPath(indexPath);
  if (!tweetsOn(page) || !isAccountRow(page, row)) return;
  Ref<NSString> username = row->name();
  if (!username) return;
  objc::send(self, msg::savePreferenceValue_forKey, username.get(), NSString::make(kAccountKey).get());
  page->reloadSpecifiers();
}

// The chosen account's row carries the checkmark.
void willDisplayCell(objc::id self, objc::SEL, UITableView*, UITableViewCell* cell, NSIndexPath* indexPath) {
  TKVelumoAreaListController* page = pageOf(self);
  Ref<PSSpecifier> row = page->specifierAtIndexPath(indexPath);
  if (!cell || !row || !row->name() || !tweetsOn(page)) return;
  Ref<NSString> chosen = store::readText(page->userDefaults()->objectForKey(std::string_view(kAccountKey)));
  // Only a row named as the chosen account is looked for among the account rows, so showing every
  // row does not search the accounts once per row.
  if (chosen && chosen->isEqualToString(row->name()) && isAccountRow(page, row))
    cell->setAccessoryType(uikit::UITableViewCellAccessoryCheckmark);
}

}  // namespace music_page

objc::ClassDefinition pages::music() {
  using namespace music_page;
  return areaPageDefinition(
      kPage.className, kPage, &makeAreaPage<kPage>,
      {objc::method<&savePreferenceValue>(msg::savePreferenceValue_forKey),
       objc::method<&didSelectRow>(msg::tableView_didSelectRowAtIndexPath),
       objc::method<&willDisplayCell>(msg::tableView_willDisplayCell_forRowAtIndexPath)});
}

}  // namespace velumo
