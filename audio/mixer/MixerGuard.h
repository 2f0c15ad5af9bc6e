#pragma once

#include <string_view>

namespace Engine {
class AudioMixer;
class AudioMixerGroup;
}  // namespace Engine

namespace KorvaneAudio {

// The canonical mixer, loaded once at start, and the remap of authored
// groups onto its groups. Static: a whole-game reload keeps both (the
// resolver that loaded the mixer survives it).
class MixerGuard {
public:
    // Null until the resolver's load succeeds (or once the mixer is freed).
    static Engine::AudioMixer* CanonicalMixer();
    // Also forgets every group remap.
    static void SetCanonical(Engine::AudioMixer* mixer);

    // The canonical mixer for any non-null mixer once it exists; otherwise
    // the given one, untouched.
    static Engine::AudioMixer* EnsureCanonical(Engine::AudioMixer* mixer);
    // A group of the canonical mixer standing for `group`: the group itself
    // when it already is one, else the first group matching the hint, else
    // its namesake; the group unchanged when none is found. Never null for a
    // non-null group.
    static Engine::AudioMixerGroup* EnsureCanonical(Engine::AudioMixerGroup* group, std::string_view pathHint);

    // Forgets the mixer and the remap (start of a test or of the host).
    static void Reset();
};

}  // namespace KorvaneAudio
