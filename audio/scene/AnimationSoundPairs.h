#pragma once

#include <string>
#include <unordered_map>

namespace Engine {
class FieldReader;
}

namespace KorvaneAudio {

class AuthoredSounds;
class SoundEffect;

// The effects clip events name by text, authored as
// [{"argument": text, "effect": address}]; the first entry of a text wins.
using AnimationSoundPairs = std::unordered_map<std::string, SoundEffect*>;

void ReadAnimationSoundPairs(const Engine::FieldReader& fields, AuthoredSounds& sounds, AnimationSoundPairs& pairs);
// Null for a text without an entry.
SoundEffect* FindAnimationSound(const AnimationSoundPairs& pairs, const std::string& argument);

}  // namespace KorvaneAudio
