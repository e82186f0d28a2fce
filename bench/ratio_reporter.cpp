/*
 * Runs the declared pairs twice, in this process for time and allocations and in a second run
 * under callgrind for instructions, then joins the results into rows that are printed and, on
 * request, appended to a table. The results meet on one string, the side's name with its
 * arguments: RegisterSide sets it before a side runs, Loop files its records under it, Collector
 * rebuilds it from the reported run and Rows looks it up. The declared pairs, loopRuns and
 * countingInstructions are shared by the whole process, so pairs must be declared before Main
 * registers them, and Main must settle countingInstructions first.
 */
#include "ratio_reporter.h"

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>

#include "allocation_count.h"
#include "instruction_count.h"

namespace bench {

namespace {

constexpr const char* kAllocsCounter = "allocs/iter";
constexpr int kRepetitions = 10;

// Built on first use, because BENCH_PAIR declares pairs from static initialisers, which may run
// before a namespace-scope container here would have been constructed.
std::deque<Pair>& Declared() {
  static std::deque<Pair> pairs;  // a deque: the pointers handed out stay valid
  return pairs;
}

bool countingInstructions = false;
thread_local std::string currentKey;  // the benchmark running now, as "Name/args"

// Every timing loop in the order they ran (Google Benchmark's trial runs included), so that each
// reported repetition can be placed in time.
struct LoopRun {
  std::string key;
  int64_t iterations;
  // Equals the entry's own index in loopRuns, which lets PlaceInTime take a returned value as the
  // point to resume from.
  long long sequence;
};
std::vector<LoopRun> loopRuns;

// Key("EngineStep", {1000}) gives "EngineStep/1000", and no arguments give the bare name.
// Collector::ReportRuns must build the same string, or its figures are not found in Rows.
std::string Key(const std::string& name, const std::vector<int64_t>& args) {
  std::string key = name;
  for (int64_t a : args) key.append("/").append(std::to_string(a));
  return key;
}

// Sides timed by the wall clock (Pair::UseRealTime).
std::set<std::string> realTimeNames;

// Registers one side under its own name. The arity comes from the first argument list, so every
// list of a pair must have the same length.
void RegisterSide(const Pair& pair, const std::string& name, Function fn) {
  const size_t arity = pair.args.empty() ? 0 : pair.args.front().size();
  // The captures are copies, because the lambda runs long after this function has returned.
  auto* b = benchmark::RegisterBenchmark(name.c_str(), [name, fn, arity](benchmark::State& state) {
    std::vector<int64_t> args;
    for (size_t i = 0; i < arity; ++i) args.push_back(state.range(i));
    // Must be set before fn runs: Loop::Stop files the loop under this key.
    currentKey = Key(name, args);
    fn(state);
  });
  for (const auto& args : pair.args) b->Args(args);
  b->Unit(pair.unit);
  if (pair.realTime) {
    b->UseRealTime();
    realTimeNames.insert(name);
  }
  // A fixed count also does away with the trial runs, so callgrind sees one loop per instance.
  if (countingInstructions) b->Iterations(pair.countedIterations);
}

// What the repetitions of one benchmark measured.
struct Measured {
  std::vector<double> seconds;       // CPU time per iteration, by repetition
  std::vector<long long> sequence;   // when each repetition ran, as an index into loopRuns
  double allocations = -1;           // per iteration; -1 when not counted
};

// The repetition's place in loopRuns: the first loop after the previous repetition's with its key
// and iteration count (the trial runs before it had fewer iterations).
long long PlaceInTime(const std::string& key, int64_t iterations, long long after) {
  // With after at -1 the search starts at entry 0. If one key's loops ran 1, 10, 1000 and 1000
  // iterations as entries 0 to 3, repetition 0 is placed at 2 and repetition 1, searching from 3,
  // at 3.
  for (size_t i = size_t(after + 1); i < loopRuns.size(); ++i)
    if (loopRuns[i].key == key && loopRuns[i].iterations == iterations) return loopRuns[i].sequence;
  return -1;
}

// The ratio of each measured repetition to the baseline repetition that ran nearest to it in time
// (each used once): the two then saw about the same machine load.
std::vector<double> Ratios(const Measured& m, const Measured& b) {
  // Greedy matching: all combinations are sorted by distance, and each is taken if both its
  // repetitions are still free. With measured loops at 3 and 8 and baseline loops at 7 and 20, the
  // pair 8 and 7 (distance 1) goes first, which leaves 3 with 20. The shorter side limits how many
  // ratios come out.
  struct Candidate {
    long long distance;
    size_t i, j;
  };
  std::vector<Candidate> candidates;
  // A repetition without a place in time pairs by index: equal indices count as distance 0, others
  // as 1LL << 40, behind any real distance. Zero times are skipped, which drops slots that were
  // never filled and keeps the division below away from zero.
  for (size_t i = 0; i < m.seconds.size(); ++i)
    for (size_t j = 0; j < b.seconds.size(); ++j)
      if (m.seconds[i] > 0 && b.seconds[j] > 0)
        candidates.push_back({m.sequence[i] < 0 || b.sequence[j] < 0 ? (i == j ? 0 : 1LL << 40)
                                                                     : std::llabs(m.sequence[i] - b.sequence[j]),
                              i, j});
  // Stable, so equal distances keep the order of i, then j, and the same input always gives the
  // same pairs.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& x, const Candidate& y) { return x.distance < y.distance; });
  std::vector<bool> usedM(m.seconds.size()), usedB(b.seconds.size());
  std::vector<double> ratios;
  for (const Candidate& c : candidates) {
    if (usedM[c.i] || usedB[c.j]) continue;
    usedM[c.i] = usedB[c.j] = true;
    ratios.push_back(m.seconds[c.i] / b.seconds[c.j]);
  }
  return ratios;
}

// Prints the aggregates (or the runs, when there is one repetition) and keeps every run's figures.
class Collector : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    std::vector<Run> shown;
    for (const auto& r : runs) {
      if (r.run_type == Run::RT_Aggregate || r.repetitions <= 1) shown.push_back(r);
      if (r.run_type != Run::RT_Iteration || r.error_occurred) continue;
      // Built from the name and arguments alone, since the full benchmark name also carries
      // suffixes such as "/real_time" that Key does not add.
      const std::string key = r.run_name.function_name + (r.run_name.args.empty() ? "" : "/" + r.run_name.args);
      Measured& m = measured[key];
      const size_t rep = size_t(std::max<int64_t>(0, r.repetition_index));
      // A repetition that failed leaves its slot at 0 seconds and place -1, and Ratios passes over
      // it.
      if (m.seconds.size() <= rep) {
        m.seconds.resize(rep + 1, 0);
        m.sequence.resize(rep + 1, -1);
      }
      const bool wall = realTimeNames.count(r.run_name.function_name) > 0;
      // The accumulated times cover the whole loop, hence the division by its iterations.
      m.seconds[rep] = (wall ? r.real_accumulated_time : r.cpu_accumulated_time) / double(r.iterations);
      // Starts from the previous repetition's place, so repetitions have to be filed in ascending
      // order; otherwise two could land on the same loop.
      m.sequence[rep] = PlaceInTime(key, r.iterations, rep > 0 ? m.sequence[rep - 1] : -1);
      // The highest of the repetitions: an allocation in any of them is one too many.
      if (auto c = r.counters.find(kAllocsCounter); c != r.counters.end())
        m.allocations = std::max(m.allocations, c->second.value);
    }
    if (!shown.empty()) ConsoleReporter::ReportRuns(shown);
  }
  std::map<std::string, Measured> measured;
};

