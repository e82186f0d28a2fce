#pragma once
// Benchmark pairs and the report every benchmark program ends with.
//
// A pair is a measured side and its baseline: the same work done by hand, with the raw library or
// a plain loop. A program declares each pair once, with the target its ratio (measured / baseline)
// is held to and the arguments both sides run with, and ends with BENCH_MAIN():
//
//   void UpdatePhase(benchmark::State& state) {
//     World world(int(state.range(0)));                    // setup: neither timed nor counted
//     for (auto _ : bench::Loop(state)) world.Update();     // the measured work
//   }
//   void UpdatePhaseBaseline(benchmark::State& state) {
//     World world(int(state.range(0)));
//     for (auto _ : bench::Loop(state)) world.UpdateByHand();
//   }
//   BENCH_PAIR(UpdatePhase, UpdatePhaseBaseline, 1.2)->Arg(1000)->Arg(10000);
//   BENCH_SINGLE(SteadyFrame)->Arg(10000);   // no baseline: reported for its allocations
//   BENCH_MAIN();
//
// Rules for a side, so that the figures mean something:
// - its timing loop is `for (auto _ : bench::Loop(state))`: that loop is what is timed, what has
//   its heap allocations (operator new) counted and what callgrind counts the instructions of;
// - both sides do the same work in every iteration: bring a simulation to a steady state in the
//   setup, and keep it there (nothing that finishes, drifts or piles up while the loop runs).
//
// What a run does: every side runs in several repetitions (10 unless --benchmark_repetitions says
// otherwise) in random interleaved order; each repetition of the measured side is paired with the
// baseline's repetition that ran nearest to it in time, so that both saw about the same machine
// load, and their ratio is that of their CPU times per iteration. Then the program runs itself
// once more under valgrind's callgrind, each side for a fixed number of iterations
// (CountedIterations, 100 unless set), to count the loop's instructions per iteration. It ends
// with the block "Ratios against the baseline": per pair the median ratio, its spread (lowest and
// highest ratio of the repetitions), the instruction ratio, both sides' allocations per iteration,
// the target and whether each measure meets it.
//
// Flags besides Google Benchmark's own (which pass through, e.g. --benchmark_filter=Physics):
//   --instructions   also print each side's instructions per iteration
//   --table=FILE     append the block's rows to FILE as Markdown table rows (scripts/bench)
// Without valgrind installed the instruction columns read "-".
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

using Function = void (*)(benchmark::State&);

// One declared pair (or single benchmark); the setters apply to both sides and chain.
class Pair {
 public:
  Pair(std::string measuredName, Function measured, std::string baselineName, Function baseline, double target);

  Pair* Arg(int64_t value);
  Pair* Args(std::vector<int64_t> values);
  Pair* Unit(benchmark::TimeUnit unit);
  // Times both sides by the wall clock instead of the calling thread's CPU time: for work that
  // runs on other threads (a transfer on the network worker).
  Pair* UseRealTime();
  // Leaves the instruction columns out, saying why: callgrind counts the calling thread only, so
  // a count says nothing about work done on threads the pair does not own.
  Pair* WithoutInstructions(std::string reason);
  // Iterations of each side under callgrind; instruction counts need few.
  Pair* CountedIterations(int64_t iterations);

  std::string measuredName;
  Function measured;
  std::string baselineName;  // empty for a single benchmark
  Function baseline;
  double target;  // 0 for a single benchmark
  std::vector<std::vector<int64_t>> args;
  benchmark::TimeUnit unit = benchmark::kNanosecond;
  bool realTime = false;
  std::string uncounted;  // the reason the instruction columns are left out, or empty
  int64_t countedIterations = 100;
};

Pair* Declare(const char* measuredName, Function measured, const char* baselineName, Function baseline, double target);

// The timing loop of a side: `for (auto _ : bench::Loop(state))`.
class Loop {
 public:
  explicit Loop(benchmark::State& state) : state_(state) {}

  class Iterator {
   public:
    Iterator(benchmark::State::StateIterator it, Loop* loop) : it_(it), loop_(loop) {}
    auto operator*() const { return *it_; }
    Iterator& operator++() {
      ++it_;
      return *this;
    }
    bool operator!=(const Iterator& other) const {
      if (it_ != other.it_) return true;
      loop_->Stop();
      return false;
    }

   private:
    benchmark::State::StateIterator it_;
    Loop* loop_;
  };

  Iterator begin() { return Iterator(state_.begin(), this); }
  Iterator end() {
    Iterator e(state_.end(), this);  // starts the timer
    Start();
    return e;
  }

 private:
  void Start();
  void Stop();

  benchmark::State& state_;
  long long allocationsAtStart_ = 0;
};

int Main(int argc, char** argv);

}  // namespace bench

#define BENCH_CONCAT_(a, b) a##b
#define BENCH_CONCAT(a, b) BENCH_CONCAT_(a, b)
// BENCH_PAIR(Measured, Baseline, target): Measured is held to at most target times Baseline.
#define BENCH_PAIR(measured, baseline, target)                                   \
  [[maybe_unused]] static ::bench::Pair* BENCH_CONCAT(benchPair_, __LINE__) = \
      ::bench::Declare(#measured, measured, #baseline, baseline, target)
#define BENCH_SINGLE(measured)                                                    \
  [[maybe_unused]] static ::bench::Pair* BENCH_CONCAT(benchPair_, __LINE__) = \
      ::bench::Declare(#measured, measured, "", nullptr, 0)
#define BENCH_MAIN() \
  int main(int argc, char** argv) { return ::bench::Main(argc, argv); }
