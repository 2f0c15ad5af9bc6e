#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

// Where the game may keep files between runs: the host's --data-dir, a
// temporary folder in tests. Survives a whole-game reload.
class Application {
public:
    // The working folder until the host (or a test) sets one.
    static const std::filesystem::path& PersistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path path);

    // Hands a web address to the device's browser. Headless there is none:
    // the address is logged and kept, so the host and tests can see it.
    static void OpenURL(std::string_view url);
    // The last address given to OpenURL; "" when none since the last reset.
    static const std::string& LastOpenedURL();
    static void ResetOpenedURL();
};

}  // namespace Engine
