/*
 * Scrolls a content rectangle inside a view by changing its anchored position. UpdateBounds
 * measures both in the view's local space, and CalculateOffset turns those kept bounds into the
 * shift that closes a gap at an edge, so bounds must be fresh before it is asked. Drag handlers
 * place the content straight from the pointer; LateUpdate then springs or coasts it when no drag
 * is on, samples speed while one is, and raises onValueChanged against the state saved by
 * UpdatePrevData.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "platform/camera/RectangleUtility.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

namespace Engine {

namespace {

// Indexed by the enum's numeric value in both directions, so the order here must follow
// MovementType, and the bound in MovementTypeName must follow the size.
constexpr std::array<std::string_view, 3> MovementTypeNames{"Unrestricted", "Elastic", "Clamped"};

// The tolerance grows with the values: around 1000 it is 0.001, while near zero the epsilon term
// keeps it from shrinking to nothing.
bool Approximately(float a, float b) {
    return std::fabs(b - a) <
           std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::epsilon() * 8.0f);
}

// Gives the part of an overshoot that stays visible, with its sign. It flattens as the pull grows
// and stays below viewSize: with a view of 100, an overshoot of 100 gives about 35.5.
float RubberDelta(float overStretching, float viewSize) {
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring step; velocity carries over from call to call. deltaTime must be
// above zero, because the overshoot branch divides by it.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // Keeps omega finite when the elasticity is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float originalTo = target;
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // True once the step has passed the target: it then ends exactly there with zero velocity, so
    // the spring doesn't swing back and forth.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        velocity = (output - originalTo) / deltaTime;
    }
    return output;
}

bool LocalPoint(const RectTransform& rect, const glm::vec2& screenPoint, const Camera* camera, glm::vec2& local) {
    return RectangleUtility::ScreenPointToLocalPointInRectangle(rect.GetWorldCorners(), rect.GetSize(), rect.GetPivot(),
                                                                screenPoint, camera, local);
}

}  // namespace

std::string_view ScrollRect::MovementTypeName(MovementType type) {
    const int index = static_cast<int>(type);
    return index >= 0 && index < 3 ? MovementTypeNames[size_t(index)] : std::string_view();
}

bool ScrollRect::TryParseMovementType(std::string_view name, MovementType& type) {
    for (size_t i = 0; i < MovementTypeNames.size(); ++i) {
        if (MovementTypeNames[i] != name) continue;
        type = static_cast<MovementType>(i);
        return true;
    }
    return false;
}

void ScrollRect::ReadFields(FieldReader& fields) {
    fields.Reference("content", _content);
    fields.Reference("viewport", _viewport);
    _horizontal = fields.Bool("horizontal", _horizontal);
    _vertical = fields.Bool("vertical", _vertical);
    // Without the field the current type stays; an unknown name leaves it alone too, as
    // TryParseMovementType writes only on a match.
    if (fields.Has("movementType")) {
        const std::string name = fields.String("movementType");
        if (!TryParseMovementType(name, _movementType))
            fields.Fail("movementType", "unknown movement type '" + name + "'");
    }
    _elasticity = fields.Float("elasticity", _elasticity);
    _inertia = fields.Bool("inertia", _inertia);
    _decelerationRate = fields.Float("decelerationRate", _decelerationRate);
}

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* viewport = _viewport.Get()) return viewport;
    return GetComponent<RectTransform>();
}

// Both results are in the view's local space, so they can be compared whatever the content's own
// scale or rotation. If either rectangle is missing, both come back as zero.
void ScrollRect::UpdateBounds(Bounds& view, Bounds& content) const {
    const RectTransform* viewRect = ViewRect();
    const RectTransform* contentRect = _content.Get();
    if (viewRect == nullptr || contentRect == nullptr) {
        view = content = Bounds{};
        return;
    }
    const Rect rect = viewRect->GetRect();
    view = Bounds{rect.Min(), rect.Max()};
    const Transform& viewTransform = *viewRect->GetTransform();
    // Starts inside out so that the first corner replaces both ends; lowest() is needed because
    // min() is the smallest positive float.
    content = Bounds{glm::vec2(std::numeric_limits<float>::max()), glm::vec2(std::numeric_limits<float>::lowest())};
    for (const glm::vec3& corner : contentRect->GetWorldCorners()) {
        const glm::vec2 local(viewTransform.InverseTransformPoint(corner));
        content.min = glm::min(content.min, local);
        content.max = glm::max(content.max, local);
    }
    // Content smaller than the view counts as view-sized, placed by its pivot.
    glm::vec2 size = content.Size();
    glm::vec2 centre = (content.min + content.max) * 0.5f;
    const glm::vec2 excess = view.Size() - size;
    const glm::vec2 pivot = contentRect->GetPivot();
    for (int axis = 0; axis < 2; ++axis) {
        if (excess[axis] <= 0.0f) continue;
        // Pads on the side away from the pivot. Content 0..60 with pivot 0 in a view 0..100 has an
        // excess of 40, so its centre goes from 30 to 50 and its bounds become 0..100, the left
        // edge staying put.
        centre[axis] -= excess[axis] * (pivot[axis] - 0.5f);
        size[axis] = view.Size()[axis];
    }
    content = Bounds{centre - size * 0.5f, centre + size * 0.5f};
}

float ScrollRect::GetHorizontalNormalizedPosition() const {
    Bounds view, content;
    UpdateBounds(view, content);
    // With nothing hidden there is no range to divide by, so the answer is one end or the other.
    // Otherwise a view 0..100 over content -50..250 reads 50 / 200 = 0.25.
    if (content.Size().x <= view.Size().x || Approximately(content.Size().x, view.Size().x))
        return view.min.x > content.min.x ? 1.0f : 0.0f;
    return (view.min.x - content.min.x) / (content.Size().x - view.Size().x);
}

float ScrollRect::GetVerticalNormalizedPosition() const {
    Bounds view, content;
    UpdateBounds(view, content);
    if (content.Size().y <= view.Size().y || Approximately(content.Size().y, view.Size().y))
        return view.min.y > content.min.y ? 1.0f : 0.0f;
    return (view.min.y - content.min.y) / (content.Size().y - view.Size().y);
}

glm::vec2 ScrollRect::GetNormalizedPosition() const {
    return {GetHorizontalNormalizedPosition(), GetVerticalNormalizedPosition()};
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

// Works even on an axis whose scrolling is switched off. For a view 0..100 and content 0..300,
// value 0.5 hides 200 * 0.5 on the low side, so the content's low edge goes to -100. Values
// outside 0..1 are not clamped here.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* content = _content.Get();
    if (content == nullptr) return;
    UpdateBounds();
    const float hiddenLength = _contentBounds.Size()[axis] - _viewBounds.Size()[axis];
    const float contentBoundsMin = _viewBounds.min[axis] - value * hiddenLength;
    glm::vec2 anchored = content->GetAnchoredPosition();
    const float target = anchored[axis] + contentBoundsMin - _contentBounds.min[axis];
    // A move this small is dropped, and the velocity is then kept as well.
    if (std::fabs(anchored[axis] - target) <= 0.01f) return;
    anchored[axis] = target;
    content->SetAnchoredPosition(anchored);
    _velocity[axis] = 0.0f;
    UpdateBounds();
}

// Returns the shift to add after moving the content by delta, zero where no gap opens. A view
// 0..100 with content at 20..220 has a gap of 20 on the left, so x is -20. Gaps within 0.001 count
// as rounding noise. It reads the kept bounds, so delta must be counted from the position they
// were measured at.
glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
    glm::vec2 offset(0.0f);
    if (_movementType == MovementType::Unrestricted) return offset;
    glm::vec2 min = _contentBounds.min + delta;
    glm::vec2 max = _contentBounds.max + delta;
    if (_horizontal) {
        const float maxOffset = _viewBounds.max.x - max.x;
        const float minOffset = _viewBounds.min.x - min.x;
        if (minOffset < -0.001f) offset.x = minOffset;
        else if (maxOffset > 0.001f) offset.x = maxOffset;
    }
    if (_vertical) {
        const float maxOffset = _viewBounds.max.y - max.y;
        const float minOffset = _viewBounds.min.y - min.y;
        // The top edge is tested first here, as the left edge is for x, so it wins if both ends
        // show a gap.
        if (maxOffset > 0.001f) offset.y = maxOffset;
        else if (minOffset < -0.001f) offset.y = minOffset;
    }
    return offset;
}

// Locked axes keep their present coordinate. Bounds are measured again after a move, so LateUpdate
// compares and saves up-to-date ones.
void ScrollRect::SetContentAnchoredPosition(glm::vec2 position) {
    RectTransform* content = _content.Get();
    if (content == nullptr) return;
    const glm::vec2 current = content->GetAnchoredPosition();
    if (!_horizontal) position.x = current.x;
    if (!_vertical) position.y = current.y;
    if (position == current) return;
    content->SetAnchoredPosition(position);
    UpdateBounds();
}

// A press alone stops coasting content, before any drag begins.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { _velocity = glm::vec2(0.0f); }

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* content = _content.Get();
    const RectTransform* viewRect = ViewRect();
    if (!IsActiveAndEnabled() || content == nullptr || viewRect == nullptr) return;
    UpdateBounds();
    _pointerStartLocalCursor = glm::vec2(0.0f);
    // The cursor is measured in the view rather than in the content, whose own movement would
    // otherwise feed back into the drag.
    LocalPoint(*viewRect, eventData.position, eventData.pressEventCamera(), _pointerStartLocalCursor);
    _contentStartPosition = content->GetAnchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* content = _content.Get();
    const RectTransform* viewRect = ViewRect();
    if (!_dragging || !IsActiveAndEnabled() || content == nullptr || viewRect == nullptr) return;
    glm::vec2 localCursor;
    if (!LocalPoint(*viewRect, eventData.position, eventData.pressEventCamera(), localCursor)) return;
    UpdateBounds();
    // Worked out from the start of the drag, not added up per event, so the resistance applied
    // below doesn't accumulate.
    glm::vec2 position = _contentStartPosition + (localCursor - _pointerStartLocalCursor);
    const glm::vec2 offset = CalculateOffset(position - content->GetAnchoredPosition());
    position += offset;
    if (_movementType == MovementType::Elastic) {
        // The offset has already put the content back at the edge; this lets it out again by the
        // damped amount. Pulled 100 past the edge of a 100 wide view, it shows about 35.5.
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0.0f) position[axis] -= RubberDelta(offset[axis], _viewBounds.Size()[axis]);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { _dragging = false; }

// Makes the next LateUpdate save a baseline without raising onValueChanged or deriving a speed
// from an old position.
void ScrollRect::OnEnable() { _hasPrevData = false; }

void ScrollRect::OnDisable() {
    // OnDrag does nothing until another OnBeginDrag, so a drag cut off here doesn't resume on
    // enabling.
    _dragging = false;
    _velocity = glm::vec2(0.0f);
}

void ScrollRect::LateUpdate() {
    RectTransform* content = _content.Get();
    if (content == nullptr) return;
    UpdateBounds();
    const float deltaTime = Time::UnscaledDeltaTime();
    glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
    // Guards the divisions by deltaTime; a change is still reported below on a frame of zero
    // length.
    if (deltaTime > 0.0f) {
        if (!_dragging && (offset != glm::vec2(0.0f) || _velocity != glm::vec2(0.0f))) {
            const glm::vec2 current = content->GetAnchoredPosition();
            glm::vec2 position = current;
            for (int axis = 0; axis < 2; ++axis) {
                // The spring takes over an axis that is past its edge, even with inertia off, and
                // starts from the speed the content already has.
                if (_movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                    float speed = _velocity[axis];
                    position[axis] = SmoothDamp(current[axis], current[axis] + offset[axis], speed, _elasticity,
                                                deltaTime);
                    if (std::fabs(speed) < 1.0f) speed = 0.0f;
                    _velocity[axis] = speed;
                } else if (_inertia) {
                    // The power makes the slowdown independent of frame rate: at a rate of 0.135,
                    // a speed of 1000 falls to about 367 after half a second and 135 after a full
                    // one.
                    _velocity[axis] *= std::pow(_decelerationRate, deltaTime);
                    if (std::fabs(_velocity[axis]) < 1.0f) _velocity[axis] = 0.0f;
                    position[axis] += _velocity[axis] * deltaTime;
                } else {
                    _velocity[axis] = 0.0f;
                }
            }
            // Bounds still belong to current, so the whole step is passed as delta and whatever
            // would open a gap is taken back before the move.
            if (_movementType == MovementType::Clamped) position += CalculateOffset(position - current);
            SetContentAnchoredPosition(position);
        }
        if (_dragging && _inertia && _hasPrevData) {
            // Needs _prevPosition from the previous frame, so it must run before UpdatePrevData.
            // Blending evens out jerky pointer input: a 0.02 s frame takes 20% of the new speed,
            // and frames of 0.1 s or more take all of it.
            const glm::vec2 newVelocity = (content->GetAnchoredPosition() - _prevPosition) / deltaTime;
            _velocity = glm::mix(_velocity, newVelocity, std::min(1.0f, deltaTime * 10.0f));
        }
    }
    // Bounds are compared too, so resizing the view or the content also raises the event.
    if (!_hasPrevData || _viewBounds != _prevViewBounds || _contentBounds != _prevContentBounds ||
        content->GetAnchoredPosition() != _prevPosition) {
        // Read before UpdatePrevData sets the flag. Saving before raising means that content moved
        // by a listener counts as a new change next frame.
        const bool report = _hasPrevData;
        UpdatePrevData();
        if (report) onValueChanged.Raise(GetNormalizedPosition());
    }
}

void ScrollRect::UpdatePrevData() {
    if (RectTransform* content = _content.Get()) _prevPosition = content->GetAnchoredPosition();
    _prevViewBounds = _viewBounds;
    _prevContentBounds = _contentBounds;
    _hasPrevData = true;
}

}  // namespace Engine
