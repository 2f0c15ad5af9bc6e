#pragma once

#include <functional>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"
#include "shop/getmore/GetMoreItemsRow.h"
#include "ui_framework/widgets/UIButton.h"

namespace Tundralis {

// One row of the get-more-items window: the item, how many are missing and
// the advert button with its "+amount" (hidden without an advert offer).
class GetMoreItemsRowView : public Engine::Component {
public:
    ENGINE_CLASS(GetMoreItemsRowView, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    // onAdTap gets the row's item.
    void Init(const GetMoreItemsRow& row, std::function<void(ItemId)> onAdTap);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleAdButtonClick();

    Engine::Ref<Engine::Text> _itemText;
    Engine::Ref<Engine::Text> _missingText;
    Engine::Ref<Brask::UICore::UIButton> _adButton;
    Engine::Ref<Engine::Text> _adAmountText;
    GetMoreItemsRow _row;
    std::function<void(ItemId)> _onAdTap;
};

}  // namespace Tundralis
