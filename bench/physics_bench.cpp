// The physics module against Bullet driven by hand doing the same work: one fixed step of a field of
// balls resting on a floor (kept awake, so every step simulates all of them; they settle before the
// timing and stay where they settled), and sphere overlap queries. The ratio of each pair is the
// module's overhead: transform sync, contact tracking and callbacks, layer and trigger filtering.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/register_types.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "ratio_reporter.h"

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr float kSpacing = 1.5f;
constexpr float kRadius = 0.5f;
constexpr int kSettleSteps = 60;
constexpr int kQueries = 256;

int Side(int bodies) { return int(std::ceil(std::sqrt(float(bodies)))); }

Vector3 GridPosition(int i, int side) {
  return Vector3(float(i % side) * kSpacing, kRadius, float(i / side) * kSpacing);
}

// Query centres spread over the field, the same for both sides.
std::vector<Vector3> QueryPoints(int side) {
  Random::InitState(7);
  std::vector<Vector3> points;
  for (int i = 0; i < kQueries; ++i)
    points.emplace_back(Random::Range(0.0f, float(side) * kSpacing), kRadius, Random::Range(0.0f, float(side) * kSpacing));
  return points;
}

// ---- through the engine ----

void BuildEngineField(int bodies) {
  Engine::Reset();
  RegisterEngineTypes();
  Time::SetFixedDeltaTime(kDt);
  const int side = Side(bodies);
  GameObject* floor = GameObject::Create("Floor");
  floor->transform()->SetPosition(Vector3(float(side) * kSpacing / 2, -0.5f, float(side) * kSpacing / 2));
  floor->AddComponent<BoxCollider>()->SetSize(Vector3(float(side) * kSpacing + 10, 1, float(side) * kSpacing + 10));
  for (int i = 0; i < bodies; ++i) {
    GameObject* go = GameObject::Create("Ball");
    go->transform()->SetPosition(GridPosition(i, side));
    go->AddComponent<SphereCollider>()->SetRadius(kRadius);
    go->AddComponent<Rigidbody>()->SetSleepThreshold(0.0f);
  }
  for (int i = 0; i < kSettleSteps; ++i) phys::PhysicsWorld::Get().OnFixedStep(kDt);
}

void EngineStep(benchmark::State& state) {
  BuildEngineField(int(state.range(0)));
  for (auto _ : bench::Loop(state)) phys::PhysicsWorld::Get().OnFixedStep(kDt);
  state.SetItemsProcessed(state.iterations() * state.range(0));
  Engine::Reset();
}

void EngineOverlapSphere(benchmark::State& state) {
  BuildEngineField(int(state.range(0)));
  const auto points = QueryPoints(Side(int(state.range(0))));
  std::array<Collider*, 64> results{};
  size_t i = 0;
  int found = 0;
  for (auto _ : bench::Loop(state)) {
    found += Physics::OverlapSphereNonAlloc(points[i++ % points.size()], 2.0f, results);
    benchmark::DoNotOptimize(results);
  }
  state.counters["hits/query"] = double(found) / double(state.iterations());
  state.SetItemsProcessed(state.iterations());
  Engine::Reset();
}

// ---- Bullet by hand ----

struct RawField {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  btBoxShape floorShape{btVector3(1, 0.5f, 1)};
  btSphereShape ball{kRadius};
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  btCollisionObject floor;
  // Where the poses go after a step, as the engine writes them to transforms.
  std::vector<btTransform> poses;

  explicit RawField(int count) {
    world.setGravity(btVector3(0, -9.81f, 0));
    world.setForceUpdateAllAabbs(false);
    const int side = Side(count);
    btVector3 inertia;
    ball.calculateLocalInertia(1, inertia);
    for (int i = 0; i < count; ++i) {
      auto body = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(1, nullptr, &ball, inertia));
      const Vector3 p = GridPosition(i, side);
      body->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
      // The engine's default angular drag of 0.05 per second, as the engine turns it into Bullet's.
      body->setDamping(0, 1 - std::pow(1 - 0.05f * kDt, 1 / kDt));
      body->forceActivationState(DISABLE_DEACTIVATION);
      world.addRigidBody(body.get());
      bodies.push_back(std::move(body));
    }
    // Added after the bodies, as a static object, as the engine adds a static collider: the pairs
    // then come out in the same order and the narrow phase does the same work.
    floorShape = btBoxShape(btVector3((float(side) * kSpacing + 10) / 2, 0.5f, (float(side) * kSpacing + 10) / 2));
    floor.setCollisionShape(&floorShape);
    floor.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    floor.setWorldTransform(btTransform(btQuaternion::getIdentity(),
                                        btVector3(float(side) * kSpacing / 2, -0.5f, float(side) * kSpacing / 2)));
    world.addCollisionObject(&floor);
    floor.forceActivationState(ISLAND_SLEEPING);
    poses.resize(bodies.size());
    for (int i = 0; i < kSettleSteps; ++i) Step();
  }
  ~RawField() {
    for (auto& b : bodies) world.removeRigidBody(b.get());
    world.removeCollisionObject(&floor);
  }
  void Step() {
    world.stepSimulation(kDt, 0, kDt);
    for (size_t i = 0; i < bodies.size(); ++i) poses[i] = bodies[i]->getWorldTransform();
  }
};

void BulletStep(benchmark::State& state) {
  RawField field(int(state.range(0)));
  for (auto _ : bench::Loop(state)) {
    field.Step();
    benchmark::DoNotOptimize(field.poses.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Collects each object once, as the engine's query does.
struct RawCollector final : btCollisionWorld::ContactResultCallback {
  std::array<const btCollisionObject*, 64> out{};
  int count = 0;
  int stamp = 0;
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                           const btCollisionObjectWrapper* w1, int, int) override {
    if (cp.getDistance() > 0) return 0;
    const btCollisionObject* hit = w1->getCollisionObject();
    if (hit->getUserIndex() == stamp) return 0;
    const_cast<btCollisionObject*>(hit)->setUserIndex(stamp);
    if (size_t(count) < out.size()) out[size_t(count++)] = hit;
    return 0;
  }
};

void BulletOverlapSphere(benchmark::State& state) {
  RawField field(int(state.range(0)));
  const auto points = QueryPoints(Side(int(state.range(0))));
  btSphereShape probeShape(2.0f);
  btCollisionObject probe;
  probe.setCollisionShape(&probeShape);
  size_t i = 0;
  int found = 0;
  RawCollector collector;
  for (auto _ : bench::Loop(state)) {
    const Vector3& p = points[i++ % points.size()];
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
    collector.count = 0;
    ++collector.stamp;
    field.world.contactTest(&probe, collector);
    found += collector.count;
    benchmark::DoNotOptimize(collector.out);
  }
  state.counters["hits/query"] = double(found) / double(state.iterations());
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCH_PAIR(EngineStep, BulletStep, 1.1)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->CountedIterations(20);
// Every query point once under callgrind.
BENCH_PAIR(EngineOverlapSphere, BulletOverlapSphere, 1.1)->Arg(1000)->Unit(benchmark::kMicrosecond)->CountedIterations(kQueries);

BENCH_MAIN();
