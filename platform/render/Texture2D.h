#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Color.h"

namespace Engine {

// An image in memory: 8-bit RGBA pixels, rows from the top.
class Texture2D {
public:
    Texture2D(int width, int height, const Color& fill = Color::Clear());

    int Width() const { return _width; }
    int Height() const { return _height; }
    const std::vector<std::uint8_t>& Pixels() const { return _pixels; }
    void SetPixel(int x, int y, const Color& color);
    Color GetPixel(int x, int y) const;
    // The colour at texture coordinate (u, v), (0, 0) the image's lower left
    // corner and (1, 1) its upper right, blended from the four nearest pixel
    // centres; coordinates outside 0..1 repeat the image. Clear for an empty image.
    Color GetPixelBilinear(float u, float v) const;

    // The image as a PNG file's bytes; empty when the encoder fails.
    std::string EncodeToPNG() const;
    // A PNG file's bytes read back; false for anything that is not one.
    static bool LoadPNG(const std::string& bytes, Texture2D& image);

private:
    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _pixels;
};

}  // namespace Engine
