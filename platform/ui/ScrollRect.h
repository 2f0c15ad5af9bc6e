#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IInitializePotentialDragHandler.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectTransform.h"

namespace Engine {

// A scroll view: drags move the content inside the viewport (its own
// rectangle when no viewport is set) along the axes it scrolls. The
// normalised position is 0 at the left or bottom end and 1 at the right or
// top end of the content; content no larger than the view reads 0 or 1 by
// where it sits. After a drag the content keeps its speed (inertia, slowed by
// the deceleration rate per second of real time) and an elastic view pulls
// overshoot back; a clamped view never lets the content leave it.
class ScrollRect final : public Component,
                         public EventSystems::IInitializePotentialDragHandler,
                         public EventSystems::IBeginDragHandler,
                         public EventSystems::IDragHandler,
                         public EventSystems::IEndDragHandler {
public:
    ENGINE_CLASS(ScrollRect, Component)
    enum class MovementType : int {
        Unrestricted = 0,
        Elastic = 1,
        Clamped = 2,
    };
    static std::string_view MovementTypeName(MovementType type);
    static bool TryParseMovementType(std::string_view name, MovementType& type);

    void ReadFields(FieldReader& fields) override;

    RectTransform* GetContent() const { return _content.Get(); }
    void SetContent(RectTransform* content) { _content = content; }
    RectTransform* GetViewport() const { return _viewport.Get(); }
    void SetViewport(RectTransform* viewport) { _viewport = viewport; }
    bool GetHorizontal() const { return _horizontal; }
    void SetHorizontal(bool horizontal) { _horizontal = horizontal; }
    bool GetVertical() const { return _vertical; }
    void SetVertical(bool vertical) { _vertical = vertical; }
    MovementType GetMovementType() const { return _movementType; }
    void SetMovementType(MovementType type) { _movementType = type; }
    float GetElasticity() const { return _elasticity; }
    void SetElasticity(float elasticity) { _elasticity = elasticity; }
    bool GetInertia() const { return _inertia; }
    void SetInertia(bool inertia) { _inertia = inertia; }
    float GetDecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate) { _decelerationRate = rate; }
    glm::vec2 GetVelocity() const { return _velocity; }
    void SetVelocity(glm::vec2 velocity) { _velocity = velocity; }
    bool IsDragging() const { return _dragging; }

    glm::vec2 GetNormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    float GetHorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float GetVerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    void StopMovement() { _velocity = glm::vec2(0.0f); }

    // Raised with the normalised position after LateUpdate when the content moved.
    Event<glm::vec2> onValueChanged;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Bounds {
        glm::vec2 min{0.0f};
        glm::vec2 max{0.0f};
        glm::vec2 Size() const { return max - min; }
        friend bool operator==(const Bounds&, const Bounds&) = default;
    };

    RectTransform* ViewRect() const;
    void UpdateBounds(Bounds& view, Bounds& content) const;
    void UpdateBounds() { UpdateBounds(_viewBounds, _contentBounds); }
    void SetNormalizedPosition(float value, int axis);
    glm::vec2 CalculateOffset(glm::vec2 delta) const;
    void SetContentAnchoredPosition(glm::vec2 position);
    void UpdatePrevData();

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movementType = MovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;

    glm::vec2 _pointerStartLocalCursor{0.0f};
    glm::vec2 _contentStartPosition{0.0f};
    glm::vec2 _velocity{0.0f};
    bool _dragging = false;
    Bounds _viewBounds;
    Bounds _contentBounds;
    Bounds _prevViewBounds;
    Bounds _prevContentBounds;
    glm::vec2 _prevPosition{0.0f};
    bool _hasPrevData = false;
};

}  // namespace Engine
