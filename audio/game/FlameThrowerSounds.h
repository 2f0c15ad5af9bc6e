#pragma once

#include "audio/playback/VoiceHandle.h"
#include "player/gathering/GatheringToolView.h"
#include "audio/game/AuthoredSounds.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace KorvaneAudio {
class SoundEffect;
}

namespace Tundralis::Gameplay {

// The flamethrower's pre-loop and loop as it comes out, and the end of its
// loop as it is put away; silent while it hangs on the back.
class FlameThrowerSounds : public Engine::Component {
public:
    ENGINE_CLASS(FlameThrowerSounds, Component)
    void ReadFields(Engine::FieldReader& fields) override;
    void SetFlameThrower(GatheringToolView* view) { _flameThrower = view; }

    KorvaneAudio::SoundEffect* flamethrowerPreloop = nullptr;
    KorvaneAudio::SoundEffect* flamethrowerLoop = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    KorvaneAudio::AuthoredSounds _sounds;
    bool Heard() const;
    void Play(KorvaneAudio::SoundEffect* effect);

    Engine::Ref<GatheringToolView> _flameThrower;
    KorvaneAudio::VoiceHandle _loop;
    Engine::Subscription _appearanceStarted;
    Engine::Subscription _appearanceCompleted;
    Engine::Subscription _hidingStarted;
};

}  // namespace Tundralis::Gameplay
