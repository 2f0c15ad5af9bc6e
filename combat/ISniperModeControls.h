#pragma once

namespace Engine {
class Component;
class ScriptableObject;
}  // namespace Engine

namespace Tundralis {

// What the shooting-range mini-game drives of the sniper mode (SniperModeModel
// implements it beside ISniperModeEvents and ISniperModeState).
class ISniperModeControls {
public:
    virtual ~ISniperModeControls() = default;

    // The sniper position entered last (kept after leaving), or null before any.
    virtual Engine::Component* ActiveSniperPositionComponent() const = 0;
    // While locked, zooming in and shooting do nothing.
    virtual void SetControlsLocked(bool locked) = 0;
    // Raises the mode's own change event only when the flag changes.
    virtual void SetTaskViewForcedHidden(bool hidden) = 0;
    // The active position's scope camera flag; false freezes aiming.
    virtual void SetScopeCameraActive(bool active) = 0;
    // The mode's SniperModeSettings asset (its blackout fade timings), or null.
    virtual const Engine::ScriptableObject* SniperSettingsAsset() const = 0;
};

}  // namespace Tundralis
