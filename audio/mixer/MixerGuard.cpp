/*
 * Holds one process-wide canonical mixer and translates groups of other mixers into its groups.
 * Both the mixer and the remembered translations sit in a single static state that is built on
 * first use. A translation tries the cheap answers first, the group itself and then a remembered
 * one, before it searches by path hint and by name.
 */
#include "audio/mixer/MixerGuard.h"

#include <cstdint>
#include <unordered_map>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/core/Object.h"

namespace KorvaneAudio {

namespace {

struct GuardState {
    Engine::Ref<Engine::AudioMixer> canonical;
    // Source group's instance id to the canonical group standing for it.
    std::unordered_map<std::uint64_t, Engine::Ref<Engine::AudioMixerGroup>> remap;
};

GuardState& State() {
    static GuardState state;
    return state;
}

Engine::AudioMixerGroup* Remember(Engine::AudioMixerGroup& group, Engine::AudioMixerGroup* canonical) {
    State().remap[group.GetInstanceId()] = canonical;
    return canonical;
}

}  // namespace

Engine::AudioMixer* MixerGuard::CanonicalMixer() { return State().canonical.Get(); }

void MixerGuard::SetCanonical(Engine::AudioMixer* mixer) {
    State().canonical = mixer;
    // The remembered groups were found in the previous mixer and would otherwise still be handed
    // out as canonical.
    State().remap.clear();
}

void MixerGuard::Reset() { SetCanonical(nullptr); }

Engine::AudioMixer* MixerGuard::EnsureCanonical(Engine::AudioMixer* mixer) {
    Engine::AudioMixer* canonical = CanonicalMixer();
    return canonical != nullptr && mixer != nullptr ? canonical : mixer;
}

Engine::AudioMixerGroup* MixerGuard::EnsureCanonical(Engine::AudioMixerGroup* group, std::string_view pathHint) {
    Engine::AudioMixer* canonical = CanonicalMixer();
    if (group == nullptr || canonical == nullptr) return group;
    if (group->GetAudioMixer() == canonical) return group;
    auto& remap = State().remap;
    // The key is the source group alone, so a stored answer also serves later calls that bring
    // another hint.
    if (const auto found = remap.find(group->GetInstanceId()); found != remap.end()) {
        if (Engine::AudioMixerGroup* stored = found->second.Get()) return stored;
        // The stored group has been freed; the searches below may store a new one under the same
        // id.
        remap.erase(found);
    }
    if (!pathHint.empty()) {
        const std::vector<Engine::AudioMixerGroup*> matches = canonical->FindMatchingGroups(pathHint);
        if (!matches.empty() && matches.front() != nullptr) return Remember(*group, matches.front());
    }
    // Names need not be unique: the first namesake in the order of Groups() wins.
    for (const auto& candidate : canonical->Groups())
        if (candidate != nullptr && candidate->GetName() == group->GetName()) return Remember(*group, candidate.get());
    return group;  // not stored: the search runs again next time
}

}  // namespace KorvaneAudio
