#include "platform/ui/PointerTargets.h"

#include <algorithm>
#include <cmath>

#include "platform/camera/RectangleUtility.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reparenting.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RenderMode.h"
#include "platform/ui/Screen.h"

namespace Engine {

namespace {
void EraseOne(std::vector<PointerTarget*>& list, const PointerTarget* target) {
    const auto it = std::find(list.begin(), list.end(), target);
    if (it == list.end()) return;
    *it = list.back();
    list.pop_back();
}
}  // namespace

PointerTarget::~PointerTarget() { PointerTargets::Leave(*this); }

void PointerTarget::OnTransformChanged(Transform& /*transform*/) { PointerTargets::Wait(*this); }

void PointerTarget::OnRectLayoutChanged(RectTransform& /*rect*/) { PointerTargets::Wait(*this); }

bool PointerTarget::ContainsOnOverlay(const glm::vec2& point) {
    if (_answerKept && point == _answeredAt) return _answer;
    const RectTransform* rect = _image->Place().rect;
    _answer = rect != nullptr && RectangleUtility::RectangleContainsScreenPoint(rect->GetWorldCornersInPass(), point, nullptr);
    _answeredAt = point;
    _answerKept = true;
    return _answer;
}

void PointerTargets::Join(PointerTarget& target) {
    if (target._kind != PointerTarget::Kind::Out) return;
    // Room for a HUD's worth of targets at once, so that targets joining,
    // moving and being told of changes in play allocate nothing.
    if (_joined.capacity() == 0) {
        for (std::vector<PointerTarget*>* list : {&_joined, &_waiting, &_looking}) list->reserve(128);
        _everywhere.reserve(16);
        for (std::vector<PointerTarget*>& cell : _cells) cell.reserve(16);
    }
    target._kind = PointerTarget::Kind::Unplaced;
    target._slot = _joined.size();
    _joined.push_back(&target);
    if (Transform* transform = target._image->GetTransform()) {
        transform->AddWatcher(target);
        target._watchedTransform = transform;
    }
    Wait(target);
}

void PointerTargets::Leave(PointerTarget& target) {
    if (target._kind == PointerTarget::Kind::Out) return;
    Unplace(target);
    PointerTarget* last = _joined.back();
    _joined[target._slot] = last;
    last->_slot = target._slot;
    _joined.pop_back();
    if (target._waiting) {
        EraseOne(_waiting, &target);
        EraseOne(_looking, &target);
        target._waiting = false;
    }
    if (target._watchedTransform != nullptr) target._watchedTransform->RemoveWatcher(target);
    target._watchedTransform = nullptr;
    if (const RectTransform* rect = target.WatchedRect()) rect->RemoveLayoutWatcher(target);
    target._kind = PointerTarget::Kind::Out;
    target._answerKept = false;
}

void PointerTargets::Wait(PointerTarget& target) {
    if (target._kind == PointerTarget::Kind::Out || target._waiting) return;
    target._waiting = true;
    _waiting.push_back(&target);
}

void PointerTargets::Unplace(PointerTarget& target) {
    if (target._kind == PointerTarget::Kind::Everywhere) EraseOne(_everywhere, &target);
    if (target._kind == PointerTarget::Kind::Boxed)
        for (int row = target._cells[1]; row <= target._cells[3]; ++row)
            for (int column = target._cells[0]; column <= target._cells[2]; ++column)
                EraseOne(_cells[static_cast<std::size_t>(row * Columns + column)], &target);
    target._cells[2] = target._cells[3] = -1;
    target._kind = PointerTarget::Kind::Unplaced;
}

int PointerTargets::Column(float x) {
    const float at = x / _cellWidth;
    if (!(at >= 1.0f)) return 0;
    if (at >= float(Columns)) return Columns - 1;
    return static_cast<int>(at);
}

int PointerTargets::Row(float y) {
    const float at = y / _cellHeight;
    if (!(at >= 1.0f)) return 0;
    if (at >= float(Rows)) return Rows - 1;
    return static_cast<int>(at);
}

void PointerTargets::Refresh(Runtime& runtime) {
    // One pass of the rectangles per ray: each up the chains syncs once for
    // all the targets looked at and tested.
    RectTransform::BeginPass();
    const std::uint64_t hierarchy = GameObject::HierarchyVersion();
    const std::uint64_t layout = RectTransform::LayoutVersion();
    const std::uint64_t reparents = ReparentCount();
    if (_hierarchyVersion != 0 && layout == _layoutVersion && hierarchy - _hierarchyVersion == reparents - _reparents) {
        // Only moves to other parents (a footprint back to its pool): a moved
        // target was told by its transform, and the others kept their chains.
        // A parked one may have come under a canvas.
        if (hierarchy != _hierarchyVersion)
            for (PointerTarget* target : _joined)
                if (target->_kind == PointerTarget::Kind::Parked) Wait(*target);
    } else {
        // Anything may have moved: every target is looked at again (its kept
        // corners tell whether they still hold).
        _layoutVersion = layout;
        _cellWidth = float(std::max(Screen::Width(), 1)) / float(Columns);
        _cellHeight = float(std::max(Screen::Height(), 1)) / float(Rows);
        for (PointerTarget* target : _joined) Wait(*target);
    }
    _hierarchyVersion = hierarchy;
    _reparents = reparents;
    if (_waiting.empty()) return;
    _looking.swap(_waiting);
    for (PointerTarget* target : _looking) {
        target->_waiting = false;
        Look(*target, runtime);
    }
    _looking.clear();
}

void PointerTargets::Look(PointerTarget& target, Runtime& runtime) {
    ++_looks;
    const Image& image = *target._image;
    // What a ray in another runtime, or under a canvas that is off, would not
    // touch waits until one would.
    if (image.EnabledIn() != &runtime) {
        Wait(target);
        return;
    }
    const Image::CanvasPlace& place = image.Place();
    if (place.rect == nullptr || place.root == nullptr) {
        Unplace(target);
        target._kind = PointerTarget::Kind::Parked;
        return;
    }
    if (!place.root->IsActiveAndEnabled()) {
        Wait(target);
        return;
    }
    place.rect->AddLayoutWatcher(target);
    target._answerKept = false;
    Place(target, *place.root, *place.rect);
    // Syncing the chain may have moved the target itself; what it was told
    // then is in the corners just worked out.
    if (target._waiting) {
        EraseOne(_waiting, &target);
        target._waiting = false;
    }
}

void PointerTargets::Place(PointerTarget& target, const Canvas& root, const RectTransform& rect) {
    glm::vec4 box(0.0f);
    bool finite = false;
    if (root.GetRenderMode() == RenderMode::ScreenSpaceOverlay) {
        // The rectangle test's own first step, on the bounds kept with the corners.
        const glm::vec4& bounds = rect.GetWorldCornersBoundsInPass();
        const glm::vec2 low(bounds.x, bounds.y), high(bounds.z, bounds.w);
        const glm::vec2 margin = (high - low) * 1e-4f + glm::vec2(1e-3f);
        box = glm::vec4(low.x - margin.x, low.y - margin.y, high.x + margin.x, high.y + margin.y);
        finite = std::isfinite(box.x) && std::isfinite(box.y) && std::isfinite(box.z) && std::isfinite(box.w);
    }
    if (!finite) {
        if (target._kind == PointerTarget::Kind::Everywhere) return;
        Unplace(target);
        target._kind = PointerTarget::Kind::Everywhere;
        _everywhere.push_back(&target);
        return;
    }
    target._box = box;
    const int cells[4] = {Column(box.x), Row(box.y), Column(box.z), Row(box.w)};
    if (target._kind == PointerTarget::Kind::Boxed && std::equal(cells, cells + 4, target._cells)) return;
    Unplace(target);
    target._kind = PointerTarget::Kind::Boxed;
    std::copy(cells, cells + 4, target._cells);
    for (int row = cells[1]; row <= cells[3]; ++row)
        for (int column = cells[0]; column <= cells[2]; ++column)
            _cells[static_cast<std::size_t>(row * Columns + column)].push_back(&target);
}

}  // namespace Engine
