/*
 * Reads, picks and saves the colours behind colour rows. A stored or fallback text becomes the
 * alert's start colour, and the chosen colour comes back as text through a callback. Saving writes
 * the text, sends the immediate posts and queues a page refresh on the main queue, with the
 * delayed posts following it.
 */
#include "settings/shell/color_rows.h"

#include "platform/dispatch/dispatch.h"
#include "platform/outside/color_picker.h"
#include "settings/shell/messages.h"
#include "store/read.h"
#include "store/write.h"

namespace velumo {

using foundation::NSString;

namespace {

// A null row, an unset property and a value that is not a string give the same answer, null, so
// callers need a single check.
NSString* textProperty(preferences::PSSpecifier* row, const char* name) {
  return row ? dynamic_cast<NSString*>(row->property(name)) : nullptr;
}

}  // namespace

Ref<NSString> storedColorText(preferences::PSSpecifier* row) {
  NSString* dictionary = textProperty(row, property::kDefaultsKey);
  NSString* key = textProperty(row, property::kColorKey);
  if (!dictionary || !key) return nullptr;
  Ref<foundation::NSDictionary> stored = store::readDictionary(dictionary->utf8());
  return store::readText(stored->objectForKey(std::string_view(key->utf8())));
}

// The store wins over the row's default; null means that neither holds a text.
Ref<NSString> shownColorText(preferences::PSSpecifier* row) {
  if (Ref<NSString> stored = storedColorText(row)) return stored;
  NSString* fallback = textProperty(row, property::kDefaultColor);
  return fallback ? NSString::make(fallback->utf8()) : nullptr;
}

namespace {

// The start colour is parsed before this returns, so the completion needs only `chosen`, which it
// owns by move. When no text comes back for the colour, `chosen` is not called and nothing is
// saved.
void presentColorAlertFrom(NSString* stored, const NSString* fallback, bool showAlpha,
                           std::function<void(NSString* text)> chosen) {
  Ref<uikit::UIColor> start = outside::LCPParseColorString(stored, fallback);
  Ref<outside::PFColorAlert> alert = outside::PFColorAlert::colorAlertWithStartColor(start, showAlpha);
  alert->displayWithCompletion([chosen = std::move(chosen)](uikit::UIColor* color) {
    Ref<NSString> text = objc::send(objc::objc_getClass("UIColor"), outside::msg::hexFromColor, color);
    if (text && chosen) chosen(text);
  });
}

}  // namespace

void presentColorAlert(preferences::PSSpecifier* row, bool showAlpha, const char* fallback,
                       std::function<void(NSString* text)> chosen) {
  Ref<NSString> fallbackText =
      fallback ? NSString::make(fallback) : Ref<NSString>(textProperty(row, property::kDefaultColor));
  presentColorAlertFrom(storedColorText(row), fallbackText, showAlpha, std::move(chosen));
}

// The block copies the refresh kind and the span instead of referring to `save`, which may be gone
// when it runs. The default delay of 0.1 seconds becomes 100,000,000 nanoseconds.
void scheduleColorRefresh(preferences::PSListController* page, const ColorSave& save) {
  Ref<preferences::PSListController> keep(page);
  const Refresh refresh = save.refresh;
  const std::span<const PostSpec> delayedPosts = save.delayedPosts;
  dispatch::dispatch_after(
      dispatch::dispatch_time(dispatch::DISPATCH_TIME_NOW,
                              static_cast<std::int64_t>(save.delay * dispatch::NSEC_PER_SEC)),
      dispatch::dispatch_get_main_queue(), [keep, refresh, delayedPosts] {
        if (refresh == Refresh::Reload) {
          keep->reload();
        } else {
          // The optional rows must be made anew before the reload that builds the page's list from
          // them.
          if (refresh == Refresh::RebuildRows) objc::send(keep, msg::createDynamicSpecs);
          keep->reloadSpecifiers();
        }
        for (const PostSpec& spec : delayedPosts) post(spec);
      });
}

Ref<foundation::NSMutableDictionary> saveColorText(preferences::PSListController* page,
                                                   std::string_view dictionary, std::string_view key,
                                                   NSString* text, const ColorSave& save) {
  // The callback captures `save` by reference, so it relies on being run before writeValue
  // returns.
  store::Written written = store::writeValue(dictionary, key, text, [&] {
    for (const PostSpec& spec : save.posts) post(spec);
  });
  scheduleColorRefresh(page, save);
  return written.dictionary;
}

void chooseColorForKey(preferences::PSListController* page, const char* dictionary, const char* key,
                       const char* fallback, const ColorSave& save) {
  Ref<NSString> stored =
      store::readText(store::readDictionary(dictionary)->objectForKey(std::string_view(key)));
  Ref<preferences::PSListController> keep(page);
  presentColorAlertFrom(
      stored, NSString::make(fallback), false, [keep, dictionary, key, save](NSString* text) {
        // The save runs first, as the argument, and has already queued the refresh. When the
        // completion runs on the main thread, the queued block cannot start until it ends, so the
        // page has its new dictionary before it refreshes.
        objc::send<void>(keep, msg::setUserDefaults, saveColorText(keep, dictionary, key, text, save).get());
      });
}

}  // namespace velumo
