#pragma once
// Metrics that count objects across the loaded scenes (the kept scene included). They scan every
// object, so no tracker kind includes them; callers pass them to StartTracking themselves.
#include "sdk/core/performance/performance_metric_base.h"

namespace korval {

// Active scene objects.
class ActiveGameObjectsCountMetric final : public PerformanceMetricBase {
 public:
  ActiveGameObjectsCountMetric(bool periodic, bool frameBased, float interval)
      : PerformanceMetricBase(periodic, frameBased, interval) {}
  [[nodiscard]] std::string_view Key() const override { return "ActiveGameObjectsCount"; }

 protected:
  void Calculate() override;

 private:
  int _activeObjectCount = 0;
};

// Scene objects, inactive ones included.
class SceneObjectCountMetric final : public PerformanceMetricBase {
 public:
  SceneObjectCountMetric(bool periodic, bool frameBased, float interval)
      : PerformanceMetricBase(periodic, frameBased, interval) {}
  [[nodiscard]] std::string_view Key() const override { return "SceneObjectCount"; }

 protected:
  void Calculate() override;

 private:
  int _objectCount = 0;
};

// Active 3D rigid bodies.
class RigidbodyCountMetric final : public PerformanceMetricBase {
 public:
  RigidbodyCountMetric(bool periodic, bool frameBased, float interval)
      : PerformanceMetricBase(periodic, frameBased, interval) {}
  [[nodiscard]] std::string_view Key() const override { return "RigidbodyCount"; }

 protected:
  void Calculate() override;

 private:
  int _rigidbodyCount = 0;
};

// Vertices of the shared meshes of all active mesh filters, recounted each time; filters without
// a mesh are skipped. (The engine has no skinned meshes, so mesh filters are all there is.)
class VerticesCountMetric final : public PerformanceMetricBase {
 public:
  VerticesCountMetric(bool periodic, bool frameBased, float interval)
      : PerformanceMetricBase(periodic, frameBased, interval) {}
  [[nodiscard]] std::string_view Key() const override { return "VerticesCount"; }

 protected:
  void Calculate() override;

 private:
  int _verticesCount = 0;
};

}  // namespace korval
