#pragma once

#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"

namespace KorvaneAudio {

class SoundEffect;
class TriggerType;

struct FootstepSoundEntry {
    TriggerType* Type = nullptr;
    SoundEffect* FootstepSoundEffect = nullptr;
};

// The footstep sound per surface, and the surface assumed when none is found.
class FootstepSoundsData : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(FootstepSoundsData, ScriptableObject)
    void ReadFields(Engine::FieldReader& fields) override;

    // The first entry of an equal type; true even when its effect is empty.
    bool TryGetFootstepSounds(const TriggerType* triggerType, SoundEffect*& effect) const;

    TriggerType* DefaultType = nullptr;
    std::vector<FootstepSoundEntry> FootstepSounds;
};

}  // namespace KorvaneAudio
