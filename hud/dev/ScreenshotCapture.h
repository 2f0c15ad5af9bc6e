#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"

namespace Tundralis::Debug {

// The testers' screenshot tool, driven from outside: pictures go to a
// "Screenshots" folder under the working folder, named by the local time to
// the second (two in one second overwrite each other). A folder or file that
// cannot be written is a logged error, never a crash.
class ScreenshotCapture : public Engine::Component {
public:
    ENGINE_CLASS(ScreenshotCapture, Component)
    static constexpr std::string_view DIRECTORY_NAME = "Screenshots";

    // Creates the folder when missing; empty when it cannot be made (logged).
    std::filesystem::path GetPath() const;
    // "Screenshot_12-27-2026_02-55-10.png" for that local time: the invariant
    // date and time text with "/" and ":" as "-" and blanks as "_".
    static std::string FileName(std::int64_t unixSeconds);

    // Both answer whether a file was written.
    bool CaptureScreenshot();
    bool TakeTransparentScreenshot();
    void OpenFolder() {}

    // The folder the "Screenshots" folder is made in; the working folder unless set.
    void SetBaseFolder(std::filesystem::path folder) { _baseFolder = std::move(folder); }

private:
    std::filesystem::path _baseFolder;
};

}  // namespace Tundralis::Debug
