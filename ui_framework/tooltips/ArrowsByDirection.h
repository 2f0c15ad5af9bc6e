#pragma once

#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "ui_framework/Direction.h"

namespace Brask::UICore {

// One arrow of a tooltip template and the direction it stands for.
class ArrowsByDirection {
public:
    ArrowsByDirection() = default;
    ArrowsByDirection(UICore::Direction direction, Engine::RectTransform* arrow) : _direction(direction), _arrow(arrow) {}

    UICore::Direction Direction() const { return _direction; }
    Engine::RectTransform* Arrow() const { return _arrow.Get(); }

private:
    friend class Tooltip;  // reads the template's fields in place
    UICore::Direction _direction = UICore::Direction::None;
    Engine::Ref<Engine::RectTransform> _arrow;
};

}  // namespace Brask::UICore
