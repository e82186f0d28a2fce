/*
 * Runs the current program a second time under callgrind and turns the dumps it leaves into
 * instructions per iteration. In the child, StartCounting and StopCounting bracket a timing loop,
 * and the dump's label carries the benchmark's key and iteration count. The parent waits for the
 * child in CountUnderCallgrind, then parses labels and totals out of a temporary directory. The
 * label text links the two processes, so its writer and ReadDumps must agree on the prefix and on
 * the order of key and count.
 */
#include "instruction_count.h"

#include <spawn.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <valgrind/callgrind.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

extern char** environ;

namespace bench {

namespace {
constexpr const char* kLabel = "bench ";
}  // namespace

void StartCounting() {
  // The child starts with collection off, so this toggle turns it on and the one in StopCounting
  // turns it off; calls must stay strictly paired.
  CALLGRIND_ZERO_STATS;
  CALLGRIND_TOGGLE_COLLECT;
}

void StopCounting(const std::string& key, long long iterations) {
  // Stops collecting first, so building the label is not counted.
  CALLGRIND_TOGGLE_COLLECT;
  // Each dump is one file, named by the label: "bench <key> <iterations>".
  const std::string label = kLabel + key + " " + std::to_string(iterations);
  CALLGRIND_DUMP_STATS_AT(label.c_str());
}

namespace {

// Reads the dumps' labels and instruction totals.
void ReadDumps(const std::filesystem::path& dir, InstructionCounts& counts) {
  const std::string trigger = std::string("desc: Trigger: Client Request: ") + kLabel;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::ifstream in(entry.path());
    std::string line, key;
    long long iterations = 0;
    for (; std::getline(in, line);) {
      // A dump with another trigger leaves the key empty, and its totals are skipped.
      if (line.rfind(trigger, 0) == 0) {
        std::istringstream label(line.substr(trigger.size()));
        // Extraction stops at whitespace, so a key must contain none.
        label >> key >> iterations;
      } else if (line.rfind("totals: ", 0) == 0 && !key.empty() && iterations > 0) {
        // Skips the 8 characters of "totals: "; a total of 5000 over 20 iterations stores 250.
        counts.perIteration[key] = std::strtod(line.c_str() + 8, nullptr) / double(iterations);
      }
    }
  }
}

}  // namespace

InstructionCounts CountUnderCallgrind(const std::vector<std::string>& args) {
  InstructionCounts counts;
  char dirTemplate[] = "/tmp/bench-callgrind-XXXXXX";
  if (!mkdtemp(dirTemplate)) {
    counts.error = std::string("cannot make a directory for callgrind's output: ") + std::strerror(errno);
    return counts;
  }
  const std::filesystem::path dir = dirTemplate;
  std::error_code ec;
  const std::string self = std::filesystem::read_symlink("/proc/self/exe", ec).string();
  std::vector<std::string> argv = {"valgrind", "--tool=callgrind", "-q", "--collect-atstart=no",
                                   "--callgrind-out-file=" + (dir / "callgrind.out").string(), self,
                                   kCallgrindChildFlag};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> cargv;
  // These pointers refer into argv's strings, so argv must not change until the spawn.
  for (auto& a : argv) cargv.push_back(a.data());
  cargv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, "valgrind", &actions, nullptr, cargv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawnp returns the error number itself, hence strerror on the result and not on errno.
  if (spawned != 0) {
    counts.error = spawned == ENOENT ? "valgrind is not installed (scripts/install-deps installs it)"
                                     : std::string("cannot run valgrind: ") + std::strerror(spawned);
  } else {
    int status = 0;
    pid_t waited = 0;
    while ((waited = waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
    }
    if (waited < 0)
      counts.error = std::string("cannot wait for the run under callgrind: ") + std::strerror(errno);
    else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
      counts.error = "the run under callgrind failed (status " + std::to_string(status) + ")";
    else
      ReadDumps(dir, counts);
  }
  std::filesystem::remove_all(dir, ec);
  return counts;
}

}  // namespace bench
