#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace Tests {

// A fresh engine world for one test: its own content folder (a temp dir the
// test can write documents into), a log capture and fixed-delta frames.
class TestHost {
public:
    // With frameServices the routine/task scheduler and the tweens run in the frame.
    explicit TestHost(std::filesystem::path contentRoot = {}, bool frameServices = true);
    ~TestHost();

    Engine::Runtime& GetRuntime() { return *_runtime; }
    Engine::LogCapture& GetLog() { return _log; }
    const std::filesystem::path& ContentRoot() const { return _contentRoot; }

    // Writes a content document (path relative to the content root).
    void WriteContent(const std::string& relativePath, const std::string& text);

    void StepFrames(int count, float delta = 1.0f / 90.0f);

private:
    Engine::LogCapture _log;
    std::filesystem::path _contentRoot;
    bool _ownsContent = false;
    std::unique_ptr<Engine::Runtime> _runtime;
};

// A unique empty folder under the system temp folder, removed on destruction.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace Tests
