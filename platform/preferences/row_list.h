// Row lists: a bundle's "<name>.plist" describing a page's rows, in the platform's form — a
// dictionary with `items`, an array of row dictionaries, and an optional `title`. These are
// outside bytes: a missing, empty or malformed list yields no rows, a malformed row is skipped,
// and a class named by a row is used only when it is of the kind the row needs.
#pragma once

#include <string>

#include "platform/preferences/specifier.h"

namespace preferences {

struct RowList {
  Ref<NSMutableArray> rows;  // never null; empty when the list gives no rows
  Ref<NSString> title;       // the list's `title`, or nil
};

// The rows of a decoded row list. Rows naming no getter or setter use the target's
// `readPreferenceValue:` and `setPreferenceValue:specifier:`.
RowList rowsFromRowList(const Object* plist, Object* target);
// Reads "<name>.plist" from the bundle at the device path `bundlePath`.
RowList loadRowList(const std::string& bundlePath, const NSString* name, Object* target);

// The cell type a row list's `cell` names, or -1 for a name the framework does not know.
long cellTypeNamed(std::string_view name);

}  // namespace preferences
