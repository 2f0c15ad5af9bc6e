/*
 * Moves entities between two lists per type: Get takes one from the idle list, or builds it from
 * the type's template, and puts it on the active list; Release moves it back. Init has to run
 * first, since Get builds only from the type map that Init fills. Init also queues the prewarmed
 * instances, and a routine works on the front of that queue, one step per resume, until it is
 * empty. The lists hold references, so an entry can outlast its entity; Get and NextIdle pass over
 * such entries.
 */
#include "ui_framework/pool/UIPoolSimple.h"

#include <algorithm>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/BraskLogger.h"
#include "framework/TypeExtensions.h"
#include "framework/pools/PoolTemplates.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"
#include "ui_framework/entity/UIEntity.h"

namespace Brask::UICore {

namespace {

// What can be learned from a template's description without instantiating it: the type to register
// it under and whether to make an instance in advance.
struct EntityTemplate {
    std::type_index type;
    bool prewarm;
};

// The first root component the registry knows as a UIEntity, with its
// authored prewarm flag; a root made from another template looks there first.
std::optional<EntityTemplate> FindEntityComponent(const Engine::Template& original) {
    Engine::Runtime& runtime = Engine::Runtime::Current();
    const nlohmann::json& description = original.Description();
    if (!description.is_object()) return std::nullopt;
    // An entity found in the nested template wins over the components listed here, and its prewarm
    // flag comes with it. The search goes on below only when the nested one has none.
    if (auto nested = description.find("template"); nested != description.end() && nested->is_string())
        if (auto found = FindEntityComponent(runtime.LoadTemplate(nested->get<std::string>()))) return found;
    auto components = description.find("components");
    if (components == description.end() || !components->is_array()) return std::nullopt;
    for (const nlohmann::json& entry : *components) {
        if (!entry.is_object()) continue;
        auto typeName = entry.find("$type");
        if (typeName == entry.end() || !typeName->is_string()) continue;
        const auto* info = runtime.Types().Find(typeName->get<std::string>());
        // Names the registry does not know and types that are not a UIEntity are passed over.
        if (info == nullptr || !runtime.Types().Is(info->type, typeid(UIEntity))) continue;
        // Stays false when the flag is missing or is not a boolean.
        bool prewarm = false;
        if (auto fields = entry.find("fields"); fields != entry.end() && fields->is_object())
            if (auto flag = fields->find("_prewarm"); flag != fields->end() && flag->is_boolean())
                prewarm = flag->get<bool>();
        return EntityTemplate{info->type, prewarm};
    }
    return std::nullopt;
}

// Compares exact types, so a component of a subtype does not match. The type an instance is filed
// under is therefore the same one Release later reads from the entity with typeid.
UIEntity* FindExact(const Engine::GameObject& object, std::type_index type) {
    for (const auto& component : object.Components()) {
        Engine::Component* raw = component.get();
        if (std::type_index(typeid(*raw)) == type) return dynamic_cast<UIEntity*>(raw);
    }
    return nullptr;
}

}  // namespace

void UIPoolSimple::ReadFields(Engine::FieldReader& fields) {
    _prototypes = PoolTemplates::ReadTemplates(fields, "_prototypes");
}

void UIPoolSimple::Init() {
    for (const Engine::Template* original : _prototypes) {
        if (original == nullptr) continue;
        const std::optional<EntityTemplate> found = FindEntityComponent(*original);
        if (!found) {
            Engine::Log::Error("UI template " + original->GetName() + " has no UIEntity on its root object.", this);
            continue;
        }
        // The first template of a type wins; a later one is logged and skipped, along with its
        // prewarm flag.
        if (_prototypesByType.contains(found->type)) {
            BraskLogger::LogError("Duplicated UIEntity in simple UI pool of type " +
                                  TypeExtensions::GetFullName(found->type) + ".");
            continue;
        }
        // Registered before the prewarm attempt, so if that instance cannot be made the type stays
        // known and a later Get tries again.
        _prototypesByType.emplace(found->type, original);
        if (!found->prewarm) continue;
        UIEntity* entity = CreateInstance(found->type, *original);
        if (entity == nullptr) continue;
        Engine::Transform& transform = entity->GetGameObject()->GetTransform();
        transform.SetParent(GetTransform(), true);
        transform.SetLocalPosition(glm::vec3(0.0f));
        transform.SetLocalScale(glm::vec3(1.0f));
        entity->GetGameObject()->SetActive(false);
        // The instance is idle and queued at once, so Get may hand it out before its prewarm steps
        // are done.
        _inactiveEntities[found->type].emplace_back(entity);
        _prewarming.emplace_back(entity);
    }
    StartPrewarmSteps();
}

void UIPoolSimple::OnEnable() { StartPrewarmSteps(); }

void UIPoolSimple::StartPrewarmSteps() {
    // Init and OnEnable both come here, as either may be the first to find a filled queue on an
    // enabled component. The running check keeps it to one routine.
    if (_prewarming.empty() || _prewarmSteps.IsRunning() || !IsActiveAndEnabled()) return;
    _prewarmSteps = Engine::StartRoutine(*this, StepPrewarms());
}

Engine::Routine UIPoolSimple::StepPrewarms() {
    while (!_prewarming.empty()) {
        // Yields before the first step as well, so Init returns with none of the step work done.
        co_yield nullptr;
        // Read again after each yield, because the entity may have been destroyed or handed out in
        // between. It stays at the front while PrewarmStep returns true, so one instance is
        // finished before the next begins.
        UIEntity* entity = _prewarming.front().Get();
        // A shown instance makes what it still lacks itself, when it needs it.
        if (entity == nullptr || !IsIdle(entity) || !entity->PrewarmStep())
            _prewarming.erase(_prewarming.begin());
    }
}

// Null when the copy's root has no component of exactly this type; the copy is then destroyed so
// that it does not linger in the scene.
UIEntity* UIPoolSimple::CreateInstance(std::type_index entityType, const Engine::Template& original) {
    Engine::GameObject* copy = Engine::Runtime::Current().Instantiate(original, nullptr);
    UIEntity* entity = FindExact(*copy, entityType);
    if (entity == nullptr) Engine::Destroy(copy);
    return entity;
}

UIEntity* UIPoolSimple::Get(std::type_index entityType) {
    UIEntity* entity = nullptr;
    if (auto idle = _inactiveEntities.find(entityType); idle != _inactiveEntities.end()) {
        PoolTemplates::DropDestroyed(idle->second);
        if (!idle->second.empty()) {
            entity = idle->second.front().Get();
            idle->second.erase(idle->second.begin());
        }
    }
    // Also reached when the idle list held only destroyed instances.
    if (entity == nullptr) {
        auto prototype = _prototypesByType.find(entityType);
        if (prototype == _prototypesByType.end()) {
            Engine::Log::Error("There is no UIEntity template of type " + TypeExtensions::GetFullName(entityType) +
                                   " in the simple UI pool.",
                               this);
            return nullptr;
        }
        entity = CreateInstance(entityType, *prototype->second);
        if (entity == nullptr) return nullptr;
    }
    _activeEntities[entityType].emplace_back(entity);
    // Matters for a fresh copy, which the pool has not yet deactivated; an idle one already is
    // inactive.
    entity->GetGameObject()->SetActive(false);
    return entity;
}

UIEntity* UIPoolSimple::NextIdle(std::type_index entityType) const {
    const auto idle = _inactiveEntities.find(entityType);
    if (idle == _inactiveEntities.end()) return nullptr;
    // Get drops the destroyed ones and takes the first of the rest.
    for (const Engine::Ref<UIEntity>& entity : idle->second)
        if (UIEntity* live = entity.Get()) return live;
    return nullptr;
}

void UIPoolSimple::Release(UIEntity* entity) {
    if (entity == nullptr) return;
    const std::type_index type(typeid(*entity));
    if (auto active = _activeEntities.find(type); active != _activeEntities.end()) {
        auto found = std::find(active->second.begin(), active->second.end(), entity);
        if (found != active->second.end()) {
            Engine::Transform& transform = entity->GetGameObject()->GetTransform();
            transform.SetParent(GetTransform(), true);
            transform.SetLocalPosition(glm::vec3(0.0f));
            entity->GetGameObject()->SetActive(false);
            // The emptied list is kept: the next show of the type reuses its storage.
            active->second.erase(found);
            // Joins at the back while Get takes from the front, which gives the longest idle
            // first.
            _inactiveEntities[type].emplace_back(entity);
            return;
        }
    }
    Engine::Log::Error("An attempt to release ui entity which is not under control of the pool: " + entity->GetName());
    // An entity released twice ends up here too. It is still on the idle list and a later Get will
    // hand it out, so it must survive; only one the pool does not hold is destroyed.
    if (!IsIdle(entity)) Engine::Destroy(entity);
}

size_t UIPoolSimple::ActiveCount(std::type_index entityType) const {
    auto found = _activeEntities.find(entityType);
    return found == _activeEntities.end() ? 0 : found->second.size();
}

// Counts entries, including destroyed instances that Get has not dropped yet, so NextIdle can
// return null while this is above 0.
size_t UIPoolSimple::IdleCount(std::type_index entityType) const {
    auto found = _inactiveEntities.find(entityType);
    return found == _inactiveEntities.end() ? 0 : found->second.size();
}

bool UIPoolSimple::IsIdle(const UIEntity* entity) const {
    if (entity == nullptr) return false;
    auto found = _inactiveEntities.find(std::type_index(typeid(*entity)));
    return found != _inactiveEntities.end() &&
           std::find(found->second.begin(), found->second.end(), entity) != found->second.end();
}

}  // namespace Brask::UICore
