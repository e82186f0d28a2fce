/*
 * Runs NavMeshAgent on meshes built from flat square floors and checks where it goes, when it
 * stops, and how it attaches to and leaves a mesh. A typical test builds a floor, places an agent,
 * sets a destination and then advances frames with Step or RunUntil, since agents move only as
 * frames pass. The expected distances count 60 frames to a second. Agents provides the shared
 * helpers, and Arrives adds a stopping distance as a parameter.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "nav_fixture.h"

using namespace engine;
using namespace navtest;

namespace {

class Agents : public NavTest {
 protected:
  // Sets the position before adding the component, so the agent looks for a mesh where it is meant
  // to stand and not at the origin.
  static NavMeshAgent* Agent(const char* name, const Vector3& at) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    return go->AddComponent<NavMeshAgent>();
  }
  // Ignores height, because an agent on the mesh may sit slightly above or below the point it was
  // sent to.
  static float Flat(const Vector3& a, const Vector3& b) { return Vector3::Distance(Vector3(a.x, 0, a.z), Vector3(b.x, 0, b.z)); }
};

struct Arrival {
  // Becomes the suffix of the test's name, so it must be unique and contain only letters, digits
  // or underscores.
  const char* name;
  float stoppingDistance;
};

// Uses WithParamInterface because Agents already derives from the test base class; TestWithParam
// would bring in a second one.
class Arrives : public Agents, public ::testing::WithParamInterface<Arrival> {};

TEST_P(Arrives, AtAReachableDestinationAndStopsWithinTheStoppingDistance) {
  ASSERT_TRUE(Build(Floor(Vector3::zero, 30)).valid());
  NavMeshAgent* agent = Agent("Walker", Vector3(-8, 0, -8));
  ASSERT_TRUE(agent->isOnNavMesh());
  agent->SetStoppingDistance(GetParam().stoppingDistance);
  const Vector3 target(8, 0, 8);
  ASSERT_TRUE(agent->SetDestination(target));
  int frames = 0;
  ASSERT_TRUE(RunUntil([&] {
    ++frames;
    // All three must hold in the same frame: the path is ready, the agent is within reach, and it
    // has nearly stopped moving rather than just passing through.
    return !agent->pathPending() && agent->remainingDistance() <= agent->stoppingDistance() + 0.05f &&
           agent->velocity().Magnitude() < 0.05f;
  }, 900));
  const float straight = Vector3::Distance(Vector3(-8, 0, -8), target);
  // The straight line is about 22.6 units; dividing by the speed gives seconds, and 60 turns them
  // into frames.
  EXPECT_GT(frames, int(straight / agent->speed() * 60)) << "it walks at most at its speed";
  EXPECT_LE(Flat(agent->transform()->position(), target), GetParam().stoppingDistance + 0.1f);
  // The lower bound catches an agent that ignores its stopping distance: for 1.5 it must end
  // between 1.2 and 1.6 away.
  EXPECT_GE(Flat(agent->transform()->position(), target), GetParam().stoppingDistance - 0.3f);
  const Vector3 stopped = agent->transform()->position();
  Step(60);
  EXPECT_LT(Vector3::Distance(agent->transform()->position(), stopped), 0.02f) << "it stays stopped";
  EXPECT_TRUE(agent->hasPath());
  EXPECT_EQ(agent->nextPosition(), agent->transform()->position());
  // It faced where it walked.
  EXPECT_GT(Vector3::Dot(agent->transform()->forward(), (target - Vector3(-8, 0, -8)).Normalized()), 0.9f);
}

INSTANTIATE_TEST_SUITE_P(Distances, Arrives, ::testing::Values(Arrival{"AtTheEnd", 0.0f}, Arrival{"Short", 1.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Agents, WarpPutsTheAgentOnTheMeshOrTakesItOff) {
  ASSERT_TRUE(Build(Floor(Vector3::zero, 20)).valid());
  NavMeshAgent* agent = Agent("A", Vector3::zero);
  ASSERT_TRUE(agent->SetDestination(Vector3(5, 0, 5)));
  EXPECT_TRUE(agent->Warp(Vector3(-3, 0.8f, 2)));
  // Warping drops the destination set just before, even though its path may not have been computed
  // yet.
  EXPECT_FALSE(agent->hasPath());
  EXPECT_FALSE(agent->pathPending());
  EXPECT_NEAR(agent->transform()->position().x, -3.0f, 1e-4f);
  EXPECT_NEAR(agent->transform()->position().y, 0.0f, 0.1f) << "snapped onto the floor";
  Step(10);
  EXPECT_NEAR(agent->transform()->position().x, -3.0f, 1e-3f) << "no path: it stays";

  // The warp reports failure but still moves the transform there, leaving the agent detached.
  EXPECT_FALSE(agent->Warp(Vector3(100, 0, 100)));
  EXPECT_FALSE(agent->isOnNavMesh());
  EXPECT_EQ(agent->transform()->position(), Vector3(100, 0, 100));
  // Called twice on purpose: both calls are refused, but the message must be logged only once.
  EXPECT_FALSE(agent->SetDestination(Vector3::zero));
  EXPECT_FALSE(agent->SetDestination(Vector3::zero));
  EXPECT_EQ(log.Count("NavMeshAgent.SetDestination on 'A': the agent is not on a navigation mesh"), 1) << log.Dump();
  EXPECT_TRUE(agent->Warp(Vector3(1, 0, 1)));
  EXPECT_TRUE(agent->isOnNavMesh());
}

TEST_F(Agents, VelocityOverrideMovesTheAgentEvenAtSpeedZero) {
  ASSERT_TRUE(Build(Floor(Vector3::zero, 20)).valid());
  NavMeshAgent* agent = Agent("Charger", Vector3::zero);
  agent->SetSpeed(0);
  agent->SetUpdateRotation(false);
  // The destination lies at negative x and the override below pushes towards positive x, so
  // movement along the path can't be mistaken for it.
  ASSERT_TRUE(agent->SetDestination(Vector3(-5, 0, 0)));
  Step(10);
  EXPECT_NEAR(agent->transform()->position().x, 0.0f, 1e-3f) << "speed 0: the path alone does not move it";
  // The override has to be set again for every frame. 30 frames at 2 units per second cover 2 * 30
  // / 60 = 1 unit.
  for (int i = 0; i < 30; ++i) {
    agent->SetVelocity(Vector3(2, 0, 0));
    Step();
  }
  EXPECT_NEAR(agent->transform()->position().x, 1.0f, 0.02f);
  EXPECT_NEAR(agent->velocity().x, 2.0f, 1e-4f);
  // Rotation updates are off, so the agent has not turned to face its movement.
  EXPECT_EQ(agent->transform()->rotation(), Quaternion::identity);
  Step(60);
  EXPECT_LT(agent->velocity().Magnitude(), 0.01f) << "without the override it brakes to its speed of 0";
  for (int i = 0; i < 60; ++i) {
    agent->SetVelocity(Vector3(20, 0, 0));  // into the floor's edge: it stays on the mesh
    Step();
  }
  // A second at 20 units per second would carry it far past the floor's edge at x = 10; the limit
  // is lower because the mesh ends a little inside the floor.
  EXPECT_LE(agent->transform()->position().x, 9.6f);
  EXPECT_TRUE(agent->isOnNavMesh());
  // velocity reports the movement actually made, not the 20 that was asked for.
  EXPECT_LT(agent->velocity().x, 1.0f) << "held at the edge, it moves no more";
}

TEST_F(Agents, AgentWaitingOffTheMeshStepsOnWhenOneIsBuiltUnderIt) {
  NavMeshAgent* here = Agent("Here", Vector3(1, 0, 1));
  NavMeshAgent* away = Agent("Away", Vector3(50, 0, 50));
  EXPECT_FALSE(here->isOnNavMesh());
  Step();
  ASSERT_TRUE(Build(Floor(Vector3::zero, 10)).valid());
  // No Step comes between the build and this check: building the mesh attaches the waiting agent
  // at once. The floor reaches only 5 units from the origin, so the agent at 50 stays off.
  EXPECT_TRUE(here->isOnNavMesh());
  EXPECT_FALSE(away->isOnNavMesh());
  EXPECT_TRUE(here->SetDestination(Vector3(-3, 0, -3)));
}

TEST_F(Agents, RemovingAMeshDetachesOnlyTheAgentsOnIt) {
  const NavMeshDataHandle a = Build(Floor(Vector3::zero, 10));
  ASSERT_TRUE(Build(Floor(Vector3(50, 0, 0), 10)).valid());
  NavMeshAgent* onA = Agent("OnA", Vector3(-2, 0, 0));
  NavMeshAgent* onB = Agent("OnB", Vector3(48, 0, 0));
  ASSERT_TRUE(onA->SetDestination(Vector3(3, 0, 0)));
  ASSERT_TRUE(onB->SetDestination(Vector3(53, 0, 0)));
  Step(10);
  // Takes effect immediately and also clears the path of the agent standing on that mesh.
  NavMesh::RemoveData(a);
  EXPECT_FALSE(onA->isOnNavMesh());
  EXPECT_FALSE(onA->hasPath());
  EXPECT_TRUE(onB->isOnNavMesh());
  const Vector3 left = onA->transform()->position();
  Step(30);
  EXPECT_EQ(onA->transform()->position(), left) << "a detached agent does not move";
  EXPECT_GT(onB->transform()->position().x, 49.0f);

  // This floor lies 0.5 higher than the removed one, so the agent's height shows which mesh it was
  // placed on.
  ASSERT_TRUE(Build(Floor(Vector3(0, 0.5f, 0), 6)).valid());
  EXPECT_TRUE(onA->isOnNavMesh()) << "a new mesh under it takes it back";
  EXPECT_NEAR(onA->transform()->position().y, 0.5f, 0.1f) << "on the new mesh, not the old";
}

TEST_F(Agents, AgentsSentToOnePointFindItOnTheMeshesLoadedNow) {
  const NavMeshDataHandle low = Build(Floor(Vector3::zero, 10));
  NavMeshAgent* first = Agent("First", Vector3(-2, 0, 0));
  NavMeshAgent* second = Agent("Second", Vector3(2, 0, 0));
  // Height 0.4 lies midway between the floor at 0 and the one built later at 0.8, so either can
  // supply the nearest point.
  const Vector3 point(3, 0.4f, 3);
  ASSERT_TRUE(first->SetDestination(point));
  ASSERT_TRUE(second->SetDestination(point));
  EXPECT_EQ(first->destination(), second->destination());
  EXPECT_NEAR(first->destination().y, 0.0f, 0.1f);

  NavMesh::RemoveData(low);
  ASSERT_TRUE(Build(Floor(Vector3(0, 0.8f, 0), 10)).valid());
  ASSERT_TRUE(first->isOnNavMesh());
  ASSERT_TRUE(first->SetDestination(point));
  // A result remembered from the first lookup of the same point would still give a height of 0
  // here.
  EXPECT_NEAR(first->destination().y, 0.8f, 0.1f) << "the point on the new mesh, not the removed one's";
}

TEST_F(Agents, DestinationReadsBackAsTheReachableEnd) {
  Triangles course = Floor(Vector3::zero, 10);
  const Triangles island = Floor(Vector3(20, 0, 0), 4);
  // Shifts the island's indices past the vertices already in course. This must happen before the
  // insert below, while size() is still the old count of 4.
  for (int i : island.indices) course.indices.push_back(i + int(course.vertices.size()));
  course.vertices.insert(course.vertices.end(), island.vertices.begin(), island.vertices.end());
  ASSERT_TRUE(Build(course).valid());
  NavMeshAgent* agent = Agent("A", Vector3(-3, 0, 0));
  ASSERT_TRUE(agent->SetDestination(Vector3(20, 0, 0)));
  EXPECT_NEAR(agent->destination().x, 20.0f, 0.2f) << "while the path is pending: the requested point";
  ASSERT_TRUE(RunUntil([&] { return !agent->pathPending(); }, 10));
  // The island starts at x = 18 and the floor ends at 5 with a gap between, so the path ends at
  // the near floor's rim, about half a unit inside its edge.
  EXPECT_NEAR(agent->destination().x, 4.5f, 0.3f) << "the end of the partial path";
  ASSERT_TRUE(RunUntil([&] { return Flat(agent->transform()->position(), agent->destination()) < 0.3f; }, 600));
  agent->ResetPath();
  EXPECT_FALSE(agent->hasPath());
  // With no path left, destination falls back to the agent's own position.
  EXPECT_EQ(agent->destination(), agent->nextPosition());
}

TEST_F(Agents, FollowingAMovingTargetKeepsOnePath) {
  ASSERT_TRUE(Build(Floor(Vector3::zero, 40)).valid());
  NavMeshAgent* agent = Agent("Chaser", Vector3(-10, 0, 0));
  agent->SetSpeed(5);
  Vector3 target(10, 0, 0);
  for (int i = 0; i < 420; ++i) {
    // The target swings 5 units to either side; 420 * 0.02 = 8.4 radians is a little over one full
    // cycle.
    target.z = 5.0f * std::sin(float(i) * 0.02f);
    ASSERT_TRUE(agent->SetDestination(target));
    Step();
    // The first frames may still be waiting for the initial path. After that, a new destination
    // each frame must not leave the agent pending, or it would keep waiting instead of walking.
    if (i > 5) {
      EXPECT_FALSE(agent->pathPending()) << "frame " << i;
    }
  }
  EXPECT_LT(Flat(agent->transform()->position(), target), 1.0f);
}

TEST_F(Agents, MovingTheTransformByCodePutsTheAgentThere) {
  ASSERT_TRUE(Build(Floor(Vector3::zero, 20)).valid());
  NavMeshAgent* agent = Agent("A", Vector3(-5, 0, 0));
  ASSERT_TRUE(agent->SetDestination(Vector3(5, 0, 0)));
  Step(5);
  // Writes to the transform behind the agent's back; the agent picks up the new place on the next
  // Step and keeps its destination.
  agent->transform()->SetPosition(Vector3(0, 0, 6));
  Step();
  EXPECT_LT(Flat(agent->nextPosition(), Vector3(0, 0, 6)), 0.2f);
  ASSERT_TRUE(RunUntil([&] { return Flat(agent->transform()->position(), Vector3(5, 0, 0)) < 0.2f; }, 600))
      << "still heading for its destination";
}

TEST_F(Agents, WithoutUpdatePositionTheTransformStaysAndNextPositionMoves) {
  ASSERT_TRUE(Build(Floor(Vector3::zero, 20)).valid());
  NavMeshAgent* agent = Agent("A", Vector3(-5, 0, 0));
  agent->SetUpdatePosition(false);
  ASSERT_TRUE(agent->SetDestination(Vector3(5, 0, 0)));
  Step(60);
  EXPECT_NEAR(agent->transform()->position().x, -5.0f, 1e-4f);
  // The simulated position has moved more than 2 units in one second while the transform stayed
  // put, so the caller can apply the movement itself.
  EXPECT_GT(agent->nextPosition().x, -3.0f);
}

}  // namespace
