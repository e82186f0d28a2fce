#include "engine/navigation/register_navigation_types.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/navigation_world.h"

namespace engine {
void RegisterNavigationTypes() {
  TypeRegistry::Add<NavMeshAgent>();
  TypeRegistry::Add<NavMeshSurface>();
  nav::NavigationWorld::Get();  // joins the frame as an engine module
}
}  // namespace engine
