#pragma once
// Shared by the navigation tests: floors and obstacles as triangles, and a fixture.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/math/vector3.h"
#include "engine/navigation/nav_mesh.h"
#include "support/engine_test.h"

namespace navtest {

struct Triangles {
  std::vector<engine::Vector3> vertices;
  std::vector<int> indices;
};

// A flat square floor of side `size` centred on `center`, facing up.
inline Triangles Floor(const engine::Vector3& center, float size) {
  const float h = size / 2;
  Triangles t;
  t.vertices = {center + engine::Vector3(-h, 0, -h), center + engine::Vector3(-h, 0, h),
                center + engine::Vector3(h, 0, h), center + engine::Vector3(h, 0, -h)};
  t.indices = {0, 1, 2, 0, 2, 3};
  return t;
}

inline engine::NavMeshDataHandle Build(const Triangles& t, engine::NavMeshBuildSettings settings = {}) {
  return engine::NavMesh::BuildData(settings, t.vertices, t.indices);
}

class NavTest : public testsupport::EngineTest {};

}  // namespace navtest
