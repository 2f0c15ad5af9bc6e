#pragma once

#include <string>

#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"

namespace Engine {

// A sound asset. The headless engine keeps no samples: only the length and
// the rate that sample positions are counted in.
class AudioClip : public ScriptableObject {
public:
    ENGINE_CLASS(AudioClip, ScriptableObject)
    AudioClip() = default;
    AudioClip(std::string name, float length, int frequency = 44100);

    void ReadFields(FieldReader& fields) override;

    float GetLength() const { return _length; }  // seconds
    void SetLength(float seconds) { _length = seconds < 0.0f ? 0.0f : seconds; }
    int GetFrequency() const { return _frequency; }
    int GetChannels() const { return _channels; }
    int GetSamples() const;

private:
    float _length = 0.0f;
    int _frequency = 44100;
    int _channels = 2;
};

}  // namespace Engine
