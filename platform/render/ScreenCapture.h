#pragma once

#include <filesystem>
#include <string>

namespace Engine {

class Camera;

// Pictures of what is drawn. Headless: the screen is the cleared frame
// (opaque black at the screen's size) and a camera renders nothing into its
// target, so a transparent clear leaves every pixel transparent.
class ScreenCapture {
public:
    // Writes the screen as PNG; false with the reason in `error` when the file
    // cannot be written.
    static bool CaptureScreenshot(const std::filesystem::path& path, std::string& error);
    // Renders the camera once into a temporary target of its pixel size
    // cleared to transparent and writes its pixels as PNG.
    static bool CaptureTransparent(const Camera& camera, const std::filesystem::path& path, std::string& error);
};

}  // namespace Engine
