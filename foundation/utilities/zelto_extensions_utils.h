#pragma once
// Helpers of the collection extensions.
#include "engine/core/transform.h"
#include "engine/math/vector3.h"

namespace zelto {

struct ZeltoExtensionsUtils {
  // Orders components by the squared distance of their world position from `originPosition`,
  // nearest first. A null entry counts as farthest.
  template <class T>
  struct DistanceComparer {
    engine::Vector3 originPosition;

    // Negative when x is nearer than y, 0 at equal distance, positive when farther.
    [[nodiscard]] int Compare(const T* x, const T* y) const {
      const float dx = SqrDistance(x), dy = SqrDistance(y);
      return dx < dy ? -1 : (dx > dy ? 1 : 0);
    }
    // The strict ordering std::sort expects.
    bool operator()(const T* x, const T* y) const { return SqrDistance(x) < SqrDistance(y); }

   private:
    [[nodiscard]] float SqrDistance(const T* c) const {
      if (!c) return engine::Mathf::Infinity;
      return (c->transform()->position() - originPosition).SqrMagnitude();
    }
  };
};

}  // namespace zelto
