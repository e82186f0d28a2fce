#pragma once
// Engine-internal: the copy of a hierarchy that Instantiate and prefab instances start from.
namespace engine {

class GameObject;
class Scene;
class Transform;

// Builds a copy of `original`'s hierarchy into `scene` under `parent`: the same objects and
// components, their serialised fields copied, and every reference that points inside the
// hierarchy pointing at its copy (references outside keep their target). Nothing is activated.
GameObject* CloneHierarchy(const GameObject* original, Scene& scene, Transform* parent);

}  // namespace engine
