/*
 * Formats a vector in a 160-byte stack buffer; snprintf cuts longer text instead of overrunning
 * it.
 */
#include "engine/math/vector_text.h"

#include <cstdio>

namespace engine {

std::string ToFixedString(const Vector3& v, int decimals) {
  char text[160];
  std::snprintf(text, sizeof text, "(%.*f, %.*f, %.*f)", decimals, double(v.x), decimals, double(v.y), decimals,
                double(v.z));
  return text;
}

}  // namespace engine
