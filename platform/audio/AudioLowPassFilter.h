#pragma once

#include <algorithm>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/FieldReader.h"

namespace Engine {

// A low-pass filter on the audio source of its object. Headless: it keeps
// the cutoff the game sets, in 10..22000 Hz.
class AudioLowPassFilter : public Component {
public:
    ENGINE_CLASS(AudioLowPassFilter, Component)
    static constexpr float MinCutoff = 10.0f;
    static constexpr float MaxCutoff = 22000.0f;

    void ReadFields(FieldReader& fields) override {
        SetCutoffFrequency(fields.Float("cutoffFrequency", _cutoffFrequency));
        _resonanceQ = fields.Float("lowpassResonanceQ", _resonanceQ);
    }

    float GetCutoffFrequency() const { return _cutoffFrequency; }
    void SetCutoffFrequency(float hertz) { _cutoffFrequency = std::clamp(hertz, MinCutoff, MaxCutoff); }
    float GetLowpassResonanceQ() const { return _resonanceQ; }
    void SetLowpassResonanceQ(float q) { _resonanceQ = q; }

private:
    float _cutoffFrequency = 5000.0f;
    float _resonanceQ = 1.0f;
};

}  // namespace Engine
