#pragma once

#include <filesystem>
#include <string>

#include "platform/io/Application.h"
#include "tests/support/TestHost.h"

namespace Tests {

// A fresh persistent data folder for one test; the previous one comes back
// when it goes.
class ScopedDataFolder {
public:
    ScopedDataFolder() : _previous(Engine::Application::PersistentDataPath()) {
        Engine::Application::SetPersistentDataPath(_folder.Path());
    }
    ~ScopedDataFolder() { Engine::Application::SetPersistentDataPath(_previous); }
    ScopedDataFolder(const ScopedDataFolder&) = delete;
    ScopedDataFolder& operator=(const ScopedDataFolder&) = delete;

    const std::filesystem::path& Path() const { return _folder.Path(); }

private:
    TempFolder _folder;
    std::filesystem::path _previous;
};

}  // namespace Tests
