#pragma once
// Instructions per iteration of each benchmark's timing loop, counted by running the program once
// more under valgrind's callgrind with a fixed iteration count per benchmark.
#include <map>
#include <string>
#include <vector>

namespace bench {

// The flag the program is re-run with under callgrind.
inline constexpr const char* kCallgrindChildFlag = "--callgrind-child";

// In that run: the collection of the timing loop of the benchmark `key`.
void StartCounting();
void StopCounting(const std::string& key, long long iterations);

struct InstructionCounts {
  std::map<std::string, double> perIteration;  // by benchmark key ("Name/args")
  std::string error;                           // why there are none, if there are none
};

// Re-runs this program (`args` are its Google Benchmark flags) under callgrind and reads the counts.
InstructionCounts CountUnderCallgrind(const std::vector<std::string>& args);

}  // namespace bench
