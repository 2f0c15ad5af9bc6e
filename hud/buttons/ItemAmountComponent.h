#pragma once

#include <string>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Tundralis::UI {

// An item's icon with its amount; a zero marker, when the widget has one and
// is asked to use it, stands in for the amount below 1. Fields:
// `_amountLabel`, `_icon`, `_zeroObject` (paths; the marker is optional).
class ItemAmountComponent : public Engine::Component {
public:
    ENGINE_CLASS(ItemAmountComponent, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(int amount, const std::string& icon, bool showZeroObject);
    void Redraw(int amount, const std::string& icon);
    // Whether the zero marker is in use (asked for and present).
    bool ShowsZeroObject() const { return _showZeroObject; }
    // Code-built views: what the template's paths would give.
    void SetViews(Engine::Text* amountLabel, Engine::Image* icon, Engine::RectTransform* zeroObject);

private:
    Engine::Ref<Engine::Text> _amountLabel;
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::RectTransform> _zeroObject;
    bool _showZeroObject = false;
};

}  // namespace Tundralis::UI
