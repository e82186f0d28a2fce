/*
 * Counts scene components by asking the engine for the objects of one type and caching the size of
 * the result as a 32-bit integer. No count is carried over to the next calculation.
 */
#include "sdk/core/performance/metrics/scene_metrics.h"

#include <algorithm>
#include <limits>

#include "engine/core/find.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace korval {

// Every game object has exactly one transform, so counting transforms counts objects.
void ActiveGameObjectsCountMetric::Calculate() {
  _activeObjectCount = int(engine::FindObjectsOfType<engine::Transform>(false).size());
  UpdateCache(int32_t(_activeObjectCount));
}

void SceneObjectCountMetric::Calculate() {
  // True takes in inactive objects, which the other counts leave out.
  _objectCount = int(engine::FindObjectsOfType<engine::Transform>(true).size());
  UpdateCache(int32_t(_objectCount));
}

void RigidbodyCountMetric::Calculate() {
  _rigidbodyCount = int(engine::FindObjectsOfType<engine::Rigidbody>(false).size());
  UpdateCache(int32_t(_rigidbodyCount));
}

void VerticesCountMetric::Calculate() {
  // Summed in 64 bits. A shared mesh counts once per filter: two filters on a 500-vertex mesh add
  // 1000.
  int64_t count = 0;
  for (const engine::MeshFilter* filter : engine::FindObjectsOfType<engine::MeshFilter>(false))
    if (const engine::Mesh* mesh = filter->sharedMesh()) count += int64_t(mesh->vertices.size());
  // Capped because the cached value is 32-bit: a sum of 3,000,000,000 is stored as 2,147,483,647
  // instead of wrapping.
  _verticesCount = int(std::min<int64_t>(count, std::numeric_limits<int32_t>::max()));
  UpdateCache(int32_t(_verticesCount));
}

}  // namespace korval
