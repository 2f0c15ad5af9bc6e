#include "platform/render/RenderPipeline.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/core/ContentError.h"
#include "platform/core/ContentFile.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace Engine {

namespace {

struct State {
    std::vector<RendererFeature> features;
    bool loaded = false;
};

State& Pipeline() {
    static State state;
    if (!state.loaded) {
        state.loaded = true;
        if (Runtime* runtime = Runtime::TryCurrent()) {
            const std::filesystem::path file = runtime->ContentRoot() / "render" / "RenderPipeline.json";
            std::error_code error;
            if (std::filesystem::exists(file, error)) {
                try {
                    nlohmann::json document;
                    ReadContentDocument(file, document);
                    for (const auto& entry : document.at("features"))
                        state.features.push_back(
                            RendererFeature{entry.at("name").get<std::string>(), entry.value("active", true)});
                } catch (const std::exception& failure) {
                    // A broken pipeline file leaves the features off; drawing does not depend on it.
                    Log::Error(std::string("Render pipeline not read: ") + failure.what());
                }
            }
        }
    }
    return state;
}

}  // namespace

RendererFeature* RenderPipeline::FindFeature(std::string_view name) {
    for (RendererFeature& feature : Pipeline().features)
        if (feature.name == name) return &feature;
    return nullptr;
}

void RenderPipeline::AddFeature(std::string name, bool active) {
    Pipeline().features.push_back(RendererFeature{std::move(name), active});
}

const std::vector<RendererFeature>& RenderPipeline::Features() { return Pipeline().features; }

void RenderPipeline::Reset() {
    State& state = Pipeline();
    state.features.clear();
    state.loaded = false;
}

}  // namespace Engine
