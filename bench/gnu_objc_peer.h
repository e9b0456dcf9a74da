/* The peer of the cached send: the same counter method sent through the GNU Objective-C runtime
 * (objc_msg_lookup, then a call of the implementation it answers), as GCC compiles a message
 * expression. Built only when GCC's Objective-C compiler is installed. */
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

/* A counter instance of the GNU runtime; free it with velumoGnuCounterFree. */
void* velumoGnuCounterMake(void);
void velumoGnuCounterFree(void* counter);
/* Sends `next` to the counter `count` times; answers the last result. */
int velumoGnuSendNext(void* counter, long count);

#ifdef __cplusplus
}
#endif
