#pragma once
// Named sample markers. While profiling is off (the default) a marker costs one branch; while it is
// on, each Begin/End pair adds its wall time to the marker's totals.
//
//   static ProfilerMarker marker("EnemyUpdateSystem.SystemUpdate");
//   { auto scope = marker.Auto(); ...work... }
#include <cstdint>
#include <string>

namespace engine {

class Profiler {
 public:
  [[nodiscard]] static bool enabled() { return enabled_; }
  static void SetEnabled(bool enabled);

 private:
  static inline bool enabled_ = false;
};

class ProfilerMarker {
 public:
  explicit ProfilerMarker(std::string name) : name_(std::move(name)) {}
  ProfilerMarker(const ProfilerMarker&) = delete;
  ProfilerMarker& operator=(const ProfilerMarker&) = delete;

  // Nested Begin calls on one marker time the outermost pair only.
  void Begin() {
    if (Profiler::enabled() && depth_++ == 0) startNs_ = NowNs();
  }
  void End() {
    if (depth_ == 0) return;  // profiling was switched on inside the pair
    if (--depth_ == 0) {
      totalNs_ += NowNs() - startNs_;
      ++sampleCount_;
    }
  }

  // Begin now, End when the scope closes.
  class AutoScope {
   public:
    explicit AutoScope(ProfilerMarker& marker) : marker_(&marker) { marker.Begin(); }
    AutoScope(const AutoScope&) = delete;
    AutoScope& operator=(const AutoScope&) = delete;
    ~AutoScope() { marker_->End(); }

   private:
    ProfilerMarker* marker_;
  };
  [[nodiscard]] AutoScope Auto() { return AutoScope(*this); }

  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] uint64_t sampleCount() const { return sampleCount_; }
  [[nodiscard]] double totalSeconds() const { return double(totalNs_) * 1e-9; }
  void ResetTotals() { sampleCount_ = 0; totalNs_ = 0; }

 private:
  static int64_t NowNs();

  std::string name_;
  int64_t startNs_ = 0;
  int64_t totalNs_ = 0;
  uint64_t sampleCount_ = 0;
  int depth_ = 0;
};

}  // namespace engine
