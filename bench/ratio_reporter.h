#pragma once
// A console reporter that also prints, after the run, each benchmark's time as a ratio of its
// baseline: pairs are named "<Name>/..." and "<Name>Baseline/...".
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace bench {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& r : runs)
      if (r.run_type == Run::RT_Iteration && !r.error_occurred) times_[r.benchmark_name()] = r.GetAdjustedRealTime();
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\nRatios against the baseline measured in the same run:\n");
    for (const auto& [name, t] : times_) {
      auto slash = name.find('/');
      std::string head = name.substr(0, slash), tail = slash == std::string::npos ? "" : name.substr(slash);
      const std::string suffix = "Baseline";
      if (head.size() > suffix.size() && head.compare(head.size() - suffix.size(), suffix.size(), suffix) == 0) continue;
      auto base = times_.find(head + suffix + tail);
      if (base != times_.end() && base->second > 0)
        std::printf("  %-48s %6.2fx\n", name.c_str(), t / base->second);
    }
  }

 private:
  std::map<std::string, double> times_;
};

inline int RunWithRatios(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
