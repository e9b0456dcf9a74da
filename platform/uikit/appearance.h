// Appearance proxies: `[UISwitch appearanceWhenContainedIn:PageClass, nil]` answers a proxy whose
// setters record a value for views of that class shown inside a controller of the container
// class (or of a subclass). A view asks for its effective value with `appearanceValue`; the rule
// of the nearest enclosing controller that matches wins, and among rules for the same container,
// the one set last. A value set on the view itself wins over every rule.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/uikit/base.h"

namespace uikit {

class UIView;

class UIAppearance : public NSObject {
 public:
  static constexpr const char* kClassName = "_UIAppearance";

  // The proxy for views of `viewClass` inside controllers of `containerClass` (null: anywhere).
  static Ref<UIAppearance> proxy(Class* viewClass, Class* containerClass);

  Class* viewClass() const { return viewClass_; }
  Class* containerClass() const { return containerClass_; }
  void setValue(std::string_view property, Object* value);

  static objc::ClassDefinition definition();

 private:
  Class* viewClass_ = nullptr;
  Class* containerClass_ = nullptr;
};

// The appearance value of `property` that applies to `view` where it is shown now, or nil.
Ref<Object> appearanceValue(UIView* view, std::string_view property);

// `+appearance`, `+appearanceWhenContainedIn:` and `+appearanceWhenContainedInInstancesOfClasses:`,
// registered on UIView so every view class answers them.
std::vector<objc::MethodEntry> appearanceClassMethods();

}  // namespace uikit
