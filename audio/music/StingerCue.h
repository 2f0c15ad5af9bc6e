#pragma once

#include <string>

#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"

namespace KorvaneAudio {

class SoundEffect;

// A short musical cue: its sound, its priority (higher wins) and how long
// before it, or any cue, may play again.
class StingerCue : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(StingerCue, ScriptableObject)
    void ReadFields(Engine::FieldReader& fields) override;

    std::string CueId;
    SoundEffect* Sound = nullptr;
    int Priority = 0;
    float PerCueCooldown = 5.0f;
    float GlobalCooldown = 1.0f;
};

}  // namespace KorvaneAudio
