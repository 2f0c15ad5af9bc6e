#pragma once

#include "audio/game/ISniperModeWindow.h"
#include "audio/game/UiWindowSounds.h"

namespace Tundralis::Gameplay {

// The sniper scope's zoom sounds, moving the two sniper mixer filters; it
// listens to the zoom only, not to the window's show and hide.
class SniperModeWindowSounds : public UiWindowSounds {
public:
    ENGINE_CLASS(SniperModeWindowSounds, UiWindowSounds)
    void ReadFields(Engine::FieldReader& fields) override;
    void SetSniperModeWindow(ISniperModeWindow* window) { _sniperModeWindow = window; }

    KorvaneAudio::SoundEffect* _zoomIn = nullptr;
    KorvaneAudio::SoundEffect* _zoomOut = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ZoomIn();
    void ZoomOut();

    Engine::Ref<ISniperModeWindow> _sniperModeWindow;
    Engine::Subscription _in;
    Engine::Subscription _out;
};

}  // namespace Tundralis::Gameplay
