// The run's standard output, where the transcript goes. A write that fails (a full disk, a closed
// output) must not lose the transcript silently: the buffer keeps why the first write failed, the
// stream goes bad, and the run ends and says so.
#pragma once

#include <streambuf>
#include <string>

namespace device_tool {

class StandardOutput : public std::streambuf {
 public:
  // Takes the place of std::cout's buffer until destroyed (std::cout is flushed first). A standard
  // output or error that is closed is held open on a descriptor that takes no writes, so no file
  // the run opens takes its number and receives the transcript or the messages.
  StandardOutput();
  ~StandardOutput() override;
  StandardOutput(const StandardOutput&) = delete;
  StandardOutput& operator=(const StandardOutput&) = delete;

  // "" while every write succeeded, else why the first one failed.
  const std::string& failure() const { return failure_; }

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  // Writes what is buffered; false once a write has failed.
  bool drain();

  char buffer_[8192];
  std::string failure_;
  std::streambuf* previous_;
};

}  // namespace device_tool
