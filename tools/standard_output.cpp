/*
 * Carries std::cout's text to the standard output descriptor through a fixed buffer. A full buffer
 * (overflow) and a flush (sync) both end in drain, which writes until the buffer is empty or an
 * error is kept in failure_. From then on drain writes nothing and reports failure, which turns
 * the stream bad.
 */
#include "tools/standard_output.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

namespace device_tool {

namespace {

// A closed descriptor `fd` becomes /dev/null opened only to read: writes to it fail, as they did.
void holdIfClosed(int fd) {
  if (::fcntl(fd, F_GETFD) >= 0 || errno != EBADF) return;
  const int held = ::open("/dev/null", O_RDONLY);
  // open takes the lowest free number, so with 0 open and 1 closed it returns 1 itself, which must
  // stay open.
  if (held >= 0 && held != fd) {
    ::dup2(held, fd);
    ::close(held);
  }
}

}  // namespace

StandardOutput::StandardOutput() {
  holdIfClosed(STDOUT_FILENO);
  holdIfClosed(STDERR_FILENO);
  std::cout.flush();
  setp(buffer_, buffer_ + sizeof buffer_);
  previous_ = std::cout.rdbuf(this);
}

StandardOutput::~StandardOutput() {
  // Flushed before the swap, or the text still in buffer_ would be lost.
  std::cout.flush();
  std::cout.rdbuf(previous_);
}

bool StandardOutput::drain() {
  const char* next = pbase();
  while (failure_.empty() && next < pptr()) {
    const ssize_t written = ::write(STDOUT_FILENO, next, static_cast<std::size_t>(pptr() - next));
    if (written > 0) {
      next += written;
    } else if (written < 0 && errno == EINTR) {
      continue;
    } else if (written < 0 && errno == EAGAIN) {
      // An output another program made non-blocking: wait until it takes more.
      pollfd ready{STDOUT_FILENO, POLLOUT, 0};
      ::poll(&ready, 1, -1);
    } else {
      failure_ = written < 0 ? std::strerror(errno) : "nothing was written";
    }
  }
  // After a failure this drops the unwritten rest.
  setp(buffer_, buffer_ + sizeof buffer_);
  return failure_.empty();
}

StandardOutput::int_type StandardOutput::overflow(int_type c) {
  if (!drain()) return traits_type::eof();
  // No character to store: not_eof keeps success from reading as failure.
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

int StandardOutput::sync() {
  return drain() ? 0 : -1;
}

}  // namespace device_tool
