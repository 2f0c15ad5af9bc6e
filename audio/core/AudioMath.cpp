#include "audio/core/AudioMath.h"

#include <algorithm>
#include <cmath>

namespace KorvaneAudio {

float AudioMath::LinearToDb(float linearVolume) {
    if (linearVolume == 0.0f) return MinDb;
    return std::clamp(20.0f * std::log10(linearVolume), MinDb, MaxDb);
}

float AudioMath::DbToLinear(float db) { return std::pow(10.0f, std::clamp(db, MinDb, MaxDb) / 20.0f); }

}  // namespace KorvaneAudio
