#pragma once

#include <string>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"

namespace Engine {

// A sound asset. The headless engine keeps no samples: only the length, the
// rate that sample positions are counted in, and what its output read-out
// sounds: one tone whose loudness follows an envelope over the clip.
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

    // The read-out's tone in hertz (440 unless authored as "tone").
    float GetTone() const { return _tone; }
    void SetTone(float hertz) { _tone = hertz > 0.0f ? hertz : _tone; }
    // Loudness 0..1 at even steps from the start to the end of the clip
    // ("levels"), linear between; no levels: 1 throughout.
    const std::vector<float>& GetLevels() const { return _levels; }
    void SetLevels(std::vector<float> levels);
    // The envelope at a time of the clip; 0 outside it.
    float GetLevelAt(float seconds) const;

private:
    float _length = 0.0f;
    int _frequency = 44100;
    int _channels = 2;
    float _tone = 440.0f;
    std::vector<float> _levels;
};

}  // namespace Engine
