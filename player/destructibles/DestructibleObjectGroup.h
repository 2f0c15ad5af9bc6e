#pragma once

#include <functional>
#include <vector>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "spine/registry/TaskObjectId.h"
#include "tasks/kinds/IDestructibleObjectGroup.h"

namespace Engine {
class GameObject;
}

namespace Tundralis::Gameplay {

class DestructibleObject;

// The destructibles on this object and below it, which a story task treats
// as one target: counts, completion, pointing arrows over the ones standing
// and a constant blink on request.
class DestructibleObjectGroup : public Engine::Component, public IDestructibleObjectGroup {
public:
    ENGINE_CLASS(DestructibleObjectGroup, Component)

    // Raised when a child's death leaves no child alive.
    Engine::Event<> OnAllCompleted;

    // IDestructibleObjectGroup
    void TaskActivated() override;
    void AddConstantBlink() override;
    // Children not alive, those still in their death delay included.
    int GetClearedDestructibleCount() const override;
    int GetTotalDestructibleCount() const override { return static_cast<int>(_destructibles.size()); }
    bool IsCompleted() const override { return _completed; }
    Engine::Event<>& OnChildDestroyed() override { return _onChildDestroyed; }

    const std::vector<Engine::Ref<DestructibleObject>>& GetAllDestructibles() const { return _destructibles; }
    // The arrows shown now.
    const std::vector<Engine::Ref<Engine::GameObject>>& Arrows() const { return _arrows; }
    void SetShowArrows(bool show) { _showArrows = show; }
    void SetTaskId(TaskObjectId id) { _taskId = id; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // `_taskId`, `_showArrows`.
    void ReadFields(Engine::FieldReader& fields) override;

private:
    bool AnyAlive() const;
    void OnDestructibleDestroyed();
    void ReleaseArrow(Engine::GameObject* arrow);

    Engine::Event<> _onChildDestroyed;
    TaskObjectId _taskId = TaskObjectId::None;
    bool _showArrows = true;
    bool _completed = false;
    bool _registered = false;
    std::vector<Engine::Ref<DestructibleObject>> _destructibles;
    std::vector<Engine::Subscription> _destroyedSubscriptions;
    std::vector<Engine::Ref<Engine::GameObject>> _arrows;
};

}  // namespace Tundralis::Gameplay
