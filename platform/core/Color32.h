#pragma once

#include <cstdint>

namespace Engine {

// RGBA colour with one byte per channel, as meshes store vertex colours.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    friend bool operator==(const Color32&, const Color32&) = default;
};

}  // namespace Engine
