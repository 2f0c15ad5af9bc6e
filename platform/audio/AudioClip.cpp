#include "platform/audio/AudioClip.h"

#include <cmath>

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
}

int AudioClip::GetSamples() const { return static_cast<int>(std::floor(double(_length) * _frequency)); }

}  // namespace Engine
