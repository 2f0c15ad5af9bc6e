/*
 * Writes single-colour PNG images in the size of the screen or of a camera. Both captures build a
 * Texture2D and pass it to Write, which turns failures into false and a reason.
 */
#include "platform/render/ScreenCapture.h"

#include <exception>

#include "platform/camera/Camera.h"
#include "platform/io/File.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Screen.h"

namespace Engine {

namespace {

bool Write(const Texture2D& image, const std::filesystem::path& path, std::string& error) {
    const std::string bytes = image.EncodeToPNG();
    // Tested before the file is touched, so a failed encoding does not write an empty file.
    if (bytes.empty()) {
        error = "the image could not be encoded as PNG";
        return false;
    }
    try {
        File::WriteAllText(path, bytes);
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    return true;
}

}  // namespace

bool ScreenCapture::CaptureScreenshot(const std::filesystem::path& path, std::string& error) {
    return Write(Texture2D(Screen::Width(), Screen::Height(), Color::Black()), path, error);
}

bool ScreenCapture::CaptureTransparent(const Camera& camera, const std::filesystem::path& path, std::string& error) {
    // Only the camera's pixel size is used.
    return Write(Texture2D(camera.GetPixelWidth(), camera.GetPixelHeight(), Color::Clear()), path, error);
}

}  // namespace Engine
