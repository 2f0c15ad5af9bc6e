#pragma once

#include <vector>

#include "framework/IDisposable.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "spine/models/IUpdateListener.h"
#include "spine/models/ModelBase.h"
#include "world/zones/ModifyingZoneContext.h"

namespace Engine {
class Collider;
class Transform;
}  // namespace Engine

namespace Tundralis::Gameplay {

class IInteractable;
class ModifyingZone;
class ModifyingZoneModifier;

// Keeps the zones the player stands in, in entry order, and the modifiers in
// force: at most one per kind, applied and released only when the set
// changes. While the camera pans to a focus target the zones around it add
// their camera modifiers.
class ModifyingZoneModel : public ModelBase, public IUpdateListener, public Brask::IDisposable {
public:
    // The context's models; the interaction model and the camera are the
    // event sources (either may be null).
    explicit ModifyingZoneModel(const ModifyingZoneContext& context);
    ~ModifyingZoneModel() override;

    // Raised after the set in force changed for an entry or an exit.
    Engine::Event<ModifyingZone&> ZoneEntered;
    Engine::Event<ModifyingZone&> ZoneLeft;

    void OnCharInteractStart(IInteractable& interactable);
    void OnCharInteractEnd(IInteractable& interactable);
    void OnModifyingZonesChanged();

    void OnCameraFocusTarget(Engine::Transform* target, bool ignoreModifyingZone);
    void OnCameraEnterZone(const std::vector<ModifyingZone*>& zones);
    void OnCameraUnfocus();
    void ResetCameraEnterZone();
    void HandleCameraFocusOnTaskTargets(bool disableActiveRendererModifiers);
    void DisableRendererModifiers();

    // The zones the player is in with their entry counts, in entry order.
    struct ActiveZone {
        ModifyingZone* zone = nullptr;
        int count = 0;
        Engine::Subscription disabled;
    };
    const std::vector<ActiveZone>& ActiveZones() const { return _activeZones; }
    const std::vector<ModifyingZoneModifier*>& ModifiersInForce() const { return _previousModifiers; }
    const std::vector<ModifyingZone*>& CameraCapturedZones() const { return _cameraCapturedZones; }

    void Update() override;
    bool IsLoaded() const override { return ModelBase::IsLoaded(); }
    void Dispose() override;

private:
    void ZoneEnteredInternal(ModifyingZone& zone);
    void ZoneExited(ModifyingZone& zone, bool forceFull);
    void OnModifyingZoneDisabled(ModifyingZone& zone);

    ModifyingZoneContext _context;
    std::vector<ActiveZone> _activeZones;
    std::vector<ModifyingZoneModifier*> _previousModifiers;
    std::vector<ModifyingZone*> _cameraCapturedZones;
    std::vector<ModifyingZoneModifier*> _tempDisabledModifiersOnCameraPan;
    std::vector<ModifyingZoneModifier*> _newModifiersCache;
    std::vector<Engine::Collider*> _overlapCache;
    std::vector<ModifyingZone*> _capturedCache;
    bool _updateNextFrame = false;
    bool _disposed = false;

    Engine::Subscription _interactionStarted, _interactionEnded;
    Engine::Subscription _focusTarget, _unfocus, _focusOnTaskObject;
};

}  // namespace Tundralis::Gameplay
