/*
 * Lists a scene's root objects and finds objects by slash-separated path, returning raw pointers
 * to objects the scene still owns.
 */
#include "platform/core/Scene.h"

#include <utility>

#include "platform/core/GameObject.h"

namespace Engine {

Scene::Scene(std::string name, int handle) : _name(std::move(name)), _handle(handle) {}

Scene::~Scene() = default;

void Scene::GetRootGameObjects(std::vector<GameObject*>& out) const {
    for (const auto& root : _roots) out.push_back(root.get());
}

GameObject* Scene::FindByPath(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& root : _roots) {
        if (root->GetName() != first || root->IsMarkedForDestroy()) continue;
        if (slash == std::string_view::npos) return root.get();
        // For "A/B/C", root "A" searches for "B/C"; a miss moves on, since another root may share
        // the name.
        if (Transform* found = root->GetTransform().Find(path.substr(slash + 1))) return found->GetGameObject();
    }
    return nullptr;
}

}  // namespace Engine
