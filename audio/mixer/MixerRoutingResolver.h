#pragma once

#include <string_view>
#include <vector>

namespace Engine {
class AudioMixerGroup;
}

namespace KorvaneAudio {

// Group resolution by path on the canonical mixer, with a cache of the paths
// that resolved (a failed path is asked again next time). Static, for the
// whole run.
class MixerRoutingResolver {
public:
    // Null for an empty path, before the canonical mixer exists, or when no
    // group matches: callers then fall back to their authored group.
    static Engine::AudioMixerGroup* ResolveByPath(std::string_view path);
    // The first group named like the path's last element, or null.
    static Engine::AudioMixerGroup* SelectExactMatch(const std::vector<Engine::AudioMixerGroup*>& groups,
                                                     std::string_view path);
    // The path's group when it resolves, else the canonical stand-in of the
    // authored group.
    static Engine::AudioMixerGroup* NormalizeGroup(Engine::AudioMixerGroup* group, std::string_view pathHint);
    static void ClearCache();
    static std::size_t CachedPathCount();
};

}  // namespace KorvaneAudio
