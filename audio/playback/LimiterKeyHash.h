#pragma once

#include <cstdint>
#include <functional>

namespace KorvaneAudio {

// The limiter keys' hash: start with 17, then for each part multiply by 31
// and add the part's hash, wrapping in 32 bits.
class LimiterKeyHash {
public:
    LimiterKeyHash& Add(std::int32_t part) {
        _hash = static_cast<std::uint32_t>(_hash * 31u + static_cast<std::uint32_t>(part));
        return *this;
    }
    LimiterKeyHash& Add(const void* pointer) {
        return Add(static_cast<std::int32_t>(std::hash<const void*>{}(pointer)));
    }
    std::int32_t Value() const { return static_cast<std::int32_t>(_hash); }

private:
    std::uint32_t _hash = 17u;
};

}  // namespace KorvaneAudio
