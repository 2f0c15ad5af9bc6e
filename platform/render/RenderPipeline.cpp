/*
 * Holds one process-wide pipeline asset and fills it from a JSON file on first use. The public
 * methods reach it through Pipeline(), which does the loading, so whichever is called first
 * triggers the read. Read and MakeFeature turn the document into renderers that own their
 * features, and a failure in them is logged instead of reaching the caller.
 */
#include "platform/render/RenderPipeline.h"

#include <filesystem>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/ContentError.h"
#include "platform/core/ContentFile.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace Engine {

namespace {

struct RenderPipelineState {
    RenderPipelineAsset asset;
    bool loaded = false;
};

std::unique_ptr<RendererFeature> MakeFeature(const nlohmann::json& entry) {
    // The type may be left out, which is how entries of the short form become render-objects
    // features; the name is required and at() throws without it.
    const std::string type = entry.value("type", std::string("RenderObjects"));
    std::unique_ptr<RendererFeature> feature;
    if (type == "RenderObjects") feature = std::make_unique<RenderObjectsFeature>();
    else if (type == "FullScreenPass") feature = std::make_unique<FullScreenPassFeature>();
    else throw std::runtime_error("unknown renderer feature type '" + type + "'");
    feature->name = entry.at("name").get<std::string>();
    feature->isActive = entry.value("active", true);
    return feature;
}

void Read(const nlohmann::json& document, RenderPipelineAsset& asset) {
    std::vector<RendererData> list;
    if (document.contains("rendererData")) {
        for (const auto& data : document.at("rendererData")) {
            RendererData renderer;
            renderer.name = data.value("name", std::string());
            for (const auto& entry : data.at("features")) renderer.rendererFeatures.push_back(MakeFeature(entry));
            list.push_back(std::move(renderer));
        }
    } else {
        RendererData renderer;
        renderer.name = "Renderer";
        for (const auto& entry : document.at("features")) renderer.rendererFeatures.push_back(MakeFeature(entry));
        list.push_back(std::move(renderer));
    }
    // The list is built aside and moved in last, so an exception halfway leaves the asset
    // untouched. An empty "rendererData" array still gives a list that is present but empty, which
    // differs from null.
    asset.EditRendererDataList() = std::move(list);
}

RenderPipelineState& Pipeline() {
    static RenderPipelineState state;
    if (!state.loaded) {
        // Set before the read, so a missing file or a failed read is not tried again on each
        // lookup, only after Reset.
        state.loaded = true;
        if (Runtime* runtime = Runtime::TryCurrent()) {
            const std::filesystem::path file = runtime->ContentRoot() / "render" / "RenderPipeline.json";
            std::error_code error;
            if (std::filesystem::exists(file, error)) {
                try {
                    nlohmann::json document;
                    ReadContentDocument(file, document);
                    Read(document, state.asset);
                } catch (const std::exception& failure) {
                    // A broken pipeline file leaves the features off; drawing does not depend on it.
                    state.asset.ClearRendererDataList();
                    Log::Error(std::string("Render pipeline not read: ") + failure.what());
                }
            }
        }
    }
    return state;
}

}  // namespace

RenderPipelineAsset& RenderPipeline::CurrentAsset() { return Pipeline().asset; }

// The pointer belongs to the asset and is valid until the list is cleared or replaced.
RendererFeature* RenderPipeline::FindFeature(std::string_view name) {
    const std::vector<RendererData>* list = Pipeline().asset.RendererDataList();
    if (list == nullptr) return nullptr;
    for (const RendererData& data : *list)
        for (const auto& feature : data.rendererFeatures)
            if (feature->name == name) return feature.get();
    return nullptr;
}

void RenderPipeline::AddFeature(std::string name, bool active) {
    // The file is loaded first when needed, so the new feature goes after those it lists. If an
    // earlier feature has the same name, FindFeature keeps returning that one.
    std::vector<RendererData>& list = Pipeline().asset.EditRendererDataList();
    if (list.empty()) list.push_back(RendererData{"Renderer", {}});
    auto feature = std::make_unique<RenderObjectsFeature>();
    feature->name = std::move(name);
    feature->isActive = active;
    list.front().rendererFeatures.push_back(std::move(feature));
}

void RenderPipeline::Reset() {
    RenderPipelineState& state = Pipeline();
    state.asset.ClearRendererDataList();
    // The next Pipeline() call loads again. Feature pointers handed out before are dead by now,
    // but the reference from CurrentAsset still refers to the same object.
    state.loaded = false;
}

}  // namespace Engine
