/*
 * Resolves mixer paths to groups of the canonical mixer and remembers the hits in a static cache
 * shared by all callers. NormalizeGroup is the entry with a fallback: it tries the path first and
 * hands the authored group to MixerGuard only if that gives nothing.
 */
#include "audio/mixer/MixerRoutingResolver.h"

#include <functional>
#include <string>
#include <unordered_map>

#include "audio/mixer/MixerGuard.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/core/Object.h"

namespace KorvaneAudio {

namespace {

struct PathHash {
    using is_transparent = void;
    // Together with is_transparent and std::equal_to<>, this lets find take a string_view as it
    // is; a std::string is built only when a path is stored.
    std::size_t operator()(std::string_view path) const { return std::hash<std::string_view>{}(path); }
};

// Exactly as asked (case matters); only successes are kept.
std::unordered_map<std::string, Engine::Ref<Engine::AudioMixerGroup>, PathHash, std::equal_to<>>& ByPath() {
    static std::unordered_map<std::string, Engine::Ref<Engine::AudioMixerGroup>, PathHash, std::equal_to<>> cache;
    return cache;
}

}  // namespace

Engine::AudioMixerGroup* MixerRoutingResolver::ResolveByPath(std::string_view path) {
    if (path.empty()) return nullptr;
    Engine::AudioMixer* canonical = MixerGuard::CanonicalMixer();
    if (canonical == nullptr) return nullptr;
    auto& cache = ByPath();
    if (const auto found = cache.find(path); found != cache.end()) {
        if (Engine::AudioMixerGroup* group = found->second.Get()) return group;
        cache.erase(found);  // its mixer went: resolve again
    }
    const std::vector<Engine::AudioMixerGroup*> groups = canonical->FindMatchingGroups(path);
    if (groups.empty()) return nullptr;
    Engine::AudioMixerGroup* group = SelectExactMatch(groups, path);
    // No match bears the exact name, so the first one is taken. That element may itself be null,
    // which the next check catches before anything is cached.
    if (group == nullptr) group = groups.front();
    if (group == nullptr) return nullptr;
    cache.emplace(std::string(path), group);
    return group;
}

Engine::AudioMixerGroup* MixerRoutingResolver::SelectExactMatch(const std::vector<Engine::AudioMixerGroup*>& groups,
                                                                std::string_view path) {
    const std::size_t slash = path.rfind('/');
    // For "Master/SFX/Steps" the last slash is at index 10 and the leaf is "Steps"; a path without
    // a slash is its own leaf.
    const std::string_view leaf = slash == std::string_view::npos ? path : path.substr(slash + 1);
    for (Engine::AudioMixerGroup* group : groups)
        if (group != nullptr && group->GetName() == leaf) return group;
    return nullptr;
}

Engine::AudioMixerGroup* MixerRoutingResolver::NormalizeGroup(Engine::AudioMixerGroup* group,
                                                              std::string_view pathHint) {
    if (!pathHint.empty())
        if (Engine::AudioMixerGroup* resolved = ResolveByPath(pathHint)) return resolved;
    // Reached with an empty hint, without a canonical mixer or when no group matches. A null group
    // comes back as null, so callers must check the result.
    return MixerGuard::EnsureCanonical(group, pathHint);
}

void MixerRoutingResolver::ClearCache() { ByPath().clear(); }

std::size_t MixerRoutingResolver::CachedPathCount() { return ByPath().size(); }

}  // namespace KorvaneAudio
