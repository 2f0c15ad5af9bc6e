/*
 * Keeps two process-wide values, the data folder and the last opened address, in function-local
 * statics, which are built on first use and so do not depend on the initialization order of other
 * source files.
 */
#include "platform/io/Application.h"

#include <utility>

#include "platform/core/Log.h"

namespace Engine {

namespace {
std::filesystem::path& DataPath() {
    static std::filesystem::path path = ".";
    return path;
}

std::string& OpenedUrl() {
    static std::string url;
    return url;
}
}  // namespace

const std::filesystem::path& Application::PersistentDataPath() { return DataPath(); }

void Application::SetPersistentDataPath(std::filesystem::path path) { DataPath() = std::move(path); }

void Application::OpenURL(std::string_view url) {
    OpenedUrl() = std::string(url);
    Log::Info("Application.OpenURL: " + OpenedUrl());
}

const std::string& Application::LastOpenedURL() { return OpenedUrl(); }

void Application::ResetOpenedURL() { OpenedUrl().clear(); }

}  // namespace Engine
