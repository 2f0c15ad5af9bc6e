/*
 * Keeps a HUD indicator on a world target: over it while it is on screen, otherwise at an inset
 * screen edge with an arrow turned outward. Init binds the sprite and the visibility; each Update
 * projects the target, has Place compute position and angle, and applies them to the widgets. The
 * geometry is done in screen pixels with y growing upward, and only the resulting position is
 * divided by the canvas scale.
 */
#include "hud/indicators/OffScreenTargetIndicatorView.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "framework/reactive/IReactivePropertyObserver.h"
#include "platform/camera/Camera.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "tasks/kinds/IOffScreenTargetIndicatorViewModel.h"

namespace Tundralis::UI {

// Moves the point along its line from the screen centre onto the inset rectangle, then limits y.
// On a 1000 by 600 screen with generic offsets of 50, the half sizes are 450 and 250. The point
// (1500, 400) lies (1000, 100) from the centre, giving ratios 0.45 and 2.5, so x lands on 950 and
// y on 300 + 100 * 0.45 = 345.
glm::vec3 OffScreenTargetIndicatorView::EdgePosition(glm::vec3 p, float width, float height, const IndicatorOffsets& o) {
    const float cx = width / 2.0f;
    const float cy = height / 2.0f;
    // An offset larger than half the screen shrinks the rectangle to the centre line instead of
    // turning it inside out.
    const float hw = std::max(cx - o.OutOfSightGenericOffsetX, 0.0f);
    const float hh = std::max(cy - o.OutOfSightGenericOffsetY, 0.0f);
    const float dx = p.x - cx;
    const float dy = p.y - cy;
    // The floor prevents a division by zero for a point level with the centre; that axis normally
    // gets a huge ratio and the other one decides.
    const float sx = hw / std::max(std::abs(dx), 0.0001f);
    const float sy = hh / std::max(std::abs(dy), 0.0001f);
    float x = 0.0f;
    float y = 0.0f;
    // The smaller ratio belongs to the side the line meets first.
    if (sx < sy) {
        x = dx >= 0.0f ? cx + hw : cx - hw;
        y = cy + dy * sx;
    } else {
        x = cx + dx * sy;
        y = dy >= 0.0f ? cy + hh : cy - hh;
    }
    // The bottom bound wins where the two cross.
    if (y < o.OutOfSightBottomOffset) y = o.OutOfSightBottomOffset;
    else if (y > height - o.OutOfSightTopOffset) y = height - o.OutOfSightTopOffset;
    return {x, y, 0.0f};
}

// Degrees from straight up to the direction from centre to q, positive counter-clockwise. A q
// directly right of the centre gives acos(0) = 90 and returns -90; one directly left returns 90.
float OffScreenTargetIndicatorView::ArrowAngle(glm::vec3 q, float width, float height) {
    const glm::vec3 direction(q.x - width / 2.0f, q.y - height / 2.0f, q.z);
    const float length = glm::length(direction);
    // At the exact centre there is no direction, and the division below would be by zero.
    if (length <= 0.0f) return 0.0f;
    // Rounding can carry the ratio slightly past 1, where acos yields NaN.
    const float cosine = std::clamp(direction.y / length, -1.0f, 1.0f);
    const float angle = glm::degrees(std::acos(cosine));
    return direction.x <= 0.0f ? angle : -angle;
}

IndicatorPlacement OffScreenTargetIndicatorView::Place(glm::vec3 p, float width, float height, float scaleFactor,
                                                       const IndicatorOffsets& o) {
    // A scale of zero counts as 1, as both branches divide by it.
    const float scale = scaleFactor != 0.0f ? scaleFactor : 1.0f;
    IndicatorPlacement placement;
    // The limits are inclusive. The z test is needed because a point behind the camera can still
    // project within the screen's bounds.
    const bool onScreen = o.SightDetectionOffsetY <= p.y && p.y <= height - o.SightDetectionOffsetY &&
                          o.SightDetectionOffsetX <= p.x && p.x <= width - o.SightDetectionOffsetX && p.z >= 0.0f;
    if (onScreen) {
        placement.inSight = true;
        placement.anchoredPosition = glm::vec2(p.x, p.y) / scale;
        return placement;
    }
    // Behind the camera the projection comes out mirrored, so all three signs are flipped before
    // the edge is sought: (300, 200, -5) becomes (-300, -200, 5).
    if (p.z < 0.0f) p = -p;
    const glm::vec3 q = EdgePosition(p, width, height, o);
    placement.anchoredPosition = glm::vec2(q.x, q.y) / scale;
    // Measured from the edge point after its y limit, so the arrow agrees with where the indicator
    // is drawn.
    placement.arrowAngle = ArrowAngle(q, width, height);
    return placement;
}

void OffScreenTargetIndicatorView::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_offScreenTargetIndicator", _offScreenTargetIndicator);
    fields.Reference("_iconWithFixedRotation", _iconWithFixedRotation);
    fields.Reference("_onScreenTargetIndicatorImage", _onScreenTargetIndicatorImage);
    _ignoreRotation = fields.Bool("_ignoreRotation", _ignoreRotation);
}

