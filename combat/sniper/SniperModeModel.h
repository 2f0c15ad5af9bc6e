#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <glm/glm.hpp>

#include "combat/ISniperModeControls.h"
#include "combat/ISniperModeEvents.h"
#include "combat/sniper/SniperPosition.h"
#include "framework/IDisposable.h"
#include "hud/gameplay/ISniperModePreview.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "player/character/Character.h"
#include "player/ISniperModeState.h"
#include "scavenges/defence/CombatDamage.h"
#include "spine/models/ModelBase.h"

namespace Engine {
struct RaycastHit;
}

namespace Tundralis {
class EquipmentManager;
class HapticModel;
class IModelsHolder;
}  // namespace Tundralis

namespace Tundralis::Gameplay::Enemies {
class IDamageablePart;
}

namespace Tundralis::Gameplay {

class Character;
class CharacterCombatModel;
class CharacterInteractionModel;
class GameplayCameraModel;
class ICompanionsSpawnModel;
class IInteractable;
class ISniperComponentAccessor;
class IVisualEffects;
class SniperModeSettings;
class SniperPosition;

// The first-person rifle mode entered at sniper positions: it parks the
// character, hands the view to the position's scope camera, swaps the HUD for
// the sniper window, hides the dog, and turns scope presses and finger lifts
// into zooms and single ray shots (enemy parts take damage, unlockers unlock,
// anything else shows an impact).
class SniperModeModel final : public ModelBase,
                              public Brask::IDisposable,
                              public ISniperModeState,
                              public ISniperModeEvents,
                              public ISniperModeControls,
                              public ISniperModePreview {
public:
    // The windows of the mode, opened through the UI facade.
    struct Windows {
        std::function<void(SniperModeModel&, SniperPosition&)> showGoWindow;
        std::function<void(SniperPosition&)> hideGoWindow;
        std::function<void(SniperModeModel&)> showSniperWindow;
        std::function<void()> hideSniperWindow;
    };

    // Any collaborator may be missing; its part is skipped.
    struct Collaborators {
        IModelsHolder* modelsHolder = nullptr;
        CharacterInteractionModel* interaction = nullptr;
        GameplayCameraModel* camera = nullptr;
        CharacterCombatModel* combat = nullptr;
        HapticModel* haptic = nullptr;
        IVisualEffects* effects = nullptr;
        EquipmentManager* equipment = nullptr;
        Character* character = nullptr;
        const SniperModeSettings* settings = nullptr;
        // The companions are made after this model, so they are found when needed.
        std::function<ICompanionsSpawnModel*()> companions;
        Windows windows;
    };

    explicit SniperModeModel(Collaborators collaborators);
    ~SniperModeModel() override;

    // ISniperModeState, ISniperModeEvents
    bool IsSniperModeActive() const override { return _isActive; }
    Engine::Event<bool>& ActiveStateChanged() override { return _activeStateChanged; }

    Engine::Event<>& FullyScoped() { return _fullyScoped; }
    Engine::Event<bool>& TaskViewForcedHiddenChanged() { return _taskViewForcedHiddenChanged; }
    // After each shot's ray: the part it damaged, the damage and whether it was critical; null, 0 and
    // false when it damaged none (a miss, an unlocker, an impact, a dead target).
    Engine::Event<Enemies::IDamageablePart*, float, bool>& ShotResolved() { return _shotResolved; }

    bool IsActive() const { return _isActive; }
    ISniperComponentAccessor* SniperComponentAccessor() const { return _sniperComponentAccessor; }
    const SniperModeSettings* SniperSettings() const { return _c.settings; }
    // The position entered last; kept after leaving.
    SniperPosition* ActiveSniperPosition() const { return _activeSniperPosition.Get(); }
    bool IsTaskViewForcedHidden() const { return _isTaskViewForcedHidden; }
    bool AreControlsLocked() const { return _controlsLocked; }
    // The active position's scope camera rotation velocity (x pitch, y yaw, degrees per
    // second); zero before a position was entered.
    glm::vec2 CameraRotationVelocity() const;
    EquipmentManager* Equipment() const { return _c.equipment; }
    IModelsHolder* ModelsHolder() const { return _c.modelsHolder; }

    void HandleCharacterInteractionStart(IInteractable& interactable);
    void HandleCharacterInteractionEnd(IInteractable& interactable);
    void ShowGoWindow(SniperPosition& position);

    // Nothing without a sniper rifle in the sniper slot.
    void ActivateSniperMode(SniperPosition& position);
    // ISniperModePreview: the scene's positions by id.
    bool HasSniperPosition(const std::string& positionId) const override;
    void ActivateSniperModeAt(const std::string& positionId) override;
    void HideSniperPositionGoWindow(const std::string& positionId) override;
    // The character's visual comes back after `characterAppearDelay` seconds of real time.
    void DeactivateSniperMode(float characterAppearDelay);
    // Nothing unless active and the controls are free.
    void ZoomIn();
    // Nothing unless active; the controls lock does not stop it.
    void ZoomOut();
    // `shootCompleted` runs when the recoil has ended, or at once while the controls are locked.
    void MakeSniperShot(std::function<void()> shootCompleted);
    // ISniperModeControls
    Engine::Component* ActiveSniperPositionComponent() const override { return ActiveSniperPosition(); }
    void SetControlsLocked(bool locked) override { _controlsLocked = locked; }
    void SetTaskViewForcedHidden(bool hidden) override;
    // Freezes (false) or releases the active position's aiming.
    void SetScopeCameraActive(bool active) override;
    const Engine::ScriptableObject* SniperSettingsAsset() const override;

    // The hit of one shot as the mode resolves it, base damage from the rifle.
    Enemies::CombatDamage CalculateDamage(Enemies::IDamageablePart* part) const;

    void Dispose() override;

private:
    void OnFullyScoped();
    // The damage dealt, or none.
    std::optional<Enemies::CombatDamage> ResolveShotHit(const Engine::RaycastHit& hit);
    void SetCompanionActive(bool active);
    void ShowCharacterVisualAfter(float delay);

    Collaborators _c;
    Engine::Ref<Character> _character;
    ISniperComponentAccessor* _sniperComponentAccessor = nullptr;
    // Every accessor made: the current one and those left behind by later entries.
    std::vector<std::unique_ptr<ISniperComponentAccessor>> _accessors;
    bool _isActive = false;
    bool _controlsLocked = false;
    Engine::Ref<SniperPosition> _activeSniperPosition;
    bool _isTaskViewForcedHidden = false;
    bool _disposed = false;

    Engine::Event<bool> _activeStateChanged;
    Engine::Event<> _fullyScoped;
    Engine::Event<bool> _taskViewForcedHiddenChanged;
    Engine::Event<Enemies::IDamageablePart*, float, bool> _shotResolved;
    Engine::Subscription _interactionStarted;
    Engine::Subscription _interactionEnded;
};

}  // namespace Tundralis::Gameplay
