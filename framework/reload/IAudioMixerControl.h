#pragma once

#include <string_view>

namespace Brask {

// What the game reloader needs of the audio facade's mixer control (the audio
// subsystem implements it). Empty ids mean none; a duration of 0 or less sets
// the parameter at once.
class IAudioMixerControl {
public:
    virtual ~IAudioMixerControl() = default;
    virtual void AdjustAnyMixerParam(std::string_view parameterName, float parameterValue,
                                     std::string_view killOperationId, std::string_view thisOperationId,
                                     float duration) = 0;
};

}  // namespace Brask
