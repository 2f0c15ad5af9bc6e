#include "platform/io/Application.h"

#include <utility>

namespace Engine {

namespace {
std::filesystem::path& DataPath() {
    static std::filesystem::path path = ".";
    return path;
}
}  // namespace

const std::filesystem::path& Application::PersistentDataPath() { return DataPath(); }

void Application::SetPersistentDataPath(std::filesystem::path path) { DataPath() = std::move(path); }

}  // namespace Engine
