#include "platform/preferences/row_values.h"

#include "platform/corefoundation/preferences.h"
#include "platform/corefoundation/preferences_domain.h"

namespace preferences {

namespace {

// Whether `selector` can be sent to `target` as an action (object arguments only, at most two).
// A selector named by a row list that the target cannot take is ignored rather than fatal.
bool acceptsAction(Object* target, SEL selector, bool needsObjectResult) {
  if (!target || !selector) return false;
  const objc::Method* method = target->isa()->lookup(selector);
  if (!method) return false;
  const objc::Signature* s = method->signature;
  if (!s->objectArguments || s->arity > 2) return false;
  return needsObjectResult ? s->objectResult
                           : (s->encoding[0] == 'v' || s->encoding[0] == '@' || s->encoding[0] == 'B');
}

// The row's `defaults` domain and `key`, when both are usable.
bool domainAndKey(const PSSpecifier* row, std::string& domain, std::string& key) {
  auto* defaults = dynamic_cast<NSString*>(row ? row->property(property::kDefaults) : nullptr);
  if (!defaults || !corefoundation::isValidPreferenceDomain(defaults->utf8())) return false;
  key = row->key();
  domain = defaults->utf8();
  return !key.empty();
}

}  // namespace

Ref<Object> readRowValue(PSSpecifier* row) {
  if (!row) return nullptr;
  Ref<Object> target = row->target();
  if (!acceptsAction(target, row->getter(), true)) return nullptr;
  return objc::sendAction(target, row->getter(), row);
}

void writeRowValue(PSSpecifier* row, Object* value) {
  if (!row) return;
  Ref<Object> target = row->target();
  if (acceptsAction(target, row->setter(), false)) objc::sendAction(target, row->setter(), value, row);
}

bool performRowAction(PSSpecifier* row) {
  if (!row) return false;
  Ref<Object> target = row->target();
  if (!acceptsAction(target, row->action, false)) return false;
  objc::sendAction(target, row->action, row);
  return true;
}

Ref<Object> readDomainValue(const PSSpecifier* row) {
  std::string domain, key;
  if (!domainAndKey(row, domain, key)) return nullptr;
  return corefoundation::CFPreferencesCopyAppValue(key, domain);
}

void writeDomainValue(const PSSpecifier* row, Object* value) {
  // The domain is left to the preference functions, which refuse a bad one as a failed write.
  auto* defaults = dynamic_cast<NSString*>(row ? row->property(property::kDefaults) : nullptr);
  if (!defaults || row->key().empty()) return;
  corefoundation::CFPreferencesSetAppValue(row->key(), value, defaults->utf8());
  corefoundation::CFPreferencesAppSynchronize(defaults->utf8());
}

}  // namespace preferences
