// Tables without separators: the style a table is given and answers, and each cell's own
// separator.
#include "hooks/uikit/hooks.h"

namespace velumo_uikit {

namespace {
constexpr long kSeparatorStyleNone = 0;
}

void setSeparatorStyle(id self, SEL cmd, long style) {
  state().setSeparatorStyle(self, cmd, active(&State::hideSeparators) ? kSeparatorStyleNone : style);
}

long separatorStyle(id self, SEL cmd) {
  if (active(&State::hideSeparators)) return kSeparatorStyleNone;
  return state().separatorStyle(self, cmd);
}

void setCellSeparatorHidden(id self, SEL cmd, BOOL hidden) {
  state().setCellSeparatorHidden(self, cmd, active(&State::hideSeparators) ? objc::YES : hidden);
}

BOOL cellSeparatorHidden(id self, SEL cmd) {
  if (active(&State::hideSeparators)) return objc::YES;
  return state().cellSeparatorHidden(self, cmd);
}

}  // namespace velumo_uikit
