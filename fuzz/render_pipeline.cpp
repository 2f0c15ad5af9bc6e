// The render pipeline file (render/RenderPipeline.json) read as the game first
// asks for a feature: any file gives renderers of named features or no list
// (a broken file leaves the features off), and every feature read is found by
// its name as a feature of that name.
#include <string>

#include "fuzz/support/FuzzContent.h"
#include "fuzz/support/FuzzSupport.h"
#include "platform/core/Runtime.h"
#include "platform/render/RenderPipeline.h"

FUZZ_TARGET(data, size) {
    Fuzz::TakeBack();
    Fuzz::WriteContentFile("render/RenderPipeline.json", Fuzz::Text(data, size));
    {
        Engine::Runtime runtime(Fuzz::ContentRoot());
        if (const auto* list = Engine::RenderPipeline::CurrentAsset().RendererDataList()) {
            for (const Engine::RendererData& renderer : *list)
                for (const auto& feature : renderer.rendererFeatures) {
                    Fuzz::Check(feature != nullptr, "a renderer holds an empty feature", Fuzz::Text(data, size));
                    const Engine::RendererFeature* found = Engine::RenderPipeline::FindFeature(feature->name);
                    Fuzz::Check(found != nullptr && found->name == feature->name,
                                "a feature read is not found by its name", Fuzz::Text(data, size));
                }
        }
    }
    // Without a runtime nothing is read: the next input's file is read afresh.
    Engine::RenderPipeline::Reset();
    return 0;
}
