/*
 * Keeps one list of weakly held elements per run-time type and switches the canvas object on or
 * off to match them. Register and UnRegister pick the list by the entity's dynamic type, change it
 * and end in CheckCanvas, which drops dead references before it counts. An element destroyed
 * without UnRegister therefore stays listed until the next CheckCanvas, and the lookups skip it by
 * themselves.
 */
#include "hud/worldspace/WorldSpaceUIOwner.h"

#include <algorithm>

#include "hud/worldspace/WorldSpaceUIEntity.h"
#include "platform/core/GameObject.h"

namespace Tundralis::UI {

WorldSpaceUIOwner::WorldSpaceUIOwner(Engine::GameObject& canvas, const std::vector<std::type_index>& types)
    : _canvas(&canvas), _life(std::make_shared<WorldSpaceUIOwnerLife>()) {
    _life->owner = this;
    // Elements are parented here when first shown: room for one of each type now.
    canvas.GetTransform().ReserveChildren(static_cast<size_t>(canvas.GetTransform().GetChildCount()) + types.size());
    _registry.reserve(types.size());
    for (const std::type_index& type : types) _registry.emplace_back(type, Views()).second.reserve(1);
    CheckCanvas();
}

// Elements may hold the shared record longer than this object lives, so its pointer has to be
// cleared here.
WorldSpaceUIOwner::~WorldSpaceUIOwner() { _life->owner = nullptr; }

// The result points into _registry, so it must not be kept across a Register that adds a new type
// and may reallocate the vector.
WorldSpaceUIOwner::Views* WorldSpaceUIOwner::ViewsOf(std::type_index type) {
    for (auto& [key, views] : _registry)
        if (key == type) return &views;
    return nullptr;
}

void WorldSpaceUIOwner::Register(WorldSpaceUIEntity& entity) {
    // The key is the exact dynamic type. GetView<T> relies on this for its static_cast, and an
    // element of a class derived from T is not found under T.
    const std::type_index type(typeid(entity));
    Views* views = ViewsOf(type);
    if (views == nullptr) views = &_registry.emplace_back(type, Views()).second;
    views->emplace_back(&entity);
    CheckCanvas();
}

void WorldSpaceUIOwner::UnRegister(WorldSpaceUIEntity& entity) {
    Views* views = ViewsOf(std::type_index(typeid(entity)));
    if (views == nullptr) return;
    auto found = std::find(views->begin(), views->end(), &entity);
    if (found != views->end()) views->erase(found);
    CheckCanvas();
}

WorldSpaceUIEntity* WorldSpaceUIOwner::GetView(std::type_index type) const {
    for (const auto& [key, views] : _registry) {
        if (key != type) continue;
        for (const auto& view : views)
            if (WorldSpaceUIEntity* live = view.Get()) return live;
    }
    return nullptr;
}

size_t WorldSpaceUIOwner::ViewCount() const {
    size_t count = 0;
    for (const auto& entry : _registry)
        for (const auto& view : entry.second) count += view ? 1 : 0;
    return count;
}

void WorldSpaceUIOwner::CheckCanvas() {
    // Elements destroyed with their objects no longer count.
    for (auto& entry : _registry)
        std::erase_if(entry.second, [](const Engine::Ref<WorldSpaceUIEntity>& view) { return !view; });
    Engine::GameObject* canvas = _canvas.Get();
    if (canvas == nullptr) return;
    const bool active = ViewCount() > 0;
    // SetActive is called only on a change: going from one live element to two leaves the canvas
    // alone, going from one to none turns it off.
    if (canvas->IsActiveSelf() != active) canvas->SetActive(active);
}

}  // namespace Tundralis::UI
