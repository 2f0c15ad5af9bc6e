/*
 * Pools components by type, one template per type. Init registers each template under its first
 * component's type and prewarms copies; Take hands out a free entity or makes one and lists it as
 * active, and ReleaseEntity moves it back. The key read from the template's description has to
 * equal the runtime type of the copy's first component, because ReleaseEntity finds the list
 * through typeid.
 */
#include "framework/pools/TypesPool.h"

#include <algorithm>

#include "framework/BraskLogger.h"
#include "framework/TypeExtensions.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace Brask {

void TypesPool::ReadFields(Engine::FieldReader& fields) {
    _prototypes = PoolTemplates::ReadTemplates(fields, "_prototypes");
}

void TypesPool::Init(int itemsCountToPrewarm) {
    _initialized = true;
    for (const Engine::Template* original : _prototypes) {
        if (original == nullptr) continue;
        // A template without a known component has no key to be asked for by.
        const std::optional<std::type_index> key = PoolTemplates::FirstComponentType(*original);
        if (!key) continue;
        // The first template of a type stays and later ones are skipped. Calling Init again
        // therefore reports the registered types as duplicates and prewarms nothing more for them.
        if (_prototypesByType.contains(*key)) {
            BraskLogger::LogError("Duplicated entity in types pool of type " + TypeExtensions::GetName(*key) + ".");
            continue;
        }
        _prototypesByType.emplace(*key, original);
        // Both lists exist and hold the prewarmed copies from now on, so taking
        // and releasing within that number allocates nothing.
        const size_t capacity = static_cast<size_t>(std::max(itemsCountToPrewarm, 1));
        // The capacity is at least 1, which also keeps a negative count from becoming a huge size
        // in the cast.
        _activeEntities[*key].reserve(capacity);
        _inactiveEntities[*key].reserve(capacity);
        for (int i = 0; i < itemsCountToPrewarm; ++i) {
            Engine::Component* entity = InstantiateEntity(*original);
            if (entity == nullptr) continue;
            entity->GetGameObject()->SetActive(false);
            _inactiveEntities[*key].emplace_back(entity);
        }
    }
}

Engine::Component* TypesPool::InstantiateEntity(const Engine::Template& original) {
    Engine::GameObject* copy = Engine::Runtime::Current().Instantiate(original, GetTransform());
    // The first component stands for the whole object, in line with FirstComponentType, which
    // takes the key from the first one listed.
    const auto& components = copy->Components();
    return components.empty() ? nullptr : components.front().get();
}

// Leaves activation to the caller: a prewarmed or released entity comes back still inactive.
Engine::Component* TypesPool::Take(std::type_index type) {
    Engine::Component* entity = nullptr;
    auto free = _inactiveEntities.find(type);
    if (free != _inactiveEntities.end()) {
        // Has to come before the empty check, since a list holding nothing but destroyed copies
        // must count as empty.
        PoolTemplates::DropDestroyed(free->second);
        if (!free->second.empty()) {
            entity = free->second.front().Get();
            free->second.erase(free->second.begin());
        }
    }
    // at() throws std::out_of_range for a type that Init did not register.
    if (entity == nullptr) entity = InstantiateEntity(*_prototypesByType.at(type));
    if (entity == nullptr) return nullptr;
    // Copies destroyed with the objects they were shown on never come back: forget them.
    std::vector<Engine::Ref<Engine::Component>>& active = _activeEntities[type];
    // Pruned on every take, so the list does not keep growing with dead entries.
    PoolTemplates::DropDestroyed(active);
    active.emplace_back(entity);
    return entity;
}

bool TypesPool::ReleaseEntity(Engine::Component* entity) {
    // typeid on the dereferenced pointer gives the actual class, so the right list is found even
    // through a base pointer. The entity must not be null.
    const std::type_index type(typeid(*entity));
    auto active = _activeEntities.find(type);
    if (active == _activeEntities.end()) return false;
    auto found = std::find(active->second.begin(), active->second.end(), entity);
    // False means nothing was changed: the entity is foreign or has already been released.
    if (found == active->second.end()) return false;

    Engine::Transform* transform = entity->GetTransform();
    transform->SetParent(GetTransform(), true);
    // Set after the reparenting, because a local position is relative to the parent.
    transform->SetLocalPosition(glm::vec3(0.0f));
    entity->GetGameObject()->SetActive(false);
    active->second.erase(found);
    _inactiveEntities[type].emplace_back(entity);
    return true;
}

// Does more than log. An entity waiting in the free list was released twice and is kept, since
// destroying it would take away a copy the pool still means to hand out; an entity not found there
// is destroyed.
void TypesPool::LogReleaseError(Engine::Component* entity) {
    Engine::Log::Error("An attempt to release entity which is not under control of the pool: " + entity->GetName());
    auto free = _inactiveEntities.find(std::type_index(typeid(*entity)));
    const bool isFree = free != _inactiveEntities.end() &&
                        std::find(free->second.begin(), free->second.end(), entity) != free->second.end();
    if (!isFree) Engine::Destroy(entity);
}

// Returns a copy of the keys, so the caller's list does not change with the pool. Their order is
// unspecified, as they come from an unordered map.
std::vector<std::type_index> TypesPool::KeyTypes() const {
    std::vector<std::type_index> types;
    types.reserve(_prototypesByType.size());
    for (const auto& entry : _prototypesByType) types.push_back(entry.first);
    return types;
}

std::vector<Engine::Component*> TypesPool::Entities() const {
    std::vector<Engine::Component*> entities;
    // Active entities come first, then free ones, with destroyed ones left out. The result holds
    // plain pointers, which do not notice when an entity is destroyed later.
    for (const auto* lists : {&_activeEntities, &_inactiveEntities})
        for (const auto& entry : *lists)
            for (const auto& entity : entry.second)
                if (Engine::Component* live = entity.Get()) entities.push_back(live);
    return entities;
}

// Can include entities destroyed while in use until the next Take of this type prunes them.
size_t TypesPool::ActiveCount(std::type_index type) const {
    auto found = _activeEntities.find(type);
    return found == _activeEntities.end() ? 0 : found->second.size();
}

size_t TypesPool::InactiveCount(std::type_index type) const {
    // find leaves the map unchanged, so asking about an unknown type adds no list for it.
    auto found = _inactiveEntities.find(type);
    return found == _inactiveEntities.end() ? 0 : found->second.size();
}

}  // namespace Brask
