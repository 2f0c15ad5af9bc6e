/*
 * Builds the engine world and the temporary folders that tests run in, and takes them down again.
 * A TestHost given no content folder makes one and owns it; one given a folder uses it and leaves
 * it in place. Documents are written under that folder, and the runtime advances only as the test
 * steps it.
 */
#include "tests/support/TestHost.h"

#include "platform/FrameServices.h"
#include "platform/io/FileWriter.h"

#include <atomic>
#include <fstream>
#include <random>

#include <unistd.h>

namespace Tests {

namespace {
std::filesystem::path MakeTempPath() {
    static std::atomic<unsigned> counter{0};
    // The process id separates programs running together and the counter separates calls within
    // one; the random part covers a process id that comes round again.
    std::random_device device;
    const std::string name = "tundralis-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
                             std::to_string(device());
    return std::filesystem::temp_directory_path() / name;
}
}  // namespace

TempFolder::TempFolder() : _path(MakeTempPath()) { std::filesystem::create_directories(_path); }

TempFolder::~TempFolder() {
    // No write of the engine's file writer may land in the folder after it goes.
    Engine::FileWriter::Shared().WaitIdle();
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

TestHost::TestHost(std::filesystem::path contentRoot, bool frameServices) : _contentRoot(std::move(contentRoot)) {
    if (_contentRoot.empty()) {
        _contentRoot = MakeTempPath();
        std::filesystem::create_directories(_contentRoot);
        _ownsContent = true;
    }
    _runtime = std::make_unique<Engine::Runtime>(_contentRoot);
    if (frameServices) Engine::InstallFrameServices(*_runtime);
}

TestHost::~TestHost() {
    // The runtime goes before the content folder it was built on is removed.
    _runtime.reset();
    if (_ownsContent) {
        std::error_code ignored;
        std::filesystem::remove_all(_contentRoot, ignored);
    }
}

void TestHost::WriteContent(const std::string& relativePath, const std::string& text) {
    const std::filesystem::path file = _contentRoot / relativePath;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream << text;
}

void TestHost::StepFrames(int count, float delta) {
    for (int i = 0; i < count; ++i) _runtime->Step(delta);
}

}  // namespace Tests
