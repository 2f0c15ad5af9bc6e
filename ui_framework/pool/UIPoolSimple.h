#pragma once

#include <cstddef>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/async/Routine.h"
#include "platform/async/RoutineHandle.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "ui_framework/pool/IUIPool.h"

namespace Engine {
class Template;
}

namespace Brask::UICore {

// The one pool of every UI entity: one template per exact entity type. It
// hands out the instance idle longest first and makes a new one from the
// template when none is idle; released instances wait inactive under the
// pool and are not destroyed in normal use. A template's type is that of the
// first component on its root that the type registry lists as a UIEntity.
// Prewarmed instances then make the rest of what their first show needs, a
// piece a frame while they wait (UIEntity::PrewarmStep).
class UIPoolSimple : public Engine::Component, public IUIPool {
public:
    ENGINE_CLASS(UIPoolSimple, Component)
    void ReadFields(Engine::FieldReader& fields) override;
    void SetPrototypes(std::vector<const Engine::Template*> prototypes) { _prototypes = std::move(prototypes); }

    // Registers the templates and makes the prewarmed instances; once.
    void Init();

    using IUIPool::Get;
    UIEntity* Get(std::type_index entityType) override;
    void Release(UIEntity* entity) override;

    bool HasPrototype(std::type_index entityType) const { return _prototypesByType.contains(entityType); }
    size_t ActiveCount(std::type_index entityType) const;
    size_t IdleCount(std::type_index entityType) const;
    bool IsIdle(const UIEntity* entity) const;
    // The instance the next Get of the type hands out, while one waits idle
    // (null otherwise); it stays idle.
    UIEntity* NextIdle(std::type_index entityType) const;
    // Prewarmed instances whose pieces are still being made.
    size_t PrewarmingCount() const { return _prewarming.size(); }

protected:
    void OnEnable() override;

private:
    UIEntity* CreateInstance(std::type_index entityType, const Engine::Template& original);
    void StartPrewarmSteps();
    Engine::Routine StepPrewarms();

    std::vector<const Engine::Template*> _prototypes;
    std::unordered_map<std::type_index, std::vector<Engine::Ref<UIEntity>>> _activeEntities;
    std::unordered_map<std::type_index, std::vector<Engine::Ref<UIEntity>>> _inactiveEntities;
    std::unordered_map<std::type_index, const Engine::Template*> _prototypesByType;
    std::vector<Engine::Ref<UIEntity>> _prewarming;
    Engine::RoutineHandle _prewarmSteps;
};

}  // namespace Brask::UICore
