/*
 * Loads a group's limits from its asset fields, passing each member's current value as the
 * fallback for a missing field.
 */
#include "audio/playback/PolyGroup.h"

namespace KorvaneAudio {

void PolyGroup::ReadFields(Engine::FieldReader& fields) {
    MinimumDelayForGroup = fields.Float("MinimumDelayForGroup", MinimumDelayForGroup);
    MaxConcurrentSoundsForGroup = fields.Int("MaxConcurrentSoundsForGroup", MaxConcurrentSoundsForGroup);
    UseSoundEffectMinimumTime = fields.Bool("UseSoundEffectMinimumTime", UseSoundEffectMinimumTime);
}

}  // namespace KorvaneAudio
