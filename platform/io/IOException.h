#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

// A failed file or folder operation; the text names the operation, the path
// and the system's reason.
class IOException : public std::runtime_error {
public:
    IOException(std::string_view operation, const std::filesystem::path& path, std::string_view reason);
    explicit IOException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Engine
