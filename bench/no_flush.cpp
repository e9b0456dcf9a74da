// Lets a benchmark leave out the flush of a write: while `skipFlush` is set, fsync returns at once.
// This definition takes the place of the C library's for the whole benchmark program (the stand-ins
// are linked into it statically), so the write path runs unchanged apart from the flush itself.
#include "bench/no_flush.h"

#include <sys/syscall.h>
#include <unistd.h>

namespace bench {
bool skipFlush = false;
}

extern "C" int fsync(int fd) {
  if (bench::skipFlush) return 0;
  return static_cast<int>(::syscall(SYS_fsync, fd));
}
