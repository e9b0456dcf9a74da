// Weather: the temperature badge of the Weather app, which only phones have. Announced under the
// Weather app's own name only.
#include "platform/uikit/screen.h"
#include "settings/pages/page_list.h"
#include "settings/shell/page_pattern.h"

namespace velumo {

namespace weather_page {

// A device that does not answer the idiom question counts as no pad.
bool isPad() {
  Ref<objc::Object> device =
      objc::send<Ref<objc::Object>>(objc::objc_getClass("UIDevice"), msg::currentDevice);
  return objc::respondsToSelector(device, msg::userInterfaceIdiom) &&
         objc::send<long>(device, msg::userInterfaceIdiom) == uikit::UIUserInterfaceIdiomPad;
}
bool isNotPad() {
  return !isPad();
}

constexpr RowSpec kRows[] = {
    group("", Text::Localized)
        .footer("With this option enabled the Weather app will show the current temp in its badge"),
    switchRow("Badge Shows Temp", "userRequestsWeatherIconBadge").enabledIf(&isNotPad),
    group("", Text::Localized)
        .footer("Weather badging is only available on iPhones due to iPads not having the weather app")
        .when(&isPad),
};

constexpr PostSpec kPosts[] = {{Centre::Darwin, store::notification::kSettingsWeather}};

constexpr PageDescription kPage{.className = entry::weather.className,
                                .dictionary = store::kWeatherDefaults,
                                .rows = kRows,
                                .posts = kPosts};

}  // namespace weather_page

objc::ClassDefinition pages::weather() {
  using namespace weather_page;
  return areaPageDefinition<kPage>();
}

}  // namespace velumo
