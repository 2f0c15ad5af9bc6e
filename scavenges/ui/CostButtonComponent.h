#pragma once

#include <string>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Tundralis {

// The price on a button: the amount and the icon of the item paid.
class CostButtonComponent : public Engine::Component {
public:
    ENGINE_CLASS(CostButtonComponent, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(const std::string& costText, const std::string& itemIcon);

private:
    Engine::Ref<Engine::Text> _costLabel;
    Engine::Ref<Engine::Image> _itemIcon;
};

}  // namespace Tundralis
