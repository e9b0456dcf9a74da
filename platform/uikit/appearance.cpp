/*
 * Stores default property values per view class and finds the one that applies to a given view.
 * Class messages such as appearance create a proxy naming a view class and perhaps a container
 * class; a setter sent to the proxy becomes a rule in the current runtime's store.
 * appearanceValue() reads that store, trying the controllers around the view from the inside out
 * and then the rules without a container. Proxies hold no values themselves, so two made for the
 * same classes change the same rules.
 */
#include "platform/uikit/appearance.h"

#include <cstdint>
#include <vector>

#include "platform/uikit/view.h"
#include "platform/uikit/view_controller.h"

namespace uikit {

namespace {

using objc::classMethod;
using objc::method;

// setValue() fills this by position, so the order of the fields matters there.
struct AppearanceRule {
  Class* viewClass;
  Class* containerClass;  // null: anywhere
  std::string property;
  Ref<Object> value;
  std::uint64_t order;  // later rules win over earlier ones for the same container
};

// The rules set in one process.
struct AppearanceRules {
  std::vector<AppearanceRule> rules;
  std::uint64_t nextOrder = 1;
};

AppearanceRules* rules() {
  objc::Runtime* runtime = objc::Runtime::current();
  return runtime ? &runtime->local<AppearanceRules>() : nullptr;
}

// The best rule for `property` on `view` whose container matches `container` (null: rules that
// name no container).
const AppearanceRule* bestRule(const AppearanceRules& all, const UIView* view, std::string_view property,
                               const UIViewController* container) {
  const AppearanceRule* best = nullptr;
  for (const AppearanceRule& rule : all.rules) {
    // The view class matches subclasses too, and a rule for the closer class has no priority: if
    // UISwitch is set with order 1 and UIView with order 2, a switch gets the UIView value.
    if (rule.property != property || !objc::object_isKindOfClass(view, rule.viewClass)) continue;
    const bool matches =
        container ? rule.containerClass && objc::object_isKindOfClass(container, rule.containerClass)
                  : !rule.containerClass;
    // The result points into the rules vector and is good only until the next setValue().
    if (matches && (!best || rule.order > best->order)) best = &rule;
  }
  return best;
}

// `+[UIView appearance]` and `+appearanceWhenContainedIn:` (the container chain holds one class
// here: the system names only the page class).
Ref<Object> appearanceImpl(id cls, SEL) {
  return UIAppearance::proxy(static_cast<Class*>(cls), nullptr);
}
Ref<Object> appearanceWhenContainedInImpl(id cls, SEL, id container) {
  return UIAppearance::proxy(static_cast<Class*>(cls), static_cast<Class*>(container));
}
Ref<Object> appearanceWhenContainedInInstancesOfClassesImpl(id cls, SEL, id containers) {
  // Only the first class in the list is used: [A, B] acts as A alone. Null, an empty list or an
  // object that is not an array gives a rule without a container.
  auto* list = dynamic_cast<NSArray*>(containers);
  return UIAppearance::proxy(static_cast<Class*>(cls),
                             list && list->count() ? static_cast<Class*>(list->firstObject()) : nullptr);
}

void setOnTintColorImpl(id self, SEL, id color) {
  // This name is the key that appearanceValue() is asked for, so both sides must spell it alike.
  // Another property needs its own setter here and an entry in definition().
  static_cast<UIAppearance*>(self)->setValue("onTintColor", color);
}
void setTintColorImpl(id self, SEL, id color) {
  static_cast<UIAppearance*>(self)->setValue("tintColor", color);
}

}  // namespace

Ref<UIAppearance> UIAppearance::proxy(Class* viewClass, Class* containerClass) {
  if (!viewClass) return nullptr;
  Ref<UIAppearance> proxy = objc::alloc<UIAppearance>();
  proxy->viewClass_ = viewClass;
  proxy->containerClass_ = containerClass;
  return proxy;
}

void UIAppearance::setValue(std::string_view property, Object* value) {
  AppearanceRules* all = rules();
  if (!all) return;
  // Replacement needs the exact same pair of classes, unlike lookup, which accepts subclasses. The
  // new rule takes a fresh order: set A (1), then B (2), then A again (3), and A now beats B.
  std::erase_if(all->rules, [&](const AppearanceRule& rule) {
    return rule.viewClass == viewClass_ && rule.containerClass == containerClass_ &&
           rule.property == property;
  });
  // A null value is stored as a rule like any other; when it wins, the lookup answers null and
  // does not go on to a wider rule.
  all->rules.push_back(
      {viewClass_, containerClass_, std::string(property), Ref<Object>(value), all->nextOrder++});
}

Ref<Object> appearanceValue(UIView* view, std::string_view property) {
  const AppearanceRules* all = rules();
  if (!all || !view) return nullptr;
  // The nearest enclosing controller with a matching rule decides.
  for (Ref<UIView> v(view); v; v = v->superview()) {
    // Order only decides between rules matching the same controller. An older rule for an inner
    // controller beats a newer one for an outer controller.
    Ref<UIViewController> controller = v->viewController();
    if (!controller) continue;
    if (const AppearanceRule* rule = bestRule(*all, view, property, controller)) return rule->value;
  }
  // Reached only when no enclosing controller matched, so a rule without a container loses to a
  // matching contained one even if it was set later.
  const AppearanceRule* anywhere = bestRule(*all, view, property, nullptr);
  return anywhere ? anywhere->value : nullptr;
}

std::vector<objc::MethodEntry> appearanceClassMethods() {
  // The receiving class arrives as the cls argument, so these same entries serve a subclass, whose
  // rules are then stored under that subclass.
  return {classMethod<&appearanceImpl>(msg::appearance),
          classMethod<&appearanceWhenContainedInImpl>(msg::appearanceWhenContainedIn),
          classMethod<&appearanceWhenContainedInInstancesOfClassesImpl>(
              msg::appearanceWhenContainedInInstancesOfClasses)};
}

objc::ClassDefinition UIAppearance::definition() {
  return {kClassName,
          "NSObject",
          &objc::makeInstance<UIAppearance>,
          {method<&setOnTintColorImpl>(msg::setOnTintColor), method<&setTintColorImpl>(msg::setTintColor)},
          {}};
}

}  // namespace uikit
