/*
 * Turns authored fields into a clip's length, rate, tone and loudness envelope, and tells how loud
 * the clip is at a given second. Levels are cleaned once, in SetLevels, so GetLevelAt can
 * interpolate without checking them again.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

#include "platform/core/FieldReader.h"

namespace Engine {

AudioClip::AudioClip(std::string name, float length, int frequency) : _frequency(frequency > 0 ? frequency : 44100) {
    SetName(std::move(name));
    SetLength(length);
}

void AudioClip::ReadFields(FieldReader& fields) {
    SetLength(fields.Float("length", _length));
    const int frequency = fields.Int("frequency", _frequency);
    _frequency = frequency > 0 ? frequency : _frequency;
    const int channels = fields.Int("channels", _channels);
    _channels = channels > 0 ? channels : _channels;
    const float tone = fields.Float("tone", _tone);
    _tone = std::isfinite(tone) && tone > 0.0f ? tone : _tone;
    if (fields.Has("levels")) SetLevels(fields.Floats("levels"));
}

void AudioClip::SetLevels(std::vector<float> levels) {
    // Loudness beyond the range (or not a number) would read out as noise.
    for (float& level : levels) level = std::isfinite(level) ? std::clamp(level, 0.0f, 1.0f) : 0.0f;
    _levels = std::move(levels);
}

float AudioClip::GetLevelAt(float seconds) const {
    // Written as a negation so that a NaN time is also turned away.
    if (!(seconds >= 0.0f) || seconds > _length) return 0.0f;
    if (_levels.empty()) return 1.0f;
    if (_levels.size() == 1 || _length <= 0.0f) return _levels.front();
    const float position = seconds / _length * static_cast<float>(_levels.size() - 1);
    // The cap keeps below + 1 in range at the very end: three levels over 2 s, asked at second 2,
    // give position 2, below 1 and t 1, which is the last level.
    const size_t below = std::min(static_cast<size_t>(position), _levels.size() - 2);
    const float t = position - static_cast<float>(below);
    return _levels[below] + (_levels[below + 1] - _levels[below]) * t;
}

// Multiplied in double, since a float stops holding every whole number past 16777216, about 380 s
// at 44100 Hz.
int AudioClip::GetSamples() const { return static_cast<int>(std::floor(double(_length) * _frequency)); }

}  // namespace Engine
