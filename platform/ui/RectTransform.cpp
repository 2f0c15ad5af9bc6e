/*
 * Keeps a rectangle's anchored position and its transform's local position in step, and works out
 * size and world corners from the rectangles above it. A change is not pushed down as new
 * positions: it raises versions and tells watchers, and a later read works its value out again
 * when the version it kept no longer matches. Position reads and the setters go through Sync
 * first, which either adopts a move made directly on the transform or moves the transform after
 * its anchors. A root canvas takes its size from the screen instead.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Screen.h"

namespace Engine {

// Clears both links of each watcher, since one that outlives the rectangle would otherwise call
// RemoveLayoutWatcher on a destroyed object.
RectTransform::~RectTransform() {
    while (RectLayoutWatcher* watcher = _layoutWatchers) {
        _layoutWatchers = watcher->_nextLayoutWatcher;
        watcher->_nextLayoutWatcher = nullptr;
        watcher->_watchedRect = nullptr;
    }
}

// The list runs through the watchers themselves, so a watcher is on one rectangle at a time:
// adding it here takes it off the previous one, and adding it twice does nothing.
void RectTransform::AddLayoutWatcher(RectLayoutWatcher& watcher) const {
    if (watcher._watchedRect == this) return;
    if (watcher._watchedRect != nullptr) watcher._watchedRect->RemoveLayoutWatcher(watcher);
    watcher._watchedRect = this;
    watcher._nextLayoutWatcher = _layoutWatchers;
    _layoutWatchers = &watcher;
}

void RectTransform::RemoveLayoutWatcher(RectLayoutWatcher& watcher) const {
    if (watcher._watchedRect != this) return;
    // Walks the links rather than the watchers, so the head is removed like any other entry.
    for (RectLayoutWatcher** link = &_layoutWatchers; *link != nullptr; link = &(*link)->_nextLayoutWatcher) {
        if (*link != &watcher) continue;
        *link = watcher._nextLayoutWatcher;
        break;
    }
    watcher._nextLayoutWatcher = nullptr;
    watcher._watchedRect = nullptr;
}

// The setters call this before they store the new value. A watcher should therefore only note the
// change, as PointerTarget does by queueing itself: a size read in the callback would still be the
// old one.
void RectTransform::SubtreeLayoutChanged(int depth) {
    if (depth > kMaxSubtreeDepth) {
        LayoutChanged();
        return;
    }
    ++_subtreeVersion;
    for (RectLayoutWatcher* watcher = _layoutWatchers; watcher != nullptr;) {
        // Read before the call, because a watcher that removes itself in the callback clears its
        // own link.
        RectLayoutWatcher* next = watcher->_nextLayoutWatcher;
        watcher->OnRectLayoutChanged(*this);
        watcher = next;
    }
    const GameObject* object = GetGameObject();
    if (object == nullptr) return;
    // A rectangle under an object without one does not lay out in this one.
    for (const auto& child : object->Children())
        if (RectTransform* rect = child->GetComponent<RectTransform>()) rect->SubtreeLayoutChanged(depth + 1);
}

void RectTransform::ReadFields(FieldReader& fields) {
    LayoutChanged();
    _anchorMin = fields.Vec2("anchorMin", _anchorMin);
    _anchorMax = fields.Vec2("anchorMax", _anchorMax);
    _pivot = fields.Vec2("pivot", _pivot);
    _sizeDelta = fields.Vec2("sizeDelta", _sizeDelta);
    // Only a position present in the data counts as authored; otherwise the first Sync takes the
    // position from the transform.
    if (fields.Has("anchoredPosition")) {
        _anchoredPosition = fields.Vec2("anchoredPosition");
        _authoredAnchoredPosition = true;
    }
}

void RectTransform::Refresh() const {
    const std::uint64_t version = Version();
    if (_lookupVersion == version) return;
    _lookupVersion = version;
    const GameObject* object = GetGameObject();
    // Only the direct parent counts: an object without a rectangle in between ends the chain, and
    // the size is then worked out against a parent of zero size.
    _parentRect = object != nullptr && object->GetParent() != nullptr
                      ? object->GetParent()->GetComponent<RectTransform>()
                      : nullptr;
    const Canvas* canvas = GetComponent<Canvas>();
    _drivingCanvas = canvas != nullptr && canvas->IsRootCanvas() ? canvas : nullptr;
}

RectTransform* RectTransform::GetParentRectTransform() const {
    Refresh();
    return _parentRect;
}

const Canvas* RectTransform::DrivingCanvas() const {
    Refresh();
    return _drivingCanvas;
}

glm::vec2 RectTransform::Size() const {
    Refresh();
    if (_sizeVersion == _lookupVersion) return _size;
    if (const Canvas* canvas = _drivingCanvas) {
        // Canvas units, not pixels: a screen 1920 wide at scale factor 2 is 960 units wide.
        _size = glm::vec2(float(Screen::Width()), float(Screen::Height())) / canvas->GetScaleFactor();
    } else {
        const glm::vec2 parentSize = _parentRect != nullptr ? _parentRect->Size() : glm::vec2(0.0f);
        // A parent 800 wide, anchors 0 to 1 and a delta of -20 give 780. With equal anchors the
        // delta alone is the size.
        _size = parentSize * (_anchorMax - _anchorMin) + _sizeDelta;
    }
    _sizeVersion = _lookupVersion;
    return _size;
}

Rect RectTransform::GetRect() const {
    const glm::vec2 size = Size();
    // The pivot is the local origin: size 100 x 40 with pivot (0.5, 0.5) starts at (-50, -20).
    return Rect(-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y);
}

glm::vec2 RectTransform::AnchorReference() const {
    const RectTransform* parent = GetParentRectTransform();
    const Rect parentRect = parent != nullptr ? parent->GetRect() : Rect();
    // The pivot picks the point between the anchors: in a parent spanning -200 to 200, anchors 0
    // to 1 with pivot 0.25 give -200 + 400 * 0.25 = -100.
    return parentRect.Min() + parentRect.Size() * glm::mix(_anchorMin, _anchorMax, _pivot);
}

void RectTransform::Place(glm::vec2 localPosition) const {
    Transform* transform = GetTransform();
    if (transform == nullptr) return;
    const float z = transform->GetLocalPosition().z;
    transform->SetLocalPosition(glm::vec3(localPosition, z));
    // Remembered so that Sync can tell this write from a move made by other code.
    _placedLocal = localPosition;
}

void RectTransform::Sync() const {
    Transform* transform = GetTransform();
    if (transform == nullptr) return;
    if (const Canvas* canvas = DrivingCanvas()) {
        // An overlay canvas covers the screen in pixels.
        if (canvas->GetRenderMode() == RenderMode::ScreenSpaceOverlay) {
            const float scale = canvas->GetScaleFactor();
            transform->SetPosition(glm::vec3(float(Screen::Width()) * 0.5f, float(Screen::Height()) * 0.5f, 0.0f));
            // Multiplies back the factor that Size divided by, so the canvas covers the screen's
            // pixels again.
            transform->SetLocalScale(glm::vec3(scale));
        }
        return;
    }
    const glm::vec2 local(transform->GetLocalPosition());
    const glm::vec2 reference = AnchorReference();
    if (!_placed) {
        _placed = true;
        if (_authoredAnchoredPosition) {
            Place(reference + _anchoredPosition);
        } else {
            _anchoredPosition = local - reference;
            _placedLocal = local;
        }
        return;
    }
    // The transform was moved from outside, and that move wins: with the reference at 100 and the
    // rectangle placed at 120, a local position of 150 turns the anchored position from 20 into
    // 50.
    if (local != _placedLocal) {
        _anchoredPosition = local - reference;
        _placedLocal = local;
        return;
    }
    // Here only the reference can have moved, for instance after the parent was resized: from 100
    // to 130, an anchored position of 20 moves the rectangle from 120 to 150.
    const glm::vec2 target = reference + _anchoredPosition;
    if (target != local) Place(target);
}

// World corners pass through the poses of the ancestors too, so those are brought up to date as
// well, topmost first.
void RectTransform::SyncChain() const {
    if (const RectTransform* parent = GetParentRectTransform()) parent->SyncChain();
    Sync();
}

glm::vec2 RectTransform::GetAnchoredPosition() const {
    Sync();
    if (DrivingCanvas() != nullptr) {
        const Transform* transform = GetTransform();
        return transform != nullptr ? glm::vec2(transform->GetLocalPosition()) : glm::vec2(0.0f);
    }
    return _anchoredPosition;
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    Sync();
    _anchoredPosition = position;
    Place(AnchorReference() + _anchoredPosition);
}

void RectTransform::SetAnchorMin(glm::vec2 anchorMin) {
    // Must come before the anchor changes: a direct move of the transform has to be measured
    // against the old reference, or it would be lost in the Place below.
    Sync();
    if (anchorMin != _anchorMin) SubtreeLayoutChanged();
    _anchorMin = anchorMin;
    Place(AnchorReference() + _anchoredPosition);
}

void RectTransform::SetAnchorMax(glm::vec2 anchorMax) {
    Sync();
    if (anchorMax != _anchorMax) SubtreeLayoutChanged();
    _anchorMax = anchorMax;
    Place(AnchorReference() + _anchoredPosition);
}

void RectTransform::SetPivot(glm::vec2 pivot) {
    Sync();
    // The children's anchors are placed in this rectangle, which the pivot moves.
    if (pivot != _pivot) SubtreeLayoutChanged();
    _pivot = pivot;
    Place(AnchorReference() + _anchoredPosition);
}

void RectTransform::SetSizeDelta(glm::vec2 sizeDelta) {
    Sync();
    if (sizeDelta != _sizeDelta) SubtreeLayoutChanged();
    // No Place is needed, as the anchor reference depends on the parent's rectangle, the anchors
    // and the pivot, not on this size.
    _sizeDelta = sizeDelta;
}

glm::vec2 RectTransform::GetOffsetMin() const { return GetAnchoredPosition() - _sizeDelta * _pivot; }

glm::vec2 RectTransform::GetOffsetMax() const { return GetAnchoredPosition() + _sizeDelta * (glm::vec2(1.0f) - _pivot); }

void RectTransform::SetOffsetMin(glm::vec2 offset) {
    Sync();
    const glm::vec2 change = offset - (_anchoredPosition - _sizeDelta * _pivot);
    // As SetSizeDelta: only a new size lays the subtree out again.
    if (change != glm::vec2(0.0f)) SubtreeLayoutChanged();
    _sizeDelta -= change;
    // Moves the pivot by its share so that the high edge stays: width 100, pivot 0.5, position 0,
    // low offset from -50 to -70 gives width 120 and position -10, and the high offset is still
    // -10 + 60 = 50.
    _anchoredPosition += change * (glm::vec2(1.0f) - _pivot);
    Place(AnchorReference() + _anchoredPosition);
}

void RectTransform::SetOffsetMax(glm::vec2 offset) {
    Sync();
    const glm::vec2 change = offset - (_anchoredPosition + _sizeDelta * (glm::vec2(1.0f) - _pivot));
    if (change != glm::vec2(0.0f)) SubtreeLayoutChanged();
    _sizeDelta += change;
    // The mirror case, keeping the low edge: with pivot 0 the position does not change at all.
    _anchoredPosition += change * _pivot;
    Place(AnchorReference() + _anchoredPosition);
}

// Siblings share their ancestors' sync: a hundred rectangles under one parent sync it once per
// pass. A move made after that is not picked up here until the pass number changes.
void RectTransform::SyncChainInPass() const {
    if (_syncedPass == _pass) return;
    if (const RectTransform* parent = GetParentRectTransform()) parent->SyncChainInPass();
    Sync();
    _syncedPass = _pass;
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const { return KeptWorldCorners(false); }

std::array<glm::vec3, 4> RectTransform::GetWorldCornersInPass() const { return KeptWorldCorners(true); }

const std::array<glm::vec3, 4>& RectTransform::KeptWorldCorners(bool inPass) const {
    // With the layout version and this transform's pose unchanged, no sync up
    // the chain can move anything: every change of a rectangle or a pose
    // there moves one or the other.
    const Transform* transform = GetTransform();
    if (KeptCornersHold()) return _corners;
    if (inPass) SyncChainInPass();
    else SyncChain();
    _corners = SyncedWorldCorners();
    glm::vec2 low(_corners[0]), high(_corners[0]);
    for (const glm::vec3& corner : _corners) {
        low = glm::min(low, glm::vec2(corner));
        high = glm::max(high, glm::vec2(corner));
    }
    // Low x, low y, high x, high y; the corners' depth is dropped.
    _cornersBounds = glm::vec4(low, high);
    if (transform != nullptr) {
        // Recorded after the sync, which may itself move this transform; a count taken earlier
        // would already be out of date.
        _cornersVersion = Version();
        _cornersChange = transform->ChangeCount();
    }
    return _corners;
}

std::array<glm::vec3, 4> RectTransform::SyncedWorldCorners() const {
    const Rect rect = GetRect();
    // Lower left, upper left, upper right, lower right. Without a transform they are returned in
    // local space.
    std::array<glm::vec3, 4> corners{glm::vec3(rect.XMin(), rect.YMin(), 0.0f), glm::vec3(rect.XMin(), rect.YMax(), 0.0f),
                                     glm::vec3(rect.XMax(), rect.YMax(), 0.0f), glm::vec3(rect.XMax(), rect.YMin(), 0.0f)};
    const Transform* transform = GetTransform();
    if (transform == nullptr) return corners;
    for (glm::vec3& corner : corners) corner = transform->TransformPoint(corner);
    return corners;
}

}  // namespace Engine
