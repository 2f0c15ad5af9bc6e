/*
 * Places tooltips beside their targets and decides when they close. Setup picks a side by testing
 * offsets against the allowed area, lights that side's arrow, then moves the tooltip and its
 * overlay. Update repeats the setup for dynamic targets that moved and gathers the tooltips to
 * close on touch, hiding them only after the walk. Hides go through the flat layer controller, and
 * an owner's entry is dropped once its layer is empty.
 */
#include "ui_framework/tooltips/TooltipsController.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Touches.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "ui_framework/entity/UIEntitiesHolder.h"

namespace Brask::UICore {

namespace {

// The rectangle's world corners rounded to whole pixels (halves to even),
// from the smallest x and y to the largest.
Engine::Rect ScreenSpaceRect(const Engine::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    float xMin = std::nearbyint(corners[0].x), xMax = xMin;
    float yMin = std::nearbyint(corners[0].y), yMax = yMin;
    // Scanning all the corners keeps width and height from going negative when the rectangle is
    // rotated or mirrored.
    for (const glm::vec3& corner : corners) {
        const float x = std::nearbyint(corner.x), y = std::nearbyint(corner.y);
        xMin = std::min(xMin, x);
        xMax = std::max(xMax, x);
        yMin = std::min(yMin, y);
        yMax = std::max(yMax, y);
    }
    return Engine::Rect(xMin, yMin, xMax - xMin, yMax - yMin);
}

// Pivot, anchors, anchored position and size, then the world position.
void CopyRect(Engine::RectTransform& target, const Engine::RectTransform& source) {
    target.SetPivot(source.GetPivot());
    target.SetAnchorMin(source.GetAnchorMin());
    target.SetAnchorMax(source.GetAnchorMax());
    target.SetAnchoredPosition(source.GetAnchoredPosition());
    target.SetSizeDelta(source.GetSizeDelta());
    // Anchored values depend on the parent, so under a different parent they would land elsewhere;
    // the world position written last settles it.
    target.GetTransform()->SetPosition(source.GetTransform()->GetPosition());
}

void SetWidth(Engine::RectTransform& rect, float width) {
    glm::vec2 sizeDelta = rect.GetSizeDelta();
    // The size delta is relative to the anchors, so only the difference is added: width 80 with
    // delta -20, asked for 100, gives delta 0.
    sizeDelta.x += width - rect.GetRect().width;
    rect.SetSizeDelta(sizeDelta);
}

// Lower edges count as inside and upper edges do not: in an area from 0 to 1000, x = 0 passes and
// x = 1000 fails.
bool Contains(const Engine::Rect& area, float x, float y) {
    return area.XMin() <= x && x < area.XMax() && area.YMin() <= y && y < area.YMax();
}

}  // namespace

TooltipsController::TooltipsController(FlatLayerController* flatLayerController, UIEntitiesHolder* entitiesHolder,
                                       Engine::Canvas* mainCanvas)
    : _mainCanvas(mainCanvas), _flatLayerController(flatLayerController), _layers(entitiesHolder) {
    _entitiesToHide.reserve(16);
}

// The subscribed handlers capture this controller, so they must be gone before it is.
TooltipsController::~TooltipsController() { _layers.UnsubscribeAll(); }

void TooltipsController::Subscribe(OwnerLayer& entry) {
    _layers.Subscribe(entry, [this](ITooltipsOwner* owner) { OnOwnerHidingStarted(owner); });
}

// A null owner means the independent one. An owner without a layer, or a null tooltip, makes this
// a no-op.
void TooltipsController::Hide(Tooltip* tooltip, ITooltipsOwner* owner) {
    owner = ResolveOwner(owner);
    OwnerLayer* entry = _layers.Find(owner);
    if (entry == nullptr || tooltip == nullptr) return;
    // Marked before the hide starts, so that Update does not queue the same tooltip again while it
    // is still fully visible.
    tooltip->MarkHideRequested();
    _flatLayerController->Hide(*entry->layer, tooltip);
    // Looked up again: the hide's callbacks may have changed the owners.
    entry = _layers.Find(owner);
    if (entry != nullptr && entry->layer->Entities().Count() == 0) _layers.Unregister(owner);
}

void TooltipsController::OnOwnerHidingStarted(ITooltipsOwner* owner) {
    OwnerLayer* entry = _layers.Find(owner);
    if (entry == nullptr) return;
    Layers::Unsubscribe(*entry);
    // A copy is walked because each Hide may take a tooltip out of the layer and, with the last
    // one, unregister the owner and its entry. The casts below hold because Show admits only types
    // derived from Tooltip.
    std::vector<UIEntity*> tooltips;
    entry->layer->Entities().CopyTo(tooltips);
    for (UIEntity* tooltip : tooltips) Hide(static_cast<Tooltip*>(tooltip), owner);
}

void TooltipsController::ReleaseAll() {
    std::vector<UIEntity*> tooltips;
    _layers.ReleaseAll([this, &tooltips](FlatLayer& layer) {
        layer.Entities().CopyTo(tooltips);
        for (UIEntity* tooltip : tooltips) {
            // Marks and hides directly instead of calling Hide, which could unregister an owner in
            // the middle of this walk over the layers.
            static_cast<Tooltip*>(tooltip)->MarkHideRequested();
            _flatLayerController->Hide(layer, tooltip);
        }
    });
}

void TooltipsController::Update() {
    _layers.FreeRetiredLayers();
    const int touchCount = Engine::Touches::Count();
    for (OwnerLayer& entry : _layers.Entries()) {
        entry.layer->Entities().ForEach([this, touchCount, &entry](UIEntity* entity) {
            auto* tooltip = static_cast<Tooltip*>(entity);
            const TooltipParams& params = tooltip->Params();
            if (params.IsTargetDynamic()) ReplaceDynamicTooltip(*tooltip);
            // A touch during the appearance does not close the tooltip; one still held when it
            // becomes fully visible does.
            if (touchCount > 0 && params.MustBeClosedOnAnyInput() && tooltip->IsFullyVisible() &&
                !tooltip->IsHideRequested())
                _entitiesToHide.emplace_back(tooltip, entry.owner);
        });
    }
    // Hiding waits until the loops are done, since Hide can unregister an owner and so change the
    // entries being walked.
    for (const auto& [tooltip, owner] : _entitiesToHide) Hide(tooltip, owner);
    _entitiesToHide.clear();
}

void TooltipsController::ReplaceDynamicTooltip(Tooltip& tooltip) {
    const glm::vec3 center = tooltip.CalculateTargetCenter();
    const glm::vec3 moved = center - tooltip.CachedTargetCenter();
    // Compares squared lengths, so moves shorter than 1e-5 are ignored. The cache is written only
    // after a new placement, so slow drift adds up until it passes the limit.
    if (glm::dot(moved, moved) < 1e-10f) return;
    SetupTooltip(tooltip, center);
    tooltip.CacheTargetCenter(center);
}

Engine::Rect TooltipsController::GetScreenBounds(const TooltipParams& params) const {
    // Custom bounds replace the screen area entirely, banner included.
    if (const Engine::RectTransform* bounds = params.CustomBounds()) return ScreenSpaceRect(*bounds);
    // The banner covers the bottom of the screen: the area starts above it and
    // is as much shorter, so it still ends at the top edge.
    const float bottom = _isAdBannerActive ? AdBannerHeight : 0.0f;
    // On a 1080 by 1920 screen with the banner, y runs from 300 to 1920, a height of 1620.
    return Engine::Rect(0.0f, bottom, static_cast<float>(Engine::Screen::Width()),
                        static_cast<float>(Engine::Screen::Height()) - bottom);
}

void TooltipsController::SetupTooltip(Tooltip& tooltip, const glm::vec3& targetCenter) {
    // Must come before the positioning, because it may rebuild the layout and change the width the
    // offset depends on.
    const TooltipOrientation orientation = CalculateTooltipOrientation(tooltip, glm::vec2(targetCenter));
    tooltip.ActivateArrow(orientation.Direction);
    const TooltipParams& params = tooltip.Params();
    if (Engine::RectTransform* rect = tooltip.GetRectTransform()) {
        // The centre goes in first and the offset is added to the anchored position that results;
        // in the other order the offset would be overwritten. A precalculated centre replaces only
        // this base point, while the side is still chosen from the measured centre.
        rect->GetTransform()->SetPosition(params.PrecalculatedTargetCenter().value_or(targetCenter));
        rect->SetAnchoredPosition(rect->GetAnchoredPosition() + orientation.OffsetFromTargetScreenSpace);
    }
    Engine::Image* overlay = tooltip.TargetRectOverlay();
    const Engine::RectTransform* target = params.TargetRectTransform();
    if (overlay != nullptr && target != nullptr) {
        // Undoes the switch-off from OnShowingStarted, now that there is a rectangle to cover.
        overlay->GetGameObject()->SetActive(true);
        if (auto* overlayRect = overlay->GetComponent<Engine::RectTransform>()) CopyRect(*overlayRect, *target);
    }
}

// Settles the tooltip's final width, then picks a side: a forced one outright, otherwise the first
// that fits.
TooltipOrientation TooltipsController::CalculateTooltipOrientation(Tooltip& tooltip, const glm::vec2& targetCenter) {
    Engine::RectTransform* rect = tooltip.GetRectTransform();
    const TooltipParams& params = tooltip.Params();
    TooltipOrientationSelectionParams selection;
    selection.Tooltip = &tooltip;
    selection.TargetCenterPosition = targetCenter;
    if (rect != nullptr) {
        // The rebuild makes the width read below reflect the current content, including what
        // onInit put in.
        if (tooltip.HasDynamicLayout()) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        const float custom = tooltip.CustomWidth();
        // A custom width of 0 means keep the current one, and the minimum wins over both: custom
        // 60 with minimum 100 gives 100.
        SetWidth(*rect, std::max(custom != 0.0f ? custom : rect->GetRect().width, tooltip.MinWidth()));
    }

    // A forced side skips the fit test, so the half sizes stay unset and the tooltip may reach
    // outside the area.
    if (params.ForcedPointerDirection() != Direction::None) {
        selection.Direction = params.ForcedPointerDirection();
        return {selection.Direction, CalculateTooltipOffsetFromTarget(selection)};
    }

    const glm::vec2 size = rect != nullptr ? rect->GetRect().Size() : glm::vec2(0.0f);
    const Engine::Canvas* canvas = _mainCanvas.Get();
    const float scale = canvas != nullptr ? canvas->GetScaleFactor() : 1.0f;
    // Canvas units are scaled to match the screen area: a width of 200 at scale 1.5 gives a half
    // width of 150.
    selection.HalfOfTooltipWidth = size.x * scale * 0.5f;
    selection.HalfOfTooltipHeight = size.y * scale * 0.5f;

    if (params.PreferablePointerDirection() != Direction::None) {
        auto preferred = std::find(_directions.begin(), _directions.end(), params.PreferablePointerDirection());
        // A swap, not a shift: preferring Left in the initial order gives Left, Down, Right, Up.
        if (preferred != _directions.end()) std::iter_swap(_directions.begin(), preferred);
    }

    const Engine::Rect area = GetScreenBounds(params);
    const float hw = selection.HalfOfTooltipWidth, hh = selection.HalfOfTooltipHeight;
    glm::vec2 offset(0.0f);
    for (Direction direction : _directions) {
        selection.Direction = direction;
        offset = CalculateTooltipOffsetFromTarget(selection);
        const float x = targetCenter.x + offset.x, y = targetCenter.y + offset.y;
        // A side is accepted only when all four corners of the tooltip centred at x, y lie in the
        // area.
        if (Contains(area, x - hw, y - hh) && Contains(area, x - hw, y + hh) && Contains(area, x + hw, y + hh) &&
            Contains(area, x + hw, y - hh))
            return {direction, offset};
    }
    // Nothing fits: the last side tried, possibly partly off the area.
    return {selection.Direction, offset};
}

glm::vec2 TooltipsController::CalculateTooltipOffsetFromTarget(const TooltipOrientationSelectionParams& selection) const {
    const ITooltipInternal* tooltip = selection.Tooltip;
    const Engine::RectTransform* arrow = tooltip->GetArrow(selection.Direction);
    // With no arrow to measure, the tooltip is centred on the target.
    if (arrow == nullptr) return glm::vec2(0.0f);
    const Engine::RectTransform* rect = tooltip->GetRectTransform();
    const glm::vec2 size = rect != nullptr ? rect->GetRect().Size() : glm::vec2(0.0f);
    const glm::vec2 arrowSize = arrow->GetRect().Size();
    const glm::vec2 targetSize = tooltip->Params().TargetRect().Size();
    const float k = tooltip->Params().Offset() + Tooltip::BaseOffsetFromTarget;
    // The direction is where the arrow points, so the tooltip goes to the opposite side. For Up
    // with heights of 100 for the tooltip, 20 for the arrow and 40 for the target, and k = 0, y is
    // -(50 + 20 + 20) = -90.
    switch (selection.Direction) {
        case Direction::Up:
            return {0.0f, -(size.y / 2 + arrowSize.y + targetSize.y / 2) - k};
        case Direction::Down:
            return {0.0f, size.y / 2 + arrowSize.y + targetSize.y / 2 + k};
        case Direction::Right:
            return {-(size.x / 2 + arrowSize.x + targetSize.x / 2) + k, 0.0f};
        case Direction::Left:
            return {size.x / 2 + arrowSize.x + targetSize.x / 2 - k, 0.0f};
        case Direction::None:
            break;
    }
    return glm::vec2(0.0f);
}

}  // namespace Brask::UICore
