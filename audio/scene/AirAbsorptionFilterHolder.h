#pragma once

#include "platform/audio/AudioLowPassFilter.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace KorvaneAudio {

// The low-pass filter the source pool puts beside each pooled source, off
// until air absorption uses it.
class AirAbsorptionFilterHolder : public Engine::Component {
public:
    ENGINE_CLASS(AirAbsorptionFilterHolder, Component)
    Engine::AudioLowPassFilter* Filter() const { return _filter.Get(); }
    void SetFilter(Engine::AudioLowPassFilter* filter) { _filter = filter; }

    float AirAbsorptionMinCutoff = 1000.0f;
    float AirAbsorptionMaxCutoff = 22000.0f;
    float MaxDistance = 5.0f;

private:
    Engine::Ref<Engine::AudioLowPassFilter> _filter;
};

}  // namespace KorvaneAudio