// Reports nothing: the run under callgrind only dumps counts.
class Silent : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>&) override {}
};

// A "-" that survives to the output means the figure was not available for this row.
struct Row {
  std::string name, median = "-", spread = "-", instructionRatio = "-", allocations = "-", target = "-",
                    verdict = "-", measuredInstructions = "-", baselineInstructions = "-";
  std::string uncounted;  // why the instruction columns are left out, or empty
};

std::string Format(const char* format, double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

// Null stands for a side that was not measured, such as a baseline removed by a filter.
std::string Allocations(const Measured* m) {
  return m && m->allocations >= 0 ? Format("%.3g", m->allocations) : "-";
}

std::optional<double> Instructions(const InstructionCounts& counts, const std::string& key) {
  auto it = counts.perIteration.find(key);
  if (it == counts.perIteration.end()) return std::nullopt;
  return it->second;
}

std::vector<Row> Rows(const std::map<std::string, Measured>& measured, const InstructionCounts& counts) {
  std::vector<Row> rows;
  auto find = [&](const std::string& key) -> const Measured* {
    auto it = measured.find(key);
    return it == measured.end() ? nullptr : &it->second;
  };
  for (const Pair& pair : Declared()) {
    std::vector<std::vector<int64_t>> instances = pair.args;
    // A pair without arguments still ran once, so it gets one empty list, for which Key returns
    // the bare name.
    if (instances.empty()) instances.emplace_back();
    for (const auto& args : instances) {
      const std::string key = Key(pair.measuredName, args);
      const Measured* m = find(key);
      if (!m) continue;  // filtered out, or failed
      Row row;
      row.name = key;
      row.uncounted = pair.uncounted;
      if (!row.uncounted.empty()) row.instructionRatio = "not counted";
      const auto mi = row.uncounted.empty() ? Instructions(counts, key) : std::nullopt;
      if (mi) row.measuredInstructions = Format("%.0f", *mi);
      // A single benchmark has nothing to be compared with: ratio, target and verdict stay "-".
      if (pair.baselineName.empty()) {
        row.allocations = Allocations(m);
        rows.push_back(row);
        continue;
      }
      const std::string baseKey = Key(pair.baselineName, args);
      const Measured* b = find(baseKey);
      row.allocations = Allocations(m) + " / " + Allocations(b);
      row.target = Format("%.2fx", pair.target);
      std::optional<bool> timeMet, instructionsMet;
      if (b) {
        std::vector<double> ratios = Ratios(*m, *b);
        if (!ratios.empty()) {
          std::sort(ratios.begin(), ratios.end());
          const size_t n = ratios.size();
          // An even count averages the middle two: ten ratios use the sorted elements 4 and 5,
          // while five use element 2.
          const double median = n % 2 ? ratios[n / 2] : (ratios[n / 2 - 1] + ratios[n / 2]) / 2;
          row.median = Format("%.3fx", median);
          row.spread = Format("%.3f", ratios.front()) + "-" + Format("%.3fx", ratios.back());
          // Compares the unrounded median, so 1.1004 prints as 1.100x and still misses a target of
          // 1.10x.
          timeMet = median <= pair.target;
        }
      }
      const auto bi = row.uncounted.empty() ? Instructions(counts, baseKey) : std::nullopt;
      if (bi) row.baselineInstructions = Format("%.0f", *bi);
      if (mi && bi && *bi > 0) {
        row.instructionRatio = Format("%.3fx", *mi / *bi);
        instructionsMet = *mi / *bi <= pair.target;
      }
      // Time decides whether there is a verdict at all: without a time ratio it stays "-", even if
      // the instruction ratio is known.
      if (timeMet && instructionsMet)
        row.verdict = *timeMet && *instructionsMet ? "met by both"
                      : *timeMet                   ? "met by time only"
                      : *instructionsMet           ? "met by instructions only"
                                                   : "missed by both";
      else if (timeMet)
        row.verdict = *timeMet ? "met by time" : "missed by time";
      rows.push_back(row);
    }
  }
  return rows;
}

void PrintBlock(const std::vector<Row>& rows, const InstructionCounts& counts, bool withInstructions) {
  std::printf("\nRatios against the baseline measured in the same run (CPU time, or wall time for work on other threads: median of the interleaved "
              "repetitions and their spread; instructions per iteration under callgrind):\n");
  // Starts at 4, the length of the heading "pair".
  size_t width = 4;
  for (const Row& r : rows) width = std::max(width, r.name.size());
  const int w = int(width);
  std::printf("  %-*s %9s %15s %9s %15s %7s", w, "pair", "median", "spread", "instr", "allocs/iter", "target");
  if (withInstructions) std::printf(" %12s %12s", "instr/iter", "baseline");
  std::printf("  verdict\n");
  for (const Row& r : rows) {
    std::printf("  %-*s %9s %15s %9s %15s %7s", w, r.name.c_str(), r.median.c_str(), r.spread.c_str(),
                r.instructionRatio.c_str(), r.allocations.c_str(), r.target.c_str());
    if (withInstructions) std::printf(" %12s %12s", r.measuredInstructions.c_str(), r.baselineInstructions.c_str());
    std::printf("  %s\n", r.verdict.c_str());
  }
  for (const Row& r : rows)
    if (!r.uncounted.empty()) std::printf("  %s: no instruction counts, %s\n", r.name.c_str(), r.uncounted.c_str());
  if (!counts.error.empty()) std::printf("  no instruction counts: %s\n", counts.error.c_str());
}

// Writes rows only, without a heading, and adds to what the file already holds. A row has eight
// columns, or ten with instructions, so runs sharing a file need the same setting.
bool AppendTable(const std::string& file, const std::string& program, const std::vector<Row>& rows,
                 bool withInstructions) {
  std::ofstream out(file, std::ios::app);
  for (const Row& r : rows) {
    out << "| " << program << " | " << r.name << " | " << r.median << " | " << r.spread << " | "
        << r.instructionRatio << " | " << r.allocations << " | " << r.target << " | ";
    if (withInstructions) out << r.measuredInstructions << " | " << r.baselineInstructions << " | ";
    out << r.verdict << " |\n";
  }
  // Pushes buffered rows out first, so that a failed write shows in the check below, as a failed
  // open does.
  out.flush();
  if (!out) std::fprintf(stderr, "%s: cannot write the table to %s\n", program.c_str(), file.c_str());
  return bool(out);
}

}  // namespace

