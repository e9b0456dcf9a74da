// TKVLUListItems: the option tables of the blur-style, blur-strength and saturation lists. Each
// call builds new arrays; titles and values of one list are index-aligned.
#pragma once

#include "platform/foundation/foundation.h"

namespace velumo {

class TKVLUListItems : public foundation::NSObject {
 public:
  static constexpr const char* kClassName = "TKVLUListItems";
  static objc::ClassDefinition definition();

  // The two calls must be asked with the same `includeTransparent` to stay aligned.
  static objc::Ref<foundation::NSArray> visualEffectTitlesIncludeTransparent(bool includeTransparent);
  static objc::Ref<foundation::NSArray> visualEffectValuesIncludeTransparent(bool includeTransparent);
  static objc::Ref<foundation::NSArray> visualEffectBlurStrengthTitles();
  static objc::Ref<foundation::NSArray> visualEffectBlurStrengthShortTitles();
  static objc::Ref<foundation::NSArray> visualEffectBlurStrengthValues();
  static objc::Ref<foundation::NSArray> visualEffectSaturationAmountValues();
  static objc::Ref<foundation::NSArray> visualEffectSaturationAmountTitles();
};

}  // namespace velumo
