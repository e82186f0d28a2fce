#pragma once
// Forward declarations of the navigation module.

namespace engine {

class NavMesh;
class NavMeshAgent;
class NavMeshSurface;
struct NavMeshBuildSettings;
struct NavMeshDataHandle;
struct NavMeshHit;
struct NavMeshPath;

}  // namespace engine
