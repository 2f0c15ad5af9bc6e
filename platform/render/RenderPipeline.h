#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A named pass of a renderer that can be switched on and off; its concrete
// class is its kind.
class RendererFeature {
public:
    virtual ~RendererFeature() = default;
    std::string name;
    bool isActive = true;
    void SetActive(bool active) { isActive = active; }
};

// Draws chosen layers again with overrides (the kind "RenderObjects").
class RenderObjectsFeature : public RendererFeature {};
// A full-screen material pass (the kind "FullScreenPass").
class FullScreenPassFeature : public RendererFeature {};

// One renderer of the pipeline with its features in order.
struct RendererData {
    std::string name;
    std::vector<std::unique_ptr<RendererFeature>> rendererFeatures;
};

// The render pipeline asset of the current quality level: its list of
// renderer data, absent when the asset has none.
class RenderPipelineAsset {
public:
    // Null when the asset carries no renderer data list.
    const std::vector<RendererData>* RendererDataList() const { return _hasList ? &_rendererDataList : nullptr; }
    std::vector<RendererData>& EditRendererDataList() {
        _hasList = true;
        return _rendererDataList;
    }
    void ClearRendererDataList() {
        _rendererDataList.clear();
        _hasList = false;
    }

private:
    std::vector<RendererData> _rendererDataList;
    bool _hasList = false;
};

// The pipeline as far as the game switches it. Read from
// content/render/RenderPipeline.json of the current runtime the first time it
// is asked for (none without the file):
//   {"rendererData": [{"name", "features": [{"type": "RenderObjects|FullScreenPass", "name", "active"}]}]}
// or the short form {"features": [{"name", "active"}]} (one renderer of
// render-objects features). Process-wide, as the pipeline asset is.
class RenderPipeline {
public:
    static RenderPipelineAsset& CurrentAsset();
    // The first feature of any kind with that name; null when none.
    static RendererFeature* FindFeature(std::string_view name);
    // A render-objects feature on the first renderer (made when missing).
    static void AddFeature(std::string name, bool active);
    // Forgets the asset and reads the file again on the next lookup; for tests.
    static void Reset();
};

}  // namespace Engine
