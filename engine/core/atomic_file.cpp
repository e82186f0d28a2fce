/*
 * Wraps POSIX file calls so that a system failure comes back as a FileResult with a readable
 * reason. The atomic write goes through a temporary file beside the target, the plain write goes
 * straight to the target, and the read checks type and size on the open descriptor before taking
 * any bytes. Where a clean-up call comes before the report, errno is saved first, because that
 * call may change it.
 */
#include "engine/core/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cerrno>
#include <cstdint>
#include <system_error>

namespace engine {
namespace {

// Tells apart the temporary names of one process, across its threads too; the pid in the name does
// so between processes.
std::atomic<uint64_t> gTempCounter{0};

std::string ErrnoText(int err) { return std::generic_category().message(err); }

FileResult Fail(const std::string& what, const std::filesystem::path& path, int err) {
  return {false, what + " " + path.string() + ": " + ErrnoText(err)};
}

// Retries on EINTR; returns false with errno set on failure.
bool WriteAll(int fd, std::string_view bytes) {
  const char* data = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // write() may take fewer bytes than asked, so the next round goes on from where this one
    // stopped.
    data += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

// "16 MiB" for whole mebibytes, else the bytes.
std::string SizeText(size_t bytes) {
  constexpr size_t kMiB = 1024 * 1024;
  // Zero counts as whole and reads "0 MiB"; one and a half mebibytes read "1572864 bytes".
  return bytes % kMiB == 0 ? std::to_string(bytes / kMiB) + " MiB" : std::to_string(bytes) + " bytes";
}

FileResult TooLarge(const std::string& what, const std::filesystem::path& path, uintmax_t size, size_t maxBytes) {
  return {false, what + " " + path.string() + ": " + std::to_string(size) + " bytes, more than the " +
                     SizeText(maxBytes) + " it may hold"};
}

}  // namespace

FileResult WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes, size_t maxBytes) {
  // An empty path, or one ending in a slash, has no file name.
  if (path.filename().empty()) return {false, "cannot write " + path.string() + ": path names no file"};
  if (bytes.size() > maxBytes) return TooLarge("cannot write", path, bytes.size(), maxBytes);
  std::filesystem::path folder = path.parent_path();
  // A bare file name has an empty parent, which open() below could not take.
  if (folder.empty()) folder = ".";

  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    return {false, "cannot write " + path.string() + ": creating folder " + folder.string() + " failed: " +
                       ec.message()};
  }

  // A crash can leave a temporary file whose pid a later run reuses; such names are skipped.
  std::filesystem::path temp;
  int fd = -1;
  for (int attempt = 0; fd < 0; ++attempt) {
    temp = folder / (path.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                     std::to_string(gTempCounter.fetch_add(1)));
    // O_EXCL fails on a name that exists instead of opening that file, so two writers never share
    // a temporary.
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    // Only a taken name is worth another try, with the next counter value; the 101st such failure
    // is reported like any other error.
    if (fd < 0 && (errno != EEXIST || attempt == 100)) {
      return Fail("cannot write " + path.string() + ": creating temporary file", temp, errno);
    }
  }

  auto abandon = [&](const std::string& step) {
    int err = errno;
    if (fd >= 0) ::close(fd);
    ::unlink(temp.c_str());
    return Fail("cannot write " + path.string() + ": " + step, temp, err);
  };
  if (!WriteAll(fd, bytes)) return abandon("writing");
  // The data must reach the disk before the rename does, or a crash could leave the target's name
  // on an empty or partial file.
  if (::fsync(fd) != 0) return abandon("syncing");
  int closeResult = ::close(fd);
  // Tells abandon() that the descriptor is gone: closing the number again could hit a file opened
  // since by another thread.
  fd = -1;
  if (closeResult != 0) return abandon("closing");
  // rename() replaces an existing target in one step, but only within one filesystem, hence the
  // temporary in the same folder.
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    int err = errno;
    ::unlink(temp.c_str());
    return {false, "cannot write " + path.string() + ": renaming " + temp.string() + " over it failed: " +
                       ErrnoText(err)};
  }

  // Makes the rename itself durable. Filesystems that cannot sync folders say EINVAL; the data is in place.
  int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // From here on the new content is already in place. A failure still returns ok = false, and its
  // text begins with "wrote" to tell this case apart.
  if (dirFd < 0) return Fail("wrote " + path.string() + " but could not open its folder to sync it:", folder, errno);
  int syncResult = ::fsync(dirFd);
  int syncErr = errno;
  ::close(dirFd);
  if (syncResult != 0 && syncErr != EINVAL) {
    return Fail("wrote " + path.string() + " but syncing its folder failed:", folder, syncErr);
  }
  return {true, {}};
}

FileResult WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  // The target is emptied as it is opened, so a failure after this leaves it empty or partly
  // written.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return Fail("cannot write", path, errno);
  if (!WriteAll(fd, bytes)) {
    const int err = errno;
    ::close(fd);
    return Fail("cannot write", path, err);
  }
  // Some filesystems report a delayed write error only at close.
  if (::close(fd) != 0) return Fail("cannot write", path, errno);
  return {true, {}};
}

FileResult ReadFile(const std::filesystem::path& path, std::string& out, size_t maxBytes) {
  // Non-blocking, so that opening a FIFO put in a file's place returns at once; it is then refused.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    int err = errno;
    if (err == ENOENT || err == ENOTDIR) return {false, "cannot read " + path.string() + ": file does not exist"};
    return Fail("cannot read", path, err);
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    int err = errno;
    ::close(fd);
    return Fail("cannot read", path, err);
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    return {false, "cannot read " + path.string() + ": not a regular file"};
  }
  if (uintmax_t(info.st_size) > maxBytes) {
    ::close(fd);
    return TooLarge("cannot read", path, uintmax_t(info.st_size), maxBytes);
  }
  std::string data;
  char buffer[64 * 1024];
  // Reads until the end of the file instead of counting on st_size, since the file may grow or
  // shrink after the measurement.
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      int err = errno;
      ::close(fd);
      return Fail("cannot read", path, err);
    }
    if (n == 0) break;
    data.append(buffer, static_cast<size_t>(n));
    if (data.size() > maxBytes) {  // grown since it was measured
      ::close(fd);
      return TooLarge("cannot read", path, data.size(), maxBytes);
    }
  }
  ::close(fd);
  out = std::move(data);
  return {true, {}};
}

FileResult MoveAside(const std::filesystem::path& path, std::filesystem::path& aside) {
  const auto seconds =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  const std::string stem = std::string(kAsideMark) + std::to_string(seconds);
  aside = path;
  aside += stem;
  std::error_code ec;
  // An error from exists() counts as "not there" and ends the search; the rename below then
  // reports its own result.
  for (int n = 2; std::filesystem::exists(aside, ec); ++n) {
    // Starts again from `path`, since += would add to the name tried last.
    aside = path;
    aside += stem + "-" + std::to_string(n);
  }
  std::filesystem::rename(path, aside, ec);
  if (ec) return {false, "could not move " + path.string() + " aside (" + ec.message() + ")"};
  return {true, {}};
}

}  // namespace engine
