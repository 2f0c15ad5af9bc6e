#pragma once

#include <cstdint>
#include <string>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/ui/RenderMode.h"

namespace Engine {

// A surface UI elements are drawn on. A root canvas (no canvas above it) is
// sized to the screen divided by its scale factor; a nested canvas draws with
// its parent's order unless it overrides sorting. Headless: it keeps what the
// game reads back.
class Canvas final : public Component {
public:
    ENGINE_CLASS(Canvas, Component)
    void ReadFields(FieldReader& fields) override;

    RenderMode GetRenderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode);

    bool GetOverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool overrideSorting) { _overrideSorting = overrideSorting; }

    int GetSortingLayerID() const { return _sortingLayerId; }
    // Unknown ids fall back to the "Default" layer.
    void SetSortingLayerID(int id);
    std::string GetSortingLayerName() const;
    void SetSortingLayerName(const std::string& name);

    int GetSortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // Only a root canvas's own factor counts; nested ones read the root's.
    float GetScaleFactor() const;
    // Non-positive factors are ignored.
    void SetScaleFactor(float factor);

    bool IsRootCanvas() const;
    // The topmost canvas at or above this one.
    Canvas* GetRootCanvas();
    const Canvas* GetRootCanvas() const;

private:
    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    bool _overrideSorting = false;
    int _sortingLayerId = 0;
    int _sortingOrder = 0;
    float _scaleFactor = 1.0f;
    mutable const Canvas* _root = nullptr;
    mutable std::uint64_t _rootVersion = 0;  // the hierarchy version _root was found at
};

}  // namespace Engine
