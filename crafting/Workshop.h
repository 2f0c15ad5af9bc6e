#pragma once

#include <string>

#include <glm/glm.hpp>

#include "crafting/ICameraFocusable.h"
#include "crafting/IInteractable.h"
#include "crafting/IWorkshopAvailability.h"
#include "crafting/ProcessingState.h"
#include "crafting/WorkshopId.h"
#include "items/GatheringToolType.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "spine/registry/TaskObjectId.h"

namespace Brask::UICore {
class UIOwner;
}
namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Tundralis {

class WorkshopAnimation;

// A scene workshop: shows its craft's state and tells its progress. Registered
// in the scene registry under its id while it lives (as IWorkshopAvailability),
// and under its task object id when it has one.
class Workshop : public Engine::Component,
                 public IWorkshopAvailability,
                 public Gameplay::IInteractable,
                 public Gameplay::ICameraFocusable {
public:
    ENGINE_CLASS(Workshop, Component)

    Engine::Event<ProcessingState> StateChanged;
    Engine::Event<Tundralis::WorkshopId, int> PercentChanged;

    // `_id`, `_taskId`, `_name`, `_icon`, `_uiOwner`, `_productionAvailableContainer`, `_workshopAnimation`,
    // `_craftResultPosition`.
    void ReadFields(Engine::FieldReader& fields) override;
    void SetId(Tundralis::WorkshopId id) { _id = id; }

    Tundralis::WorkshopId WorkshopId() const { return _id; }
    const std::string& Name() const { return _name; }
    const std::string& Icon() const { return _icon; }
    ProcessingState CurrentState() const { return _currentState; }
    TaskObjectId TaskId() const { return _taskId; }
    Brask::UICore::UIOwner* UIOwner() const { return _uiOwner.Get(); }
    bool IsInteractable() const override { return true; }
    glm::vec3 CraftResultPosition() const;

    void SetState(ProcessingState state);
    void SetPercent(int percent);
    void SetProductionAvailability(bool isAvailable) override;

    // The workbench of a tool kind: Main and Shovel have one; any other kind is logged and answers None.
    static Tundralis::WorkshopId GetWorkshopIdForTool(GatheringToolType type);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Tundralis::WorkshopId _id = Tundralis::WorkshopId::None;
    TaskObjectId _taskId = TaskObjectId::None;
    std::string _name;
    std::string _icon;
    Engine::Ref<Brask::UICore::UIOwner> _uiOwner;
    Engine::Ref<Engine::GameObject> _productionAvailableContainer;
    Engine::Ref<WorkshopAnimation> _workshopAnimation;
    Engine::Ref<Engine::Transform> _craftResultPosition;
    ProcessingState _currentState = ProcessingState::Idle;
    bool _registered = false;
    bool _registeredTask = false;
};

}  // namespace Tundralis
