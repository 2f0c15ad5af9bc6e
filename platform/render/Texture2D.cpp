/*
 * Keeps an image as one tightly packed block of RGBA bytes, top row first, and converts between
 * those bytes and float colours. Pixel access goes through the same offset, (y * width + x) * 4,
 * behind a bounds check. Bilinear sampling is built on GetPixel, and the PNG functions hand the
 * block straight to libpng, whose RGBA format has the same layout.
 */
#include "platform/render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <png.h>

namespace Engine {

namespace {

// Clamps before scaling so out-of-range channels saturate instead of wrapping: 1.5 gives 255, and
// 0.5 gives 127.5, rounded to 128.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

// Negative sizes become 0, which leaves an empty image with no pixels.
Texture2D::Texture2D(int width, int height, const Color& fill)
    : _width(std::max(width, 0)), _height(std::max(height, 0)) {
    _pixels.resize(static_cast<size_t>(_width) * static_cast<size_t>(_height) * 4);
    const std::uint8_t rgba[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    for (size_t i = 0; i < _pixels.size(); i += 4) std::memcpy(&_pixels[i], rgba, 4);
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    std::uint8_t* pixel = &_pixels[(static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)) * 4];
    pixel[0] = ToByte(color.r);
    pixel[1] = ToByte(color.g);
    pixel[2] = ToByte(color.b);
    pixel[3] = ToByte(color.a);
}

Color Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return Color::Clear();
    const std::uint8_t* pixel =
        &_pixels[(static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)) * 4];
    return Color(pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f);
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    // An empty image would make wrap divide by zero, and a non-finite coordinate has no valid
    // conversion to int.
    if (_width == 0 || _height == 0 || !std::isfinite(u) || !std::isfinite(v)) return Color::Clear();
    // Pixel centres sit at half steps; rows count from the top, v from the bottom.
    const float x = (u - std::floor(u)) * static_cast<float>(_width) - 0.5f;
    const float y = (v - std::floor(v)) * static_cast<float>(_height) - 0.5f;
    const float x0 = std::floor(x), y0 = std::floor(y);
    const float tx = x - x0, ty = y - y0;
    // The second modulo brings negative indices into range. With width 4 and u = 0, x is -0.5, so
    // left is wrap(-1) = 3, right is 0 and tx is 0.5: the seam blends the last and first columns
    // equally.
    const auto wrap = [](int i, int size) { return ((i % size) + size) % size; };
    const int left = wrap(static_cast<int>(x0), _width), right = wrap(static_cast<int>(x0) + 1, _width);
    const int low = wrap(static_cast<int>(y0), _height), high = wrap(static_cast<int>(y0) + 1, _height);
    const Color bottom = Color::Lerp(GetPixel(left, _height - 1 - low), GetPixel(right, _height - 1 - low), tx);
    const Color top = Color::Lerp(GetPixel(left, _height - 1 - high), GetPixel(right, _height - 1 - high), tx);
    return Color::Lerp(bottom, top, ty);
}

std::string Texture2D::EncodeToPNG() const {
    if (_width == 0 || _height == 0) return {};
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(_width);
    image.height = static_cast<png_uint_32>(_height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With a null buffer libpng only reports the size needed; the second call below does the
    // writing. A row stride of 0 means tightly packed rows.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, _pixels.data(), 0, nullptr) || size == 0) {
        png_image_free(&image);
        return {};
    }
    std::string bytes(size, '\0');
    const bool written = png_image_write_to_memory(&image, bytes.data(), &size, 0, _pixels.data(), 0, nullptr) != 0;
    png_image_free(&image);
    if (!written) return {};
    bytes.resize(size);
    return bytes;
}

bool Texture2D::LoadPNG(const std::string& bytes, Texture2D& result) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return false;
    // Set after the header is read, so libpng converts whatever the file holds to the four bytes
    // per pixel that the buffer is sized for.
    image.format = PNG_FORMAT_RGBA;
    Texture2D read(static_cast<int>(image.width), static_cast<int>(image.height));
    const bool finished = png_image_finish_read(&image, nullptr, read._pixels.data(), 0, nullptr) != 0;
    png_image_free(&image);
    if (!finished) return false;
    // Decoding goes into a local image first, so the caller's image is unchanged on failure.
    result = std::move(read);
    return true;
}

}  // namespace Engine
