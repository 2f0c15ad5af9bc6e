#pragma once

#include <string_view>

namespace Engine {
class AudioMixerGroup;
}

namespace KorvaneAudio {

// Turns an authored output group plus a path hint into a group of the
// canonical mixer. Static like the resolver it stands for; until one is set,
// sources play into the authored group as it is.
class IMixerRoutingResolver {
public:
    virtual ~IMixerRoutingResolver() = default;
    virtual Engine::AudioMixerGroup* NormalizeGroup(Engine::AudioMixerGroup* group, std::string_view pathHint) = 0;

    static IMixerRoutingResolver* Current() { return _current; }
    static void SetCurrent(IMixerRoutingResolver* resolver) { _current = resolver; }

private:
    static inline IMixerRoutingResolver* _current = nullptr;
};

}  // namespace KorvaneAudio
