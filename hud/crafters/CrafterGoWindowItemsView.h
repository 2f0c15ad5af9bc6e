#pragma once

#include <memory>
#include <vector>

#include "framework/reactive/IReactivePropertyObserver.h"
#include "hud/crafters/ICrafterGoWindowItemsViewModel.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui_framework/widgets/UIButton.h"

namespace Engine {
class Template;
}

namespace Tundralis::UI {

class AdIcon;
class CrafterWindowItemView;

// The full-size content of a crafter's world window: a row view per workshop
// row (made from the template only when more are wanted; the surplus hidden)
// and the advert button with its item's icon, amount and badge.
class CrafterGoWindowItemsView : public Engine::Component {
public:
    ENGINE_CLASS(CrafterGoWindowItemsView, Component)
    static constexpr float AppearDuration = 0.35f;
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<ICrafterGoWindowItemsViewModel> viewModel, Brask::Reactive::IReactivePropertyObserver& observer);
    const std::vector<Engine::Ref<CrafterWindowItemView>>& RowViews() const { return _rows; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleGetResourceClick();

    const Engine::Template* _rowPrototype = nullptr;
    Engine::Ref<Engine::RectTransform> _rowsHolder;
    std::vector<Engine::Ref<CrafterWindowItemView>> _rows;
    Engine::Ref<Brask::UICore::UIButton> _getResourceButton;
    Engine::Ref<Engine::Image> _resourceForAdIcon;
    Engine::Ref<Engine::Text> _resourceForAdAmount;
    Engine::Ref<AdIcon> _adIcon;
    std::shared_ptr<ICrafterGoWindowItemsViewModel> _viewModel;
};

}  // namespace Tundralis::UI
