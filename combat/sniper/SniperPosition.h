#pragma once

#include <functional>
#include <string>

#include "combat/sniper/SniperCamera.h"
#include "combat/sniper/SniperHandsVisual.h"
#include "crafting/ICameraFocusable.h"
#include "crafting/IInteractable.h"
#include "framework/SerializableGuid.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "player/character/Character.h"
#include "ui_framework/world/UIOwner.h"

namespace Engine {
class Transform;
}

namespace Brask::UICore {
class UIOwner;
}

namespace Tundralis::Gameplay {

class Character;
class GameplayCameraModel;
class ISniperComponentAccessor;
class SniperCamera;
class SniperHandsVisual;
class SniperModeSettings;

// An authored spot where the player takes up the rifle: walking into its
// trigger offers sniper mode; while the mode is on the position parks the
// character, owns the scope camera and shows the first-person hands. Each
// position is registered by its GUID for the goals that name it.
class SniperPosition : public Engine::Component, public IInteractable, public ICameraFocusable {
public:
    ENGINE_CLASS(SniperPosition, Component)

    // Raised with the position's id when sniper mode starts here.
    Engine::Event<const SerializableGuid&> SniperPositionActivated;
    // The scene's hooks: on activation, when the camera flight has arrived, on deactivation.
    Engine::Event<> OnPositionActivated;
    Engine::Event<> OnPositionActivatedAfterCameraSwitch;
    Engine::Event<> OnPositionDeactivated;

    void ReadFields(Engine::FieldReader& fields) override;

    bool IsInteractable() const override { return true; }
    Brask::UICore::UIOwner* UIOwner() const { return _uiOwner.Get(); }
    SniperCamera* GetSniperCamera() const { return _sniperCamera.Get(); }
    Engine::Transform* ShotVfxContainer() const { return _shotVfxContainer.Get(); }
    const SerializableGuid& SniperPositionId() const { return _sniperPositionId; }
    SniperHandsVisual* HandsVisual() const { return _handsVisual.Get(); }
    Engine::Transform* HandsContainer() const { return _handsContainer.Get(); }
    Engine::Transform* CharacterContainer() const { return _characterContainer.Get(); }
    bool IsPositionActive() const { return _isPositionActive; }

    // Parks the character, starts the camera flight and raises the activation.
    virtual void Activate(ISniperComponentAccessor* accessor, const SniperModeSettings* settings, Character* character,
                          GameplayCameraModel* cameraModel);
    // Hides the hands, turns the scope camera off and gives the character back to its former parent.
    virtual void Deactivate(GameplayCameraModel* cameraModel);
    // Scoping out first zooms out; then the hands animate (the callback runs when fully scoped).
    void SetStateScoped(bool isActive, std::function<void()> fullyScoped);
    // Zooms the scope camera and hides the hands and rifle while zoomed.
    void SetZoomed(bool isZoomed);

    // What a scene assembled in code sets (before the object is activated for the id).
    void SetSniperPositionId(SerializableGuid id) { _sniperPositionId = std::move(id); }
    void Setup(Brask::UICore::UIOwner* uiOwner, Engine::Transform* characterContainer, Engine::Transform* handsContainer,
               SniperCamera* sniperCamera, Engine::Transform* shotVfxContainer, SniperHandsVisual* handsVisual);

protected:
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;
    // Enters the position into the registry under its GUID text; subclasses that
    // replace the creation step call it themselves.
    virtual void RegisterPosition();

private:
    void OnMoveToSniperCameraCompleted();
    void FollowAimWithHands();

    SerializableGuid _sniperPositionId;
    Engine::Ref<Brask::UICore::UIOwner> _uiOwner;
    Engine::Ref<Engine::Transform> _characterContainer;
    Engine::Ref<Engine::Transform> _handsContainer;
    Engine::Ref<SniperCamera> _sniperCamera;
    Engine::Ref<Engine::Transform> _shotVfxContainer;
    Engine::Ref<SniperHandsVisual> _handsVisual;

    const SniperModeSettings* _sniperSettings = nullptr;
    Engine::Ref<Character> _character;
    Engine::Ref<Engine::Transform> _previousCharParent;
    bool _isPositionActive = false;
    std::string _registeredKey;
    bool _registered = false;
};

}  // namespace Tundralis::Gameplay
