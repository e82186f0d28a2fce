#pragma once
// Fixed-decimal text of vectors: "(1.000, 2.500, -3.000)" with 3 decimals ("F3"), "(1, 3, -3)"
// with 0 ("F0"). Always a '.' separator.
#include <string>

#include "engine/math/vector3.h"

namespace engine {

std::string ToFixedString(const Vector3& v, int decimals);

}  // namespace engine