Pair::Pair(std::string measuredName, Function measured, std::string baselineName, Function baseline, double target)
    : measuredName(std::move(measuredName)),
      measured(measured),
      baselineName(std::move(baselineName)),
      baseline(baseline),
      target(target) {}

Pair* Pair::Arg(int64_t value) { return Args({value}); }
Pair* Pair::Args(std::vector<int64_t> values) {
  args.push_back(std::move(values));
  return this;
}
Pair* Pair::Unit(benchmark::TimeUnit u) {
  unit = u;
  return this;
}
Pair* Pair::UseRealTime() {
  realTime = true;
  return this;
}
// The reason doubles as the switch: an empty string leaves the instruction columns in.
Pair* Pair::WithoutInstructions(std::string reason) {
  uncounted = std::move(reason);
  return this;
}
Pair* Pair::CountedIterations(int64_t iterations) {
  countedIterations = iterations;
  return this;
}

Pair* Declare(const char* measuredName, Function measured, const char* baselineName, Function baseline, double target) {
  return &Declared().emplace_back(measuredName, measured, baselineName, baseline, target);
}

// Called from Loop::end(), after the timer has started. Counting begins last, which keeps the
// allocation snapshot out of the instruction count.
void Loop::Start() {
  allocationsAtStart_ = Allocations();
  if (countingInstructions) StartCounting();
}

