#pragma once

#include "crafting/ICameraFocusable.h"
#include "crafting/IInteractable.h"
#include "crafting/ProcessingState.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "tasks/IProgressableWorkshop.h"
#include "tasks/kinds/ProgressableId.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Brask::UICore {
class UIOwner;
}

namespace Tundralis {

// The station where a progressable is upgraded. Registers under its id while
// it exists. Fields: `_id`, `_uiOwner`, `_effectParent`,
// `_productionAvailableContainer`, `_progressableNotInteractableContainer` (paths).
class ProgressableWorkshop : public Engine::Component, public Gameplay::IInteractable, public IProgressableWorkshop {
public:
    ENGINE_CLASS(ProgressableWorkshop, Component)

    ProgressableId Id() const { return _id; }
    ProcessingState CurrentState() const { return _currentState; }
    bool IsInteractable() const override { return _isInteractable; }
    Brask::UICore::UIOwner* UIOwner() const;
    Engine::Transform* EffectParent() const;

    void SetState(ProcessingState state) { _currentState = state; }
    // Shows the production-available container when enabled, the other one when not.
    void SetInteractionState(bool enabled) override;

    // Test seams, before the object first becomes active.
    void SetId(ProgressableId id) { _id = id; }
    void SetContainers(Engine::GameObject* available, Engine::GameObject* notInteractable);
    void SetEffectParent(Engine::Transform* parent);

    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    ProgressableId _id{};
    Engine::Ref<Brask::UICore::UIOwner> _uiOwner;
    Engine::Ref<Engine::Transform> _effectParent;
    Engine::Ref<Engine::GameObject> _productionAvailableContainer;
    Engine::Ref<Engine::GameObject> _progressableNotInteractableContainer;
    ProcessingState _currentState = ProcessingState::Idle;
    bool _isInteractable = true;
    bool _registered = false;
};

}  // namespace Tundralis
