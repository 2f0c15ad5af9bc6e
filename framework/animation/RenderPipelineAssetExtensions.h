#pragma once

#include <string_view>
#include <vector>

#include "platform/render/RenderPipeline.h"

namespace Brask {

// Finds a renderer feature of one kind by its exact name through a pipeline
// asset's renderer data, in list order, the first match winning.
class RenderPipelineAssetExtensions {
public:
    // The match with its active flag set; null without renderer data or a match.
    template <typename TFeature>
    static TFeature* EnableRenderFeature(Engine::RenderPipelineAsset* asset, std::string_view featureName, bool enable) {
        TFeature* feature = Find<TFeature>(asset, featureName);
        if (feature != nullptr) feature->SetActive(enable);
        return feature;
    }

    // False without renderer data or a match.
    template <typename TFeature>
    static bool IsRenderFeatureActive(Engine::RenderPipelineAsset* asset, std::string_view featureName) {
        const TFeature* feature = Find<TFeature>(asset, featureName);
        return feature != nullptr && feature->isActive;
    }

private:
    template <typename TFeature>
    static TFeature* Find(Engine::RenderPipelineAsset* asset, std::string_view featureName) {
        const std::vector<Engine::RendererData>* list = asset != nullptr ? asset->RendererDataList() : nullptr;
        if (list == nullptr) return nullptr;
        for (const Engine::RendererData& data : *list)
            for (const auto& feature : data.rendererFeatures)
                if (auto* typed = dynamic_cast<TFeature*>(feature.get()); typed != nullptr && typed->name == featureName)
                    return typed;
        return nullptr;
    }
};

}  // namespace Brask
