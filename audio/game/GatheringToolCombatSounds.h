#pragma once

#include "audio/game/AuthoredSounds.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace KorvaneAudio {
class SoundEffect;
}

namespace Tundralis::Gameplay {

// The melee hit of a gathering tool, 3D on this component. Without a tool
// view on its object it removes itself.
class GatheringToolCombatSounds : public Engine::Component {
public:
    ENGINE_CLASS(GatheringToolCombatSounds, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    KorvaneAudio::SoundEffect* _meleeHit = nullptr;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    KorvaneAudio::AuthoredSounds _sounds;
    Engine::Subscription _hit;
};

}  // namespace Tundralis::Gameplay
