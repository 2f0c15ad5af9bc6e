/*
 * Maps a source's distance from the playback listener onto the cutoff of its low-pass filter. It
 * works once per call and keeps no state in between, so the caller decides how often a moving
 * source is refreshed.
 */
#include "audio/scene/AudioAirAbsorption.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "audio/core/Audio.h"
#include "audio/playback/IAudioPlayback.h"
#include "audio/scene/AirAbsorptionFilterHolder.h"
#include "platform/audio/AudioLowPassFilter.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Transform.h"

namespace KorvaneAudio {

void AudioAirAbsorption::UpdateAirAbsorptionForSource(Engine::AudioSource* source) {
    IAudioPlayback* playback = Audio::Playback();
    if (source == nullptr || playback == nullptr) return;
    const auto* holder = source->GetComponent<AirAbsorptionFilterHolder>();
    Engine::AudioLowPassFilter* filter = holder != nullptr ? holder->Filter() : nullptr;
    if (filter == nullptr || !filter->IsEnabled()) return;
    const float distance = glm::distance(source->GetTransform()->GetPosition(), playback->GetListenerPosition());
    // A zero range counts as the smallest one, not as a division by zero.
    const float t = std::clamp(distance / std::max(holder->MaxDistance, 0.0001f), 0.0f, 1.0f);
    // With a max cutoff of 20000, a min of 2000 and a MaxDistance of 50, a source 25 away gets t =
    // 0.5 and 20000 + 0.5 * (2000 - 20000) = 11000.
    filter->SetCutoffFrequency(holder->AirAbsorptionMaxCutoff +
                               t * (holder->AirAbsorptionMinCutoff - holder->AirAbsorptionMaxCutoff));
}

}  // namespace KorvaneAudio
