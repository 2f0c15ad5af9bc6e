#pragma once

#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"

namespace KorvaneAudio {

class AmbientSoundPreset;
class TriggerType;

struct AmbientAreaSound {
    TriggerType* AreaType = nullptr;
    AmbientSoundPreset* SoundPreset = nullptr;
};

// The ambience preset of each area type.
class AmbientAreaSoundData : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(AmbientAreaSoundData, ScriptableObject)
    void ReadFields(Engine::FieldReader& fields) override;
    // The first entry whose type has the same id; an entry or a call without a type matches nothing.
    bool TryGetAmbPreset(const TriggerType* areaType, AmbientSoundPreset*& preset) const;

    std::vector<AmbientAreaSound> AmbientSounds;
};

}  // namespace KorvaneAudio
