/*
 * Parses a canvas's settings and answers questions about its place among nested canvases. Scale
 * factor and root checks both go through GetRootCanvas, whose result is cached against the
 * hierarchy version. Changes that move rectangles also tell RectTransform that layout changed.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SortingLayer.h"

namespace Engine {

std::string_view RenderModeName(RenderMode mode) {
    switch (mode) {
        case RenderMode::ScreenSpaceOverlay: return "ScreenSpaceOverlay";
        case RenderMode::ScreenSpaceCamera: return "ScreenSpaceCamera";
    }
    return "";
}

bool TryParseRenderMode(std::string_view name, RenderMode& mode) {
    // Compares against RenderModeName, so the names have a single source; on failure mode keeps
    // its previous value.
    for (RenderMode candidate : {RenderMode::ScreenSpaceOverlay, RenderMode::ScreenSpaceCamera}) {
        if (RenderModeName(candidate) != name) continue;
        mode = candidate;
        return true;
    }
    return false;
}

void Canvas::ReadFields(FieldReader& fields) {
    if (fields.Has("renderMode")) {
        const std::string name = fields.String("renderMode");
        if (!TryParseRenderMode(name, _renderMode)) fields.Fail("renderMode", "unknown render mode '" + name + "'");
    }
    _overrideSorting = fields.Bool("overrideSorting", _overrideSorting);
    if (fields.Has("sortingLayerName")) {
        const std::string name = fields.String("sortingLayerName");
        const int id = SortingLayer::NameToID(name);
        // NameToID answers 0 for an unknown name, which is also the id of the first layer, so the
        // name itself has to be compared to tell the two apart.
        if (id == 0 && name != SortingLayer::IDToName(0))
            fields.Fail("sortingLayerName", "unknown sorting layer '" + name + "'");
        _sortingLayerId = id;
    }
    _sortingOrder = fields.Int("sortingOrder", _sortingOrder);
    // Goes through the setter, so a factor of 0 or below in the fields leaves the current one.
    SetScaleFactor(fields.Float("scaleFactor", _scaleFactor));
}

void Canvas::SetRenderMode(RenderMode mode) {
    // An overlay root places its rectangle on the screen; other modes do not.
    if (mode != _renderMode) RectTransform::LayoutChanged();
    _renderMode = mode;
}

void Canvas::SetSortingLayerID(int id) { _sortingLayerId = SortingLayer::IsValid(id) ? id : 0; }

std::string Canvas::GetSortingLayerName() const { return SortingLayer::IDToName(_sortingLayerId); }

void Canvas::SetSortingLayerName(const std::string& name) { _sortingLayerId = SortingLayer::NameToID(name); }

float Canvas::GetScaleFactor() const {
    const Canvas* root = GetRootCanvas();
    // The recursion is one step deep, because the root's own root is itself.
    return root == this ? _scaleFactor : root->GetScaleFactor();
}

void Canvas::SetScaleFactor(float factor) {
    if (factor <= 0.0f || factor == _scaleFactor) return;
    _scaleFactor = factor;
    RectTransform::LayoutChanged();
}

bool Canvas::IsRootCanvas() const { return GetRootCanvas() == this; }

const Canvas* Canvas::GetRootCanvas() const {
    // Asked by every element's layout each frame: the walk up runs again only
    // when an object moved or a component came or went.
    const std::uint64_t version = GameObject::HierarchyVersion();
    if (_rootVersion == version) return _root;
    // The walk starts at the parent and overwrites root at each canvas met, so the last one found
    // is the topmost. With none above, the canvas is its own root. Enabled state is not considered
    // here.
    const Canvas* root = this;
    if (const GameObject* object = GetGameObject())
        for (const GameObject* node = object->GetParent(); node != nullptr; node = node->GetParent())
            if (const Canvas* above = node->GetComponent<Canvas>()) root = above;
    _root = root;
    _rootVersion = version;
    return root;
}

Canvas* Canvas::GetRootCanvas() { return const_cast<Canvas*>(static_cast<const Canvas*>(this)->GetRootCanvas()); }

}  // namespace Engine
