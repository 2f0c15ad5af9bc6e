/*
 * Wraps the standard folder calls, turning their error codes into false or an IOException.
 */
#include "platform/io/Directory.h"

#include <system_error>

#include "platform/io/IOException.h"

namespace Engine {

bool Directory::Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

void Directory::CreateDirectory(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) throw IOException("Cannot create folder", path, error.message());
    // Checks the result too, so a normal return means a folder is there, whatever
    // create_directories reported.
    if (!Exists(path)) throw IOException("Cannot create folder", path, "a file is in the way");
}

}  // namespace Engine
