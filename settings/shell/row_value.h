// What a row's getter answers its cell: the stored value only when it is of the kind the row's cell
// shows (a switch a boolean, a slider any number but NaN, an infinity too, a text row a text, a
// list or segment row a value of its options' kind, a static row a number or a text), else nil, so
// the cell shows the row's default. Another program may have stored anything under the row's key.
#pragma once

#include "platform/preferences/specifier.h"

namespace velumo {

objc::Ref<objc::Object> valueShownBy(const preferences::PSSpecifier* row, objc::Object* stored);

}  // namespace velumo
