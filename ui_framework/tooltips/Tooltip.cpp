/*
 * Loads a tooltip's rectangle, overlay and arrows from its fields and answers what placement asks
 * of it. The controller takes the target centre from here, reads an arrow's size to work out the
 * offset, then has the arrow of the chosen side switched on. Tooltips assembled in code fill the
 * same members through the setters instead of ReadFields.
 */
#include "ui_framework/tooltips/Tooltip.h"

#include <string>

#include "framework/BraskLogger.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Brask::UICore {

namespace {
std::string DirectionText(Direction direction) {
    switch (direction) {
        case Direction::None: return "None";
        case Direction::Up: return "Up";
        case Direction::Down: return "Down";
        case Direction::Right: return "Right";
        case Direction::Left: return "Left";
    }
    // Reached by a number outside the enumerators, which ReadFields can store because it casts the
    // field's integer unchecked.
    return std::to_string(static_cast<int>(direction));
}
}  // namespace

Tooltip::Tooltip() : _params(glm::vec3(0.0f)) {}

void Tooltip::ReadFields(Engine::FieldReader& fields) {
    UIEntity::ReadFields(fields);
    fields.Reference("_rectTransform", _rectTransform);
    fields.Reference("_targetRectOverlay", _targetRectOverlay);
    // Sized first: the references resolve later into these very elements.
    _arrows.assign(fields.ArraySize("_arrows"), ArrowsByDirection());
    for (size_t i = 0; i < _arrows.size(); ++i) {
        Engine::FieldReader element = fields.Element("_arrows", i);
        _arrows[i]._direction = static_cast<Direction>(element.Int("_direction", static_cast<int>(Direction::None)));
        element.Reference("_arrow", _arrows[i]._arrow);
    }
}

void Tooltip::SetRectTransform(Engine::RectTransform* rectTransform) { _rectTransform = rectTransform; }

void Tooltip::SetTargetRectOverlay(Engine::Image* overlay) { _targetRectOverlay = overlay; }

void Tooltip::OnShowingStarted() {
    // A flag left over from an earlier hide would stop Update from closing this tooltip on input.
    _isHideRequested = false;
    if (Engine::Image* overlay = _targetRectOverlay.Get()) overlay->GetGameObject()->SetActive(false);
}

// One pass turns the matching arrow on and the others off; with no matching entry they all end up
// off.
void Tooltip::ActivateArrow(Direction direction) {
    for (const ArrowsByDirection& entry : _arrows)
        if (Engine::RectTransform* arrow = entry.Arrow())
            arrow->GetGameObject()->SetActive(entry.Direction() == direction);
}

Engine::RectTransform* Tooltip::GetArrow(Direction direction) const {
    for (const ArrowsByDirection& entry : _arrows)
        if (entry.Direction() == direction) return entry.Arrow();
    // With arrows present but none for this direction, the first one stands in, so the offset can
    // still be computed from its size.
    if (_arrows.empty()) {
        BraskLogger::LogError("No arrow for tooltip " + GetName() + " and direction " + DirectionText(direction));
        return nullptr;
    }
    BraskLogger::LogError("Arrow for direction " + DirectionText(direction) + " wasn't found.");
    return _arrows.front().Arrow();
}

glm::vec3 Tooltip::CalculateTargetCenter() const {
    if (const Engine::RectTransform* target = _params.TargetRectTransform()) {
        const auto corners = target->GetWorldCorners();
        // Corners 0 and 2 are diagonal opposites: (100, 200) and (300, 260) give (200, 230).
        return (corners[0] + corners[2]) * 0.5f;
    }
    return _params.TargetScreenPosition();
}

}  // namespace Brask::UICore
