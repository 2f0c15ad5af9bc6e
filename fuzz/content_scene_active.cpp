// The content loader with activation: the input is a scene document and,
// after NUL bytes, templates it may use as "Fuzz0", "Fuzz1", ... The scene is
// loaded as the game loads one and runs for two frames; a bad document is a
// ContentError naming the file, and what the components throw while running
// is the frame loop's to log.
#include "fuzz/support/FuzzContent.h"
#include "fuzz/support/FuzzSupport.h"
#include "platform/FrameServices.h"
#include "platform/core/ContentError.h"
#include "platform/core/Runtime.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Quiet();
    Fuzz::ContentRoot();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto parts = Fuzz::Split(Fuzz::Text(data, size), std::string_view("\0", 1), 4);
    const std::string_view scene = parts.front();
    parts.erase(parts.begin());
    Fuzz::WriteInputContent(scene, parts);

    Engine::Runtime runtime(Fuzz::ContentRoot());
    Engine::InstallFrameServices(runtime);
    try {
        runtime.LoadScene("Fuzz");
    } catch (const Engine::ContentError& error) {
        Fuzz::Check(!error.File().empty(), "a content error names no file", error.what());
        return 0;
    }
    runtime.Step(1.0f / 90.0f);
    runtime.Step(1.0f / 90.0f);
    return 0;
}
