#pragma once
// Allocation-free overlap queries through shared result buffers.
//
// Hosts keep an overlapper as a serialised field, move its `center` and query. A view returned by
// GetOverlapping... points into a buffer shared by every overlapper: it is valid until the next
// query of any overlapper, so use it at once and keep no reference. The FindAndProcess... walks are
// safe against queries made from their callbacks: a query made while a walk is in progress writes
// into a buffer of its own nesting level (made on first need and kept for the run), so the walk
// goes on over its own results.
//
// Main thread only.
#include <array>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/reflect.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "foundation/utilities/zelto_array_extensions.h"
#include "foundation/utilities/zelto_misc_extensions.h"

namespace zelto {

struct ZeltoPhysicsUtilities {
  static constexpr int BUFFER_SIZE = 1024;

  // A callback taking one T and returning nothing. It refers to the callable it was made from
  // (nothing is copied or allocated), so it is for the length of one call.
  template <class T>
  class ProcessDelegate {
   public:
    template <class F>
      requires(!std::is_same_v<std::remove_cvref_t<F>, ProcessDelegate>)
    ProcessDelegate(F&& f)  // NOLINT(google-explicit-constructor)
        : object_(const_cast<void*>(static_cast<const void*>(&f))),
          call_([](void* o, T* item) { (*static_cast<std::remove_reference_t<F>*>(o))(item); }) {}
    void operator()(T* item) const { call_(object_, item); }

   private:
    void* object_;
    void (*call_)(void*, T*);
  };

  class BaseOverlapper {
   public:
    virtual ~BaseOverlapper() = default;

    bool sortByDistance = false;  // nearest first
    engine::Vector3 center;       // world-space centre of the query volume
    engine::QueryTriggerInteraction triggerInteraction = engine::QueryTriggerInteraction::UseGlobal;
    engine::LayerMask mask = engine::Physics::AllLayers;  // layers to test

    // Runs the query into the current buffer; returns the number of hits (at most BUFFER_SIZE,
    // further hits are dropped).
    virtual int PerformCachedOverlap() = 0;

    // The hits (nearest first when sortByDistance).
    std::span<engine::Collider* const> GetOverlappingColliders();

    // The T of each hit, looked up on the hit's rigid body object when `checkRigidbody` (hits
    // without a body are skipped), else on the collider's own object; hits without a T are skipped.
    // A T reached through two colliders is listed twice.
    template <class T>
    std::span<T* const> GetOverlappingComponents(bool checkRigidbody) {
      const std::span<engine::Collider* const> hits = GetOverlappingColliders();
      T** out = GetCachedComponentArray<T>();
      size_t found = 0;
      for (engine::Collider* hit : hits)
        if (T* c = Lookup<T>(hit, checkRigidbody)) out[found++] = c;
      return {out, found};
    }

    // `callback` for each hit in order.
    void FindAndProcessOverlappedColliders(ProcessDelegate<engine::Collider> callback);

    // `callback` for each T found as GetOverlappingComponents finds them.
    template <class T>
    void FindAndProcessOverlappedComponents(ProcessDelegate<T> callback, bool checkRigidbody) {
      const std::span<engine::Collider* const> hits = GetOverlappingColliders();
      WalkScope walk;
      for (engine::Collider* hit : hits)
        if (T* c = Lookup<T>(hit, checkRigidbody)) callback(c);
    }

    virtual void Reflect(engine::Visitor& v);

   protected:
    // The collider buffer queries write into at the current nesting level.
    static std::span<engine::Collider*> ColliderCache();

   private:
    struct WalkScope {
      WalkScope();
      ~WalkScope();
    };
    static int Level();
    static std::span<engine::Collider*> ColliderBuffer(int level);

    template <class T>
    static T* Lookup(engine::Collider* hit, bool checkRigidbody) {
      T* component = nullptr;
      if (checkRigidbody)
        ZeltoMiscExtensions::TryGetRigidbodyComponent(hit, component);
      else
        component = hit->GetComponent<T>();
      return component;
    }

    // T's BUFFER_SIZE buffer at the current nesting level; one per type and level, made on first use.
    template <class T>
    static T** GetCachedComponentArray() {
      static std::vector<std::unique_ptr<std::array<T*, BUFFER_SIZE>>> levels;
      const int level = Level();
      while (int(levels.size()) <= level) levels.push_back(std::make_unique<std::array<T*, BUFFER_SIZE>>());
      return levels[size_t(level)]->data();
    }
  };

  class SphereOverlapper : public BaseOverlapper {
   public:
    float radius = 1.0f;
    int PerformCachedOverlap() override;
    void Reflect(engine::Visitor& v) override;
  };

  class BoxOverlapper : public BaseOverlapper {
   public:
    engine::Vector3 halfExtents = engine::Vector3(0.5f, 0.5f, 0.5f);
    engine::Quaternion orientation = engine::Quaternion::identity;
    int PerformCachedOverlap() override;
    void Reflect(engine::Visitor& v) override;
  };
};

}  // namespace zelto
