// One of several declared messages of one signature, whichever its selector: what a table or a
// parameter holds where a caller chooses the message (a page's row-update operation, the message a
// colour is saved with). Only a declared message of that signature converts, so a name declared
// nowhere or a message of another signature does not compile, and the send is typed.
#pragma once

#include "platform/objc/send.h"

namespace objc {

template <class F>
class AnyMessage;

template <class R, class... P>
class AnyMessage<R(P...)> {
 public:
  constexpr AnyMessage() = default;
  template <SelectorLiteral Name>
  constexpr AnyMessage(Message<Name, R(P...)>) : name_(Name.text), send_(&sendTo<Name>) {}

  constexpr explicit operator bool() const { return name_ != nullptr; }
  constexpr const char* name() const { return name_; }
  R send(Object* receiver, P... args) const { return send_(receiver, args...); }

 private:
  template <SelectorLiteral Name>
  static R sendTo(Object* receiver, P... args) {
    return objc::send(receiver, Message<Name, R(P...)>{}, args...);
  }

  const char* name_ = nullptr;
  R (*send_)(Object* receiver, P... args) = nullptr;
};

}  // namespace objc
