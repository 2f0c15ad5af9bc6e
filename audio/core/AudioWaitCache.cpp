/*
 * Finds or makes one scaled wait per duration, in a map that nothing here erases from.
 */
#include "audio/core/AudioWaitCache.h"

#include <map>

namespace KorvaneAudio {

namespace {
std::map<float, Engine::WaitForSeconds>& Scaled() {
    static std::map<float, Engine::WaitForSeconds> scaled;  // node-based: references stay valid
    return scaled;
}
}  // namespace

const Engine::WaitForSeconds& AudioWaitCache::ForSeconds(float duration) {
    auto& scaled = Scaled();
    auto it = scaled.find(duration);
    // Durations match exactly: asking for 0.5 twice makes one entry, while 0.5 and 0.51 make two.
    if (it == scaled.end()) it = scaled.emplace(duration, Engine::WaitForSeconds(duration)).first;
    return it->second;
}

std::size_t AudioWaitCache::CachedCount() { return Scaled().size(); }

}  // namespace KorvaneAudio
