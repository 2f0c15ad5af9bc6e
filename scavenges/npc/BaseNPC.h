#pragma once

#include <string>
#include <vector>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "world/camera/FocusableTarget.h"

namespace Brask::UICore {
class UIOwner;
}
namespace Engine {
class Animator;
class GameObject;
}  // namespace Engine
namespace Tundralis {
class IModelsHolder;
}

namespace Tundralis::Gameplay {

class NpcInteraction;

// A non-player character of the story scenes and expedition chunks: its
// animator, its body, the anchor of its world windows and its interaction
// points. Registered by its GUID as a camera focus target and as a BaseNPC.
class BaseNPC : public FocusableTarget {
public:
    ENGINE_CLASS(BaseNPC, FocusableTarget)
    // Shared by every NPC (spelled so in the controllers).
    static constexpr const char* InteruptParameter = "Interupt";

    // The focus target's fields and `_view`, `_animator`, `_uiOwner`, `_interactions` (paths).
    void ReadFields(Engine::FieldReader& fields) override;

    // Builds the behaviours of every interaction point, in array order. A
    // behaviour that cannot be made on this NPC throws and stops the rest.
    void Init(IModelsHolder& modelsHolder);
    // The vehicle the rescued NPC boards (an ISavedNpcVehicle); null for none.
    void SetVehicleReference(Engine::Component* vehicle) { _vehicle = vehicle; }
    Engine::Component* Vehicle() const { return _vehicle.Get(); }

    Engine::Animator* Animator() const { return _animator.Get(); }
    Brask::UICore::UIOwner* UIOwner() const { return _uiOwner.Get(); }
    Engine::GameObject* View() const { return _view.Get(); }
    const std::vector<Engine::Ref<NpcInteraction>>& Interactions() const { return _interactions; }

    void OnFocusTargetReached() override;
    void OnUnFocus() override;

    // For NPCs built in code (tests, tools), before the object wakes.
    void Setup(std::string id, Engine::Animator* animator, std::vector<NpcInteraction*> interactions);
    void SetView(Engine::GameObject* view) { _view = view; }
    void SetUIOwner(Brask::UICore::UIOwner* owner);

    // Nothing without an animator.
    void SetAnimatorBool(const char* parameter, bool value) const;
    void SetAnimatorTrigger(const char* parameter) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::GameObject> _view;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Brask::UICore::UIOwner> _uiOwner;
    std::vector<Engine::Ref<NpcInteraction>> _interactions;
    Engine::Ref<Engine::Component> _vehicle;
    bool _registered = false;
};

}  // namespace Tundralis::Gameplay
