/* Compiled by GCC's Objective-C compiler for the GNU runtime: every message expression below is a
 * call of objc_msg_lookup followed by a call of the implementation it finds. */
#include "gnu_objc_peer.h"

#include <objc/Object.h>
#include <objc/runtime.h>

@interface VelumoGnuCounter : Object {
  int value;
}
- (int)next;
@end

@implementation VelumoGnuCounter
- (int)next {
  return ++value;
}
@end

void* velumoGnuCounterMake(void) {
  return class_createInstance(objc_getClass("VelumoGnuCounter"), 0);
}

void velumoGnuCounterFree(void* counter) {
  object_dispose((id)counter);
}

/* The loop lives here so each send is the compiler's own sequence, with no call into it per send.
 * Aligned to a cache line, as the runtime benchmarks' loops are, so its time does not move with
 * where the linker puts it. */
__attribute__((aligned(64))) int velumoGnuSendNext(void* counter, long count) {
  id target = (id)counter;
  int last = 0;
  long i;
  for (i = 0; i < count; ++i) last = [target next];
  return last;
}
