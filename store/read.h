// How each reader reads the store. Settings pages and Quick Edit read an area dictionary through
// the preference functions; the hook libraries read the store file whole and load their flags
// from it, keeping (or clearing) a flag whose key is absent.
#pragma once

#include <optional>
#include <string_view>

#include "platform/foundation/dictionary.h"
#include "platform/foundation/string.h"

namespace store {

using foundation::NSDictionary;
using foundation::NSMutableDictionary;
using objc::Object;
using objc::Ref;

// The area dictionary as the store holds it now (including this process's unsynchronised
// changes); empty when absent or not a dictionary.
Ref<NSDictionary> readDictionary(std::string_view name);
// The typed read every reader of a stored value goes through (pages, cells, hook libraries, Quick
// Edit). Another program may have written anything under a key, so each answers nothing for a
// value of a kind it does not expect, which the reader then treats as absent. The rules are
// Foundation's stored readings (foundation::storedBool and its siblings), which the platform's own
// cells use too; these are their names for the system.
std::optional<bool> readBoolean(Object* value);
std::optional<double> readNumber(Object* value);
// The read of a row that holds its number within a range (a slider, a stepper): readNumber's, and
// also an infinity, which the range then holds at its end as it holds any number past it. Only
// NaN, which is no number, and values of other kinds read as absent.
std::optional<double> readRangedNumber(Object* value);
std::optional<int> readInteger(Object* value);
Ref<foundation::NSString> readText(Object* value);

// The kinds of value a row's cell shows.
enum class ValueKind { Boolean, Number, Text };
// `value` itself when it is of `kind` (by the reads above), else nil.
Ref<Object> valueOfKind(Object* value, ValueKind kind);

// Whether the store holds the area dictionary at all.
bool hasDictionary(std::string_view name);

// The hook libraries' read: the whole store file as one dictionary, or null when the file is
// missing or unreadable (the reader then keeps its current state).
Ref<NSMutableDictionary> readStoreFile();

// `file[dictionary][key]`; null when the key or the dictionary is absent (or the latter is not a
// dictionary).
Object* storedValue(const NSDictionary* file, std::string_view dictionary, std::string_view key);

enum class WhenAbsent { Keep, Clear };

// A flag's new value after a load: the stored value's boolValue when present; when absent, `current`
// (Keep) or NO (Clear). A stored value that has no boolean conversion (an array, a dictionary)
// counts as absent rather than stopping the host.
bool loadFlag(const NSDictionary* file, std::string_view dictionary, std::string_view key, bool current,
              WhenAbsent whenAbsent = WhenAbsent::Keep);
// The master switch: top-level `VLUEnableKey`, kept when absent.
bool loadEnableFlag(const NSDictionary* file, bool current);

}  // namespace store
