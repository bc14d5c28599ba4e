/*
 * Wraps a non-blocking pipe: Wake puts a byte in from a signal handler, Drain empties it from the
 * loop.
 */
#include "terminal/self_pipe.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace tui {

SelfPipe::SelfPipe() {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
    throw std::runtime_error("не открывается канал (pipe)");
  readFd_ = fds[0];
  writeFd_ = fds[1];
}

SelfPipe::~SelfPipe() {
  close(writeFd_);
  close(readFd_);
}

bool SelfPipe::Drain() {
  bool any = false;
  char buffer[64];
  while (read(readFd_, buffer, sizeof buffer) > 0) any = true;
  return any;
}

void SelfPipe::Wake(int fd) {
  // The interrupted code may still have to read errno, which a failed write would change.
  const int savedErrno = errno;
  const char byte = 'w';
  [[maybe_unused]] auto written = write(fd, &byte, 1);  // a full pipe is signal enough
  errno = savedErrno;
}

}  // namespace tui
