#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>

#include "audio/core/AudioTweenIds.h"
#include "platform/audio/AudioSource.h"
#include "platform/tween/PropertyTweens.h"
#include "platform/tween/Tweens.h"

namespace KorvaneAudio {

// The audio code's fades and delayed steps: unscaled (they go on while the
// game is paused), with the tween library's default ease.
namespace AudioTweens {

// Runs `callback` after `seconds` of unscaled time (at the next update for
// 0). The target lets its owner kill it; a non-empty tag lets a tag kill it.
template <typename F>
Engine::Tween DelayedCall(float seconds, const void* target, std::string_view tag, F&& callback) {
    Engine::Tween wait = Engine::Tweens::Create(Engine::TweenBlend::Lerp,
                                                Engine::TweenAccessor([](bool, glm::vec4&) { return true; }),
                                                glm::vec4(0.0f), std::max(seconds, 0.0f));
    wait.SetUnscaled(true).SetTarget(target).OnComplete(std::forward<F>(callback));
    if (const std::int64_t id = AudioTweenId(tag); id != 0) wait.SetId(id);
    return wait;
}

// The source's volume to `target`; the source is held weakly.
inline Engine::Tween Volume(Engine::AudioSource& source, float target, float duration) {
    return Engine::PropertyTweens::Make(
               source, target, std::max(duration, 0.0f), [](Engine::AudioSource& s) { return s.GetVolume(); },
               [](Engine::AudioSource& s, float value) { s.SetVolume(value); })
        .SetUnscaled(true);
}

}  // namespace AudioTweens

}  // namespace KorvaneAudio
