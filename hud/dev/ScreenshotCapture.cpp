/*
 * Builds a time-stamped PNG path and has the engine write the picture there, either as a plain
 * capture or as a transparent one through the main camera. Both captures take their path from
 * GetPath, treat an empty one as a failure that is already logged, and pass the engine's answer
 * through Report.
 */
#include "hud/dev/ScreenshotCapture.h"

#include <ctime>
#include <exception>
#include <system_error>

#include "platform/camera/Camera.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/io/Directory.h"
#include "platform/render/ScreenCapture.h"

namespace Tundralis::Debug {

std::string ScreenshotCapture::FileName(std::int64_t unixSeconds) {
    const std::time_t time = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&time, &local);
    // With a four-digit year the text takes 19 characters and a terminator, so it fits; strftime
    // would leave the buffer unspecified if it did not.
    char text[32];
    std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &local);
    std::string name = "Screenshot_";
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c == '/' || *c == ':') name += '-';
        else if (*c == ' ') name += '_';
        else name += *c;
    }
    return name + ".png";
}

std::filesystem::path ScreenshotCapture::GetPath() const {
    std::error_code ignored;
    // Looked up at each call, so without a base folder a changed working directory moves later
    // pictures.
    const std::filesystem::path base = _baseFolder.empty() ? std::filesystem::current_path(ignored) : _baseFolder;
    const std::filesystem::path folder = base / DIRECTORY_NAME;
    try {
        Engine::Directory::CreateDirectory(folder);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Screenshot folder cannot be created: ") + e.what());
        return {};
    }
    // Made absolute so that a logged path can be found whatever the working folder was.
    return std::filesystem::absolute(folder, ignored) / FileName(Engine::Clock::UtcNowSeconds());
}

namespace {

bool Report(bool written, const std::filesystem::path& path, const std::string& error) {
    if (!written) Engine::Log::Error("Screenshot cannot be written to " + path.string() + ": " + error);
    return written;
}

}  // namespace

bool ScreenshotCapture::CaptureScreenshot() {
    const std::filesystem::path path = GetPath();
    if (path.empty()) return false;
    std::string error;
    return Report(Engine::ScreenCapture::CaptureScreenshot(path, error), path, error);
}

bool ScreenshotCapture::TakeTransparentScreenshot() {
    Engine::Camera* camera = Engine::Camera::Main();
    // Checked before GetPath, so a missing camera creates no folder.
    if (camera == nullptr) {
        Engine::Log::Error("Screenshot cannot be taken: there is no main camera");
        return false;
    }
    const std::filesystem::path path = GetPath();
    if (path.empty()) return false;
    std::string error;
    return Report(Engine::ScreenCapture::CaptureTransparent(*camera, path, error), path, error);
}

}  // namespace Tundralis::Debug
