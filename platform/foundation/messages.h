// Foundation's messages, declared once (see platform/objc/message.h). A message every framework
// above uses (`init`) is declared here, in the lowest framework that defines it.
#pragma once

#include "platform/objc/message.h"
#include "platform/objc/ref.h"

namespace foundation::msg {

using objc::Message;
using objc::Object;
using objc::Ref;

inline constexpr Message<"init", Ref<Object>()> init;

}  // namespace foundation::msg