void OffScreenTargetIndicatorView::SetViews(Engine::RectTransform* arrow, Engine::Image* iconWithFixedRotation,
                                            Engine::Image* onScreenImage, bool ignoreRotation) {
    _offScreenTargetIndicator = arrow;
    _iconWithFixedRotation = iconWithFixedRotation;
    _onScreenTargetIndicatorImage = onScreenImage;
    _ignoreRotation = ignoreRotation;
}

void OffScreenTargetIndicatorView::Awake() { _rectTransform = GetGameObject()->GetComponent<Engine::RectTransform>(); }

void OffScreenTargetIndicatorView::Init(std::shared_ptr<IOffScreenTargetIndicatorViewModel> viewModel,
                                        Brask::Reactive::IReactivePropertyObserver& observer) {
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    // Without a model nothing is bound, and Update returns early on the same test.
    if (_viewModel == nullptr) return;
    observer.Subscribe(_viewModel->TargetSprite(), this, [this](const std::string& sprite) {
        // No sprite leaves the icon as it is.
        if (sprite.empty()) return;
        if (Engine::Image* icon = _iconWithFixedRotation.Get()) icon->SetSprite(sprite);
        if (Engine::Image* image = _onScreenTargetIndicatorImage.Get()) image->SetSprite(sprite);
    });
    observer.Subscribe(_viewModel->IsVisible(), this, [this](bool visible) { GetGameObject()->SetActive(visible); });
    GetTransform()->SetLocalScale(glm::vec3(_viewModel->IconScaleMult()));
    _isInitialized = true;
}

void OffScreenTargetIndicatorView::Update() {
    if (!_isInitialized || _viewModel == nullptr) return;
    const Engine::Transform* target = _viewModel->Target();
    const Engine::Camera* camera = _viewModel->MainCamera();
    const Engine::RectTransform* canvas = _viewModel->CanvasRectTransform();
    Engine::RectTransform* own = _rectTransform.Get();
    if (target == nullptr || camera == nullptr || own == nullptr) return;
    const float scale = _viewModel->CanvasScaleFactor();
    // Brings the canvas size into the pixels of the projected point. At scale 2 a canvas 960 wide
    // counts as 1920 pixels, and a target at pixel 480 is anchored at 240.
    const glm::vec2 size = canvas != nullptr ? canvas->GetSize() * scale : glm::vec2(0.0f);
    const IndicatorPlacement placement =
        Place(camera->WorldToScreenPoint(target->GetPosition()), size.x, size.y, scale, _viewModel->IndicatorsOffsets());
    if (placement.inSight) MarkInSight();
    else MarkOutOfSight(placement.arrowAngle);
    own->SetAnchoredPosition(placement.anchoredPosition);
}

void OffScreenTargetIndicatorView::MarkInSight() {
    if (Engine::RectTransform* arrow = _offScreenTargetIndicator.Get()) arrow->GetGameObject()->SetActive(false);
    if (Engine::Image* image = _onScreenTargetIndicatorImage.Get()) image->SetEnabled(true);
}

void OffScreenTargetIndicatorView::MarkOutOfSight(float arrowAngle) {
    Engine::RectTransform* arrow = _offScreenTargetIndicator.Get();
    if (arrow != nullptr) arrow->GetGameObject()->SetActive(true);
    if (Engine::Image* image = _onScreenTargetIndicatorImage.Get()) image->SetEnabled(false);
    // The arrow has already been shown; the flag only leaves the rotations untouched.
    if (_ignoreRotation) return;
    if (arrow != nullptr)
        arrow->GetTransform()->SetLocalRotation(glm::angleAxis(glm::radians(arrowAngle), glm::vec3(0.0f, 0.0f, 1.0f)));
    // The identity rotation is set in world space and after the arrow's turn, so an icon placed
    // under the arrow stays upright.
    if (Engine::Image* icon = _iconWithFixedRotation.Get()) icon->GetTransform()->SetRotation(glm::quat(1, 0, 0, 0));
}

}  // namespace Tundralis::UI
