#pragma once

#include <array>
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Rect.h"

namespace Engine {

class Canvas;
class RectTransform;

// Told when a rectangle's own layout changes (its anchors, pivot or size, or
// those of a rectangle above it), which moves its corners without moving its
// transform. Changes of the hierarchy, the screen or a canvas's scale move
// the versions every rectangle reads (GameObject::HierarchyVersion,
// RectTransform::LayoutVersion) and are not told. One rectangle at a time.
class RectLayoutWatcher {
public:
    virtual void OnRectLayoutChanged(RectTransform& rect) = 0;
    // The rectangle watched, null once it is gone.
    const RectTransform* WatchedRect() const { return _watchedRect; }

protected:
    ~RectLayoutWatcher() = default;

private:
    friend class RectTransform;
    const RectTransform* _watchedRect = nullptr;
    RectLayoutWatcher* _nextLayoutWatcher = nullptr;
};

// The rectangle of a UI element, laid out in its parent's rectangle: anchors
// (fractions of the parent), a pivot (fraction of its own size), the size
// beyond the anchors (sizeDelta) and the pivot's offset from the anchors
// (anchored position). It sits next to the object's Transform and keeps the
// transform's local x and y where the layout puts them; moving the transform
// directly (or re-parenting it) moves the anchored position with it, as a
// host engine does. A root canvas's rectangle is the screen divided by its
// scale factor.
//
// Sizes, the parent's rectangle and the driving canvas are kept until the
// layout version moves: any change of hierarchy or components (the engine's
// hierarchy version), of the screen or a canvas scale; or, for this rectangle
// and the rectangles below it only, of its anchors, pivot or size.
class RectTransform final : public Component {
public:
    ENGINE_CLASS(RectTransform, Component)
    void ReadFields(FieldReader& fields) override;

    ~RectTransform() override;

    // Something rectangles depend on changed outside them (screen, canvas scale).
    static void LayoutChanged() { ++_layoutVersion; }
    static std::uint64_t LayoutVersion() { return _layoutVersion; }

    // A watcher watches one rectangle: adding it here takes it off another.
    // Watching leaves the rectangle as it is.
    void AddLayoutWatcher(RectLayoutWatcher& watcher) const;
    void RemoveLayoutWatcher(RectLayoutWatcher& watcher) const;

    glm::vec2 GetAnchorMin() const { return _anchorMin; }
    void SetAnchorMin(glm::vec2 anchorMin);
    glm::vec2 GetAnchorMax() const { return _anchorMax; }
    void SetAnchorMax(glm::vec2 anchorMax);
    glm::vec2 GetPivot() const { return _pivot; }
    void SetPivot(glm::vec2 pivot);
    glm::vec2 GetSizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(glm::vec2 sizeDelta);

    glm::vec2 GetAnchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 position);

    // Lower-left and upper-right corners relative to the anchors.
    glm::vec2 GetOffsetMin() const;
    void SetOffsetMin(glm::vec2 offset);
    glm::vec2 GetOffsetMax() const;
    void SetOffsetMax(glm::vec2 offset);

    // In the element's own space, relative to its pivot.
    Rect GetRect() const;
    glm::vec2 GetSize() const { return Size(); }

    // Lower left, upper left, upper right, lower right.
    std::array<glm::vec3, 4> GetWorldCorners() const;
    // A pass over many elements in which nothing moves but the layout's own
    // placing (a pointer ray's candidates): in it each rectangle up the
    // chains syncs once, not once for every element below it.
    static void BeginPass() { ++_pass; }
    std::array<glm::vec3, 4> GetWorldCornersInPass() const;
    // The x and y bounds of those corners (low x, low y, high x, high y), kept with them.
    // Asked of every pointer ray's candidate: what is kept is answered here.
    const glm::vec4& GetWorldCornersBoundsInPass() const {
        if (!KeptCornersHold()) (void)KeptWorldCorners(true);
        return _cornersBounds;
    }

    // The parent's rectangle, or null when the parent has none.
    RectTransform* GetParentRectTransform() const;

private:
    // Deeper chains of rectangles than this re-lay out everything instead.
    static constexpr int kMaxSubtreeDepth = 64;

    const Canvas* DrivingCanvas() const;
    // Its anchors, pivot or size changed: it and the rectangles below it
    // (through rectangles) lay out again; the rest keep what they worked out.
    void SubtreeLayoutChanged(int depth = 0);
    // Every part only grows, so an equal sum means none of them moved.
    std::uint64_t Version() const { return GameObject::HierarchyVersion() + _layoutVersion + _subtreeVersion; }
    // The kept corners are this layout's and this pose's.
    bool KeptCornersHold() const {
        const GameObject* object = GetGameObject();
        return object != nullptr && _cornersVersion == Version() &&
               _cornersChange == object->GetTransform().ChangeCount();
    }
    // The cached lookups and size, refreshed when the version moved.
    void Refresh() const;
    glm::vec2 Size() const;
    glm::vec2 AnchorReference() const;
    void Sync() const;
    void SyncChain() const;
    void SyncChainInPass() const;
    std::array<glm::vec3, 4> SyncedWorldCorners() const;
    const std::array<glm::vec3, 4>& KeptWorldCorners(bool inPass) const;
    void Place(glm::vec2 localPosition) const;

    glm::vec2 _anchorMin{0.5f};
    glm::vec2 _anchorMax{0.5f};
    glm::vec2 _pivot{0.5f};
    glm::vec2 _sizeDelta{100.0f};
    // The layout's state beside the transform: what was last placed there
    // tells a layout change from a direct move of the transform.
    mutable glm::vec2 _anchoredPosition{0.0f};
    mutable glm::vec2 _placedLocal{0.0f};
    mutable bool _placed = false;
    bool _authoredAnchoredPosition = false;

    static inline std::uint64_t _layoutVersion = 1;
    mutable RectLayoutWatcher* _layoutWatchers = nullptr;
    // Moves with every layout change of this rectangle or one above it.
    std::uint64_t _subtreeVersion = 0;
    mutable std::uint64_t _lookupVersion = 0;
    mutable std::uint64_t _sizeVersion = 0;
    mutable RectTransform* _parentRect = nullptr;
    mutable const Canvas* _drivingCanvas = nullptr;
    mutable glm::vec2 _size{0.0f};
    static inline std::uint64_t _pass = 1;
    mutable std::uint64_t _syncedPass = 0;
    // The world corners last worked out, kept while the layout version and
    // the transform's change count stay (nothing up the chain moved).
    mutable std::array<glm::vec3, 4> _corners{};
    mutable glm::vec4 _cornersBounds{0.0f};
    mutable std::uint64_t _cornersVersion = 0;
    mutable std::uint32_t _cornersChange = 0;
};

}  // namespace Engine
