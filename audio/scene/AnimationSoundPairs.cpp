/*
 * Builds the table from event text to effect and looks effects up in it.
 */
#include "audio/scene/AnimationSoundPairs.h"

#include "audio/game/AuthoredSounds.h"
#include "platform/core/FieldReader.h"

namespace KorvaneAudio {

void ReadAnimationSoundPairs(const Engine::FieldReader& fields, AuthoredSounds& sounds, AnimationSoundPairs& pairs) {
    pairs.clear();
    const size_t count = fields.ArraySize("animationSoundPairs");
    for (size_t i = 0; i < count; ++i) {
        const Engine::FieldReader pair = fields.Element("animationSoundPairs", i);
        const std::string argument = pair.String("argument");
        // Tested before sounds.Read, so the effect of a repeated text is not even read: of two
        // "step" entries the second is skipped, even if the first one's effect is null.
        if (!argument.empty() && !pairs.contains(argument)) pairs.emplace(argument, sounds.Read(pair, "effect"));
    }
}

SoundEffect* FindAnimationSound(const AnimationSoundPairs& pairs, const std::string& argument) {
    const auto found = pairs.find(argument);
    return found != pairs.end() ? found->second : nullptr;
}

}  // namespace KorvaneAudio
