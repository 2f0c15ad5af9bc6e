#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A named pass of the render pipeline that can be switched on and off.
struct RendererFeature {
    std::string name;
    bool isActive = true;
    void SetActive(bool active) { isActive = active; }
};

// The render pipeline of the current quality level, as far as the game
// switches it: its renderer features by name. Read from
// content/render/RenderPipeline.json ({"features": [{"name", "active"}]}) of
// the current runtime the first time it is asked for (none without the
// file); process-wide, as the pipeline asset is.
class RenderPipeline {
public:
    // Null when the pipeline has no such feature.
    static RendererFeature* FindFeature(std::string_view name);
    static void AddFeature(std::string name, bool active);
    static const std::vector<RendererFeature>& Features();
    // Forgets the features and reads the file again on the next lookup; for tests.
    static void Reset();
};

}  // namespace Engine
