// Reading and storing a row's value. A row's value comes from its getter and goes to its setter,
// both sent to the row's target (so a page's override or a hook answers). The framework's own
// getter and setter keep the value under the row's `key` in the preference domain its `defaults`
// names.
#pragma once

#include "platform/preferences/specifier.h"

namespace preferences {

// The row's value as its getter answers it; nil when the row has no target or getter, or the
// target has no getter that can be sent the row.
Ref<Object> readRowValue(PSSpecifier* row);
// Hands `value` to the row's setter (value and row); nothing happens when there is none.
void writeRowValue(PSSpecifier* row, Object* value);
// Sends a button row's `action` to its target with the row; false when there is nothing to send.
bool performRowAction(PSSpecifier* row);

// The framework's own getter: the value under `key` in the `defaults` domain, or nil when absent
// or when the row names no key or a domain that is not a reverse-DNS name.
Ref<Object> readDomainValue(const PSSpecifier* row);
// The framework's own setter: stores under `key` in the `defaults` domain and synchronises, so the
// change reaches the file. Posts nothing. Nothing happens for a missing key or `defaults`; a bad
// domain is refused and reported as a failed write.
void writeDomainValue(const PSSpecifier* row, Object* value);

}  // namespace preferences
