#pragma once

#include "audio/game/UiEntitySounds.h"

namespace Tundralis::Gameplay {

// A window's sounds; while shown it can muffle the music and the sounds
// (1500 Hz over 1 s), releasing its own muffles when it starts hiding.
class UiWindowSounds : public UiEntitySounds {
public:
    ENGINE_CLASS(UiWindowSounds, UiEntitySounds)
    static constexpr float MuffleFrequency = 1500.0f;
    static constexpr float MuffleDuration = 1.0f;
    void ReadFields(Engine::FieldReader& fields) override;

    bool muffle = false;
    bool muffleSounds = false;

protected:
    void UiEntityHidingStarted(Brask::UICore::UIEntity* entity) override;
    void UiEntityShowingStarted() override;
};

}  // namespace Tundralis::Gameplay
