#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shop/equipment/SpecialEquipmentsRow.h"
#include "ui_framework/widgets/UIButton.h"

namespace Engine {
class GameObject;
}

namespace Tundralis {

// One product of the special-equipment screen: icon, name, bonus items, and
// the price on the buy button, or the owned mark once bought.
class SpecialEquipmentsRowView : public Engine::Component {
public:
    ENGINE_CLASS(SpecialEquipmentsRowView, Component)
    static constexpr const char* kTypeName = "Tundralis.SpecialEquipmentsRowView";

    void ReadFields(Engine::FieldReader& fields) override;

    // onBuy gets the world position of the row's icon, where the icons fly from.
    void Init(const SpecialEquipmentsRow& row, std::function<void(glm::vec3)> onBuy);
    void HandleBuyButtonClick();
    Brask::UICore::UIButton* BuyButton() const { return _buyButton.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Text> _nameText;
    Engine::Ref<Engine::Text> _bonusText;
    Engine::Ref<Engine::Text> _priceText;
    Engine::Ref<Brask::UICore::UIButton> _buyButton;
    Engine::Ref<Engine::GameObject> _ownedState;
    std::function<void(glm::vec3)> _onBuy;
};

}  // namespace Tundralis
