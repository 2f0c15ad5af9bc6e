#pragma once

#include <string>

#include "platform/assets/ScriptableObject.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/core/ClassBase.h"

namespace KorvaneAudio {

// One arrangement of a music state: a looping clip, its own level and,
// optionally, its own output group.
class MusicSubState : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(MusicSubState, ScriptableObject)
    void ReadFields(Engine::FieldReader& fields) override;

    std::string SubStateName;
    Engine::AudioClip* Clip = nullptr;
    Engine::AudioMixerGroup* OutputGroup = nullptr;
    float Volume = 1.0f;
};

}  // namespace KorvaneAudio
