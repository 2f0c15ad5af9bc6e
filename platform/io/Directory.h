#pragma once

#include <filesystem>

namespace Engine {

// Folders. Errors as for File: Exists answers false, CreateDirectory throws
// IOException.
class Directory {
public:
    static bool Exists(const std::filesystem::path& path);
    // Creates the folder and any missing parents; an existing folder is fine.
    // Throws IOException when a file is in the way or the system refuses.
    static void CreateDirectory(const std::filesystem::path& path);
};

}  // namespace Engine
