#pragma once

#include <filesystem>

namespace Engine {

// Where the game may keep files between runs: the host's --data-dir, a
// temporary folder in tests. Survives a whole-game reload.
class Application {
public:
    // The working folder until the host (or a test) sets one.
    static const std::filesystem::path& PersistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path path);
};

}  // namespace Engine
