#pragma once
// Internal to engine/math: the free operators shared by Vector2, Vector3 and Vector4.
//
// Each vector type derives from its GLM vector. GLM's own operators would accept
// our types too (through the base class) but return the GLM type, so these
// overloads, which match exactly, make arithmetic on our types stay in our types.
// The mixed (ours, GLM) overloads keep `Vector3 + glm::vec3` unambiguous.
// == and != are approximate: squared distance below 1e-10 (the engine convention).

#include <glm/geometric.hpp>

#define ENGINE_MATH_VECTOR_BINARY_OPERATOR(V, B, OP)                                              \
  inline V operator OP(const V& a, const V& b) {                                                  \
    return V(static_cast<const B&>(a) OP static_cast<const B&>(b));                               \
  }                                                                                               \
  inline V operator OP(const V& a, const B& b) { return V(static_cast<const B&>(a) OP b); }       \
  inline V operator OP(const B& a, const V& b) { return V(a OP static_cast<const B&>(b)); }

#define ENGINE_MATH_DEFINE_VECTOR_OPERATORS(V, B)                                                  \
  ENGINE_MATH_VECTOR_BINARY_OPERATOR(V, B, +)                                                      \
  ENGINE_MATH_VECTOR_BINARY_OPERATOR(V, B, -)                                                      \
  /* Component-wise, as in GLM (the reference engine spells this Scale). */                        \
  ENGINE_MATH_VECTOR_BINARY_OPERATOR(V, B, *)                                                      \
  ENGINE_MATH_VECTOR_BINARY_OPERATOR(V, B, /)                                                      \
  inline V operator*(const V& v, float s) { return V(static_cast<const B&>(v) * s); }             \
  inline V operator*(float s, const V& v) { return V(s * static_cast<const B&>(v)); }             \
  inline V operator/(const V& v, float s) { return V(static_cast<const B&>(v) / s); }             \
  inline V operator-(const V& v) { return V(-static_cast<const B&>(v)); }                         \
  inline V operator+(const V& v) { return v; }                                                    \
  inline bool ApproximatelyEqualVectors(const B& a, const B& b) {                                 \
    const B d = a - b;                                                                            \
    return glm::dot(d, d) < 9.99999944e-11f;                                                      \
  }                                                                                               \
  inline bool operator==(const V& a, const V& b) { return ApproximatelyEqualVectors(a, b); }      \
  inline bool operator==(const V& a, const B& b) { return ApproximatelyEqualVectors(a, b); }      \
  inline bool operator==(const B& a, const V& b) { return ApproximatelyEqualVectors(a, b); }      \
  inline bool operator!=(const V& a, const V& b) { return !ApproximatelyEqualVectors(a, b); }     \
  inline bool operator!=(const V& a, const B& b) { return !ApproximatelyEqualVectors(a, b); }     \
  inline bool operator!=(const B& a, const V& b) { return !ApproximatelyEqualVectors(a, b); }

// Compound assignment, declared inside the class (it hides GLM's, which return the GLM type).
#define ENGINE_MATH_DEFINE_VECTOR_COMPOUND_OPERATORS(V, B)                                         \
  V& operator+=(const B& o) { static_cast<B&>(*this) += o; return *this; }                        \
  V& operator-=(const B& o) { static_cast<B&>(*this) -= o; return *this; }                        \
  V& operator*=(const B& o) { static_cast<B&>(*this) *= o; return *this; }                        \
  V& operator/=(const B& o) { static_cast<B&>(*this) /= o; return *this; }                        \
  V& operator*=(float s) { static_cast<B&>(*this) *= s; return *this; }                           \
  V& operator/=(float s) { static_cast<B&>(*this) /= s; return *this; }
