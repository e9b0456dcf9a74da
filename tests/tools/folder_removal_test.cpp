// Removing the device folder: a tree of any depth, with few descriptors and a small stack, links
// left unfollowed; and what the guardian does when the folder cannot be removed.
#include "tools/folder_removal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "tests/support/temp_folder.h"
#include "tools/folder_guardian.h"

namespace {

namespace fs = std::filesystem;

// Runs `body` in a child process with only its standard streams open and at most `openFiles`
// descriptors (so `openFiles - 3` of its own); answers its wait status.
int inChildProcess(rlim_t openFiles, const std::function<int()>& body) {
  const pid_t child = ::fork();
  if (child == 0) {
    ::close_range(3, ~0U, 0);
    const rlimit files{openFiles, openFiles};
    if (::setrlimit(RLIMIT_NOFILE, &files) != 0) ::_exit(125);
    ::_exit(body());
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return status;
}

// Folders one in another under `top`, each holding a file, made one at a time: a path naming the
// deepest would be too long for the system to take.
void makeChain(const fs::path& top, int depth) {
  int folder = ::open(top.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(folder, 0);
  for (int level = 0; level < depth; ++level) {
    ASSERT_EQ(::mkdirat(folder, "d", 0700), 0);
    const int file = ::openat(folder, "f", O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(file, 0);
    ::close(file);
    const int next = ::openat(folder, "d", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::close(folder);
    ASSERT_GE(next, 0);
    folder = next;
  }
  ::close(folder);
}

TEST(FolderRemoval, RemovesATreeDeeperThanAPathCanNameWithTwoDescriptorsAndASmallStack) {
  test_support::TempFolder temporary{"velumo-removal"};
  const fs::path top = temporary.path() / "device";
  fs::create_directories(top / "wide");
  // Wider than one read of a folder's entries, with empty folders and folders that hold folders.
  for (int i = 0; i < 200; ++i) {
    std::ofstream(top / "wide" / ("file" + std::to_string(i))) << i;
    fs::create_directories(top / "wide" / ("empty" + std::to_string(i)));
    fs::create_directories(top / "wide" / ("full" + std::to_string(i)) / "inner");
    std::ofstream(top / "wide" / ("full" + std::to_string(i)) / "inner" / "file") << i;
  }
  makeChain(top, 5000);
  const int status = inChildProcess(5, [&] {
    // One level of the tree costs far more than 1 KiB of stack to a removal that recurses.
    const rlimit stack{1 << 20, RLIM_INFINITY};
    ::setrlimit(RLIMIT_STACK, &stack);
    return device_tool::removeFolderTree(top.c_str());
  });
  ASSERT_TRUE(WIFEXITED(status)) << "killed by " << strsignal(WTERMSIG(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << strerror(WEXITSTATUS(status));
  EXPECT_FALSE(fs::exists(top));
}

// A person's folder beside the device folder, to be kept: "kept" in it and in a folder in it.
void makeKeptFolder(const fs::path& folder) {
  fs::create_directories(folder / "folder");
  std::ofstream(folder / "kept") << "kept";
  std::ofstream(folder / "folder" / "kept") << "kept";
}

TEST(FolderRemoval, LinksAreRemovedWithoutFollowingThem) {
  test_support::TempFolder temporary{"velumo-removal"};
  const fs::path outside = temporary.path() / "outside";
  makeKeptFolder(outside);
  const fs::path top = temporary.path() / "device";
  fs::create_directories(top / "a" / "b");
  fs::create_directory_symlink(outside, top / "to-outside");
  fs::create_directory_symlink(outside / "folder", top / "a" / "b" / "to-folder");
  fs::create_symlink(outside / "kept", top / "a" / "to-file");
  fs::create_symlink(temporary.path() / "nowhere", top / "a" / "b" / "dangling");
  const fs::path topLink = temporary.path() / "device-link";
  fs::create_directory_symlink(outside, topLink);

  for (const fs::path& removed : {top, topLink}) {
    SCOPED_TRACE(removed);
    EXPECT_EQ(device_tool::removeFolderTree(removed.c_str()), 0);
    EXPECT_FALSE(fs::exists(fs::symlink_status(removed)));
  }
  EXPECT_TRUE(fs::exists(outside / "kept"));
  EXPECT_TRUE(fs::exists(outside / "folder" / "kept"));
}

// The text of the file at `path`, "" when there is none.
std::string contentsOf(const fs::path& path) {
  std::ostringstream text;
  text << std::ifstream(path).rdbuf();
  return text.str();
}

TEST(FolderRemoval, AFileSystemMountedOnOrInTheFolderIsLeftAsItWas) {
  // A person's folder bound on the device folder, or on a folder in it, in a mount namespace of
  // the child's own (and a user namespace, where it is not root): nothing in it is removed.
  constexpr int kNoNamespace = 99;
  const struct {
    const char* name;
    fs::path mountedOn;  // under the device folder
  } cases[] = {
      {"on the folder", ""}, {"on a folder in it", "sub"}, {"on a folder deeper in it", "sub/deeper"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test_support::TempFolder temporary{"velumo-removal"};
    const fs::path host = temporary.path() / "host";
    makeKeptFolder(host);
    const fs::path top = temporary.path() / "device";
    fs::create_directories(top / "sub" / "deeper");
    std::ofstream(top / "file") << "x";
    std::ofstream(top / "sub" / "file") << "x";
    const fs::path errors = temporary.path() / "errors";
    const int status = inChildProcess(64, [&] {
      if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 && ::unshare(CLONE_NEWNS) != 0) return kNoNamespace;
      if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
          ::mount(host.c_str(), (top / c.mountedOn).c_str(), nullptr, MS_BIND, nullptr) != 0)
        return kNoNamespace;
      const int output = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
      if (output < 0 || ::dup2(output, STDERR_FILENO) < 0) return 126;
      return device_tool::removeDeviceFolder(top.c_str());
    });
    ASSERT_TRUE(WIFEXITED(status)) << "killed by " << strsignal(WTERMSIG(status));
    if (WEXITSTATUS(status) == kNoNamespace)
      GTEST_SKIP() << "no mount namespace can be made here (unshare or mount refused)";
    EXPECT_NE(WEXITSTATUS(status), 0);
    EXPECT_EQ(contentsOf(errors), "velumo-device: cannot remove " + top.string() +
                                      ": another file system is mounted on it or in it\n");
    EXPECT_EQ(contentsOf(host / "kept"), "kept");
    EXPECT_EQ(contentsOf(host / "folder" / "kept"), "kept");
    // A folder mounted on is not emptied; one with a mount in it is emptied of all else.
    EXPECT_EQ(fs::exists(top / "file"), c.mountedOn.empty());
  }
}

TEST(FolderGuardian, AFolderItCannotRemoveIsNamedAndFailsARunThatWentWell) {
  test_support::TempFolder temporary{"velumo-guardian"};
  test_support::TempFolder errorsFolder{"velumo-guardian-errors"};
  const fs::path errors = errorsFolder.path() / "errors";
  const struct {
    int runStatus;
    int status;
  } cases[] = {{0, 1}, {3, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.runStatus);
    // One descriptor of its own: the folder opens, the folder in it cannot.
    const int status = inChildProcess(4, [&] {
      const int output = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
      if (output < 0 || ::dup2(output, STDERR_FILENO) < 0) return 126;
      ::close(output);
      ::setenv("TMPDIR", temporary.path().c_str(), 1);
      if (device_tool::guardFolderWhileRunning()) {  // the run
        fs::path folder;
        if (!device_tool::makeGuardedFolder(folder).empty()) ::_exit(125);
        // Made with plain calls: at this limit a sanitizer cannot check a stream's type (its check
        // needs a descriptor of its own) and reports a fault that is not there.
        fs::create_directories(folder / "folder");
        const int file = ::open((folder / "folder" / "file").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (file < 0 || ::write(file, "x", 1) != 1 || ::close(file) != 0) ::_exit(124);
        ::_exit(c.runStatus);
      }
      return 127;
    });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), c.status);
    const fs::path folder = fs::directory_iterator(temporary.path())->path();
    std::ostringstream told;
    told << std::ifstream(errors).rdbuf();
    EXPECT_EQ(told.str(), "velumo-device: cannot remove " + folder.string() + ": Too many open files\n");
    EXPECT_TRUE(fs::exists(folder / "folder" / "file"));
    fs::remove_all(folder);
  }
}

}  // namespace