// Called when the iterator comparison finds the loop finished, so a side that leaves its loop by
// break records nothing.
void Loop::Stop() {
  if (countingInstructions) StopCounting(currentKey, state_.iterations());
  // The right side of an assignment is evaluated first, so the counter entry inserted here is not
  // counted as an allocation. The division by iterations comes from kAvgIterations: 500
  // allocations in 1000 iterations report 0.5.
  state_.counters[kAllocsCounter] =
      benchmark::Counter(double(Allocations() - allocationsAtStart_), benchmark::Counter::kAvgIterations);
  loopRuns.push_back({currentKey, state_.iterations(), (long long)loopRuns.size()});
}

// Returns 1 for an unrecognised flag or a table that could not be written. Missed targets and
// failed instruction counts are only printed and leave the result at 0.
int Main(int argc, char** argv) {
  const std::string program = std::filesystem::path(argv[0]).filename().string();
  bool withInstructions = false;
  std::string table;
  std::vector<std::string> passed;  // Google Benchmark's flags, passed on to the run under callgrind
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--instructions")
      withInstructions = true;
    else if (a.rfind("--table=", 0) == 0)
      table = a.substr(8);
    else if (a == kCallgrindChildFlag)
      countingInstructions = true;
    else
      passed.push_back(a);
  }
  // Later flags win: the defaults go first, what the run under callgrind needs goes last.
  std::vector<std::string> flags = {argv[0]};
  if (!countingInstructions)
    flags.insert(flags.end(), {"--benchmark_repetitions=" + std::to_string(kRepetitions),
                               "--benchmark_enable_random_interleaving=true", "--benchmark_min_time=0.25"});
  flags.insert(flags.end(), passed.begin(), passed.end());
  if (countingInstructions)
    flags.insert(flags.end(), {"--benchmark_repetitions=1", "--benchmark_enable_random_interleaving=false"});
  // These point into the strings of flags, which must not be changed or resized from here on.
  std::vector<char*> cflags;
  for (auto& f : flags) cflags.push_back(f.data());
  int n = int(cflags.size());
  benchmark::Initialize(&n, cflags.data());
  if (benchmark::ReportUnrecognizedArguments(n, cflags.data())) return 1;

  for (const Pair& pair : Declared()) {
    RegisterSide(pair, pair.measuredName, pair.measured);
    if (!pair.baselineName.empty()) RegisterSide(pair, pair.baselineName, pair.baseline);
  }
  // The run under callgrind has to end here; going on would make it start a callgrind run of its
  // own.
  if (countingInstructions) {
    Silent silent;
    benchmark::RunSpecifiedBenchmarks(&silent);
    benchmark::Shutdown();
    return 0;
  }
  Collector collector;
  benchmark::RunSpecifiedBenchmarks(&collector);
  benchmark::Shutdown();
  std::fprintf(stderr, "%s: counting instructions under callgrind...\n", program.c_str());
  // Gets the user's flags but not the defaults added above, so a filter selects the same
  // benchmarks in both runs.
  const InstructionCounts counts = CountUnderCallgrind(passed);
  const std::vector<Row> rows = Rows(collector.measured, counts);
  PrintBlock(rows, counts, withInstructions);
  if (!table.empty() && !AppendTable(table, program, rows, withInstructions)) return 1;
  return 0;
}

}  // namespace bench
