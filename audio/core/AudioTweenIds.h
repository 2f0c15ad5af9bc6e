#pragma once

#include <cstdint>
#include <string_view>

namespace KorvaneAudio {

// Tween ids are numbers; the audio code names its fades with texts
// ("CinematicStart", "MuteAmb") and hashes them here, so a tag reaches the
// same tweens wherever it is given. An empty tag is no id (0).
constexpr std::int64_t AudioTweenId(std::string_view tag) {
    if (tag.empty()) return 0;
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : tag) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    const auto id = static_cast<std::int64_t>(hash & 0x7fffffffffffffffull);
    return id == 0 ? 1 : id;
}

}  // namespace KorvaneAudio
