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

FUZZ_TARGET(data, size) {
    Fuzz::WriteInputContent(Fuzz::Text(data, size));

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
