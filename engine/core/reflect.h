#pragma once
// Serialised fields. A type lists its fields in one member:
//
//   void Reflect(Visitor& v) override { Super::Reflect(v); v.Field("speed", speed); v.Field("target", target); }
//
// One mechanism then loads content, clones hierarchies (Instantiate) and dumps objects.
// Leaves are any type with a LeafCodec (numbers, strings, maths types, enums); Ref<T> fields are
// references; std::vector<T> fields are arrays; a plain struct with a Reflect(Visitor&) member is a
// nested record.
#include <cstddef>
#include <cstdint>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/object.h"

namespace engine {

class Visitor;

// Thrown while reading a field; the loader adds the file, object and field to the message.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Converts one leaf type to and from JSON. Specialise for new leaf types.
template <class T, class = void>
struct LeafCodec;

struct LeafOps {
  const char* typeName;
  void (*write)(const void* value, nlohmann::json& out);
  void (*read)(const nlohmann::json& in, void* value);  // throws ContentError on a wrong JSON type
  // Whether every number in the value is finite; null for types that hold no floating-point number
  // and for fields that may hold infinity or NaN. Content files may not give such a field a
  // non-finite value (the codecs' "Infinity", "NaN", or a number too large for a float).
  bool (*finite)(const void* value);
  // Copying without JSON, for clones: the type's size and alignment, copy construction into raw
  // storage, assignment and destruction.
  size_t size;
  size_t align;
  void (*construct)(void* at, const void* from);
  void (*assign)(void* to, const void* from);
  void (*destroy)(void* value);
};

template <class T> concept HasFiniteCheck = requires(const T& t) { LeafCodec<T>::Finite(t); };

template <class T, bool kAllowNonFinite = false>
const LeafOps& LeafOpsFor() {
  static const LeafOps ops{
      LeafCodec<T>::kName,
      [](const void* v, nlohmann::json& out) { LeafCodec<T>::Write(*static_cast<const T*>(v), out); },
      [](const nlohmann::json& in, void* v) { LeafCodec<T>::Read(in, *static_cast<T*>(v)); },
      [] {
        bool (*check)(const void*) = nullptr;
        if constexpr (HasFiniteCheck<T> && !kAllowNonFinite)
          check = [](const void* v) { return LeafCodec<T>::Finite(*static_cast<const T*>(v)); };
        return check;
      }(),
      sizeof(T),
      alignof(T),
      [](void* at, const void* from) { new (at) T(*static_cast<const T*>(from)); },
      [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
      [](void* v) { static_cast<T*>(v)->~T(); }};
  return ops;
}

// What a reference field may point at.
struct RefKind {
  const char* typeName;
  bool (*accepts)(const Object* object);
};

template <class T>
const RefKind& RefKindFor() {
  static const RefKind kind{T::StaticType().name.data(),
                            [](const Object* o) { return dynamic_cast<const T*>(o) != nullptr; }};
  return kind;
}

template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T> struct IsRef : std::false_type {};
template <class T> struct IsRef<Ref<T>> : std::true_type {};
template <class T> concept Reflectable = requires(T& t, Visitor& v) { t.Reflect(v); };
template <class T> concept HasLeafCodec = requires { LeafCodec<T>::kName; };

class Visitor {
 public:
  virtual ~Visitor() = default;

  virtual void Leaf(std::string_view name, void* value, const LeafOps& ops) = 0;
  virtual void Reference(std::string_view name, RefBase& ref, const RefKind& kind) = 0;
  // Nested record; returns false when a reader has nothing for it (then nothing is visited).
  virtual bool BeginRecord(std::string_view name) = 0;
  virtual void EndRecord() = 0;
  // Returns the element count to visit: a reader's count from its input (`size` when the input
  // has no such array, so the field keeps its value), a writer's `size`.
  // Elements are visited with an empty name.
  virtual size_t BeginArray(std::string_view name, size_t size) = 0;
  virtual void EndArray() = 0;

  // A number field that may take infinity or NaN from content (a curve's step tangent, say).
  template <class T>
  void FieldAllowingNonFinite(std::string_view name, T& value) {
    Leaf(name, &value, LeafOpsFor<T, true>());
  }

  template <class T>
  void Field(std::string_view name, T& value) {
    if constexpr (IsRef<T>::value) {
      Reference(name, value, RefKindFor<typename RefTarget<T>::type>());
    } else if constexpr (IsVector<T>::value) {
      size_t n = BeginArray(name, value.size());
      if (n != value.size()) value.resize(n);
      for (size_t i = 0; i < n; ++i) {
        if constexpr (std::is_same_v<T, std::vector<bool>>) {
          bool b = value[i];
          Field("", b);
          value[i] = b;
        } else {
          Field("", value[i]);
        }
      }
      EndArray();
    } else if constexpr (HasLeafCodec<T>) {
      Leaf(name, &value, LeafOpsFor<T>());
    } else if constexpr (Reflectable<T>) {
      if (BeginRecord(name)) {
        value.Reflect(*this);
        EndRecord();
      }
    } else {
      static_assert(sizeof(T) == 0, "field type has no LeafCodec and no Reflect member");
    }
  }

 private:
  template <class R> struct RefTarget;
  template <class U> struct RefTarget<Ref<U>> { using type = U; };
};

}  // namespace engine

#include "engine/core/leaf_codecs.h"
