#pragma once

#include <memory>

#include "framework/reactive/IReactivePropertyObserver.h"
#include "hud/windows/IUpgradeRequirementViewModel.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui_framework/widgets/UIButton.h"

namespace Tundralis::UI {

// One requirement row of an upgrade offer: the item's icon and the amount in
// the enough or not-enough colour; the find button leads to the item's
// source while the item is short.
class UpgradeRequirementView : public Engine::Component {
public:
    ENGINE_CLASS(UpgradeRequirementView, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<IUpgradeRequirementViewModel> viewModel, Brask::Reactive::IReactivePropertyObserver& observer);
    void SetLabelColor(bool hasEnough);
    void OnFindButtonClick();

    struct Parts {
        Engine::Text* countLabel = nullptr;
        Engine::Image* itemIcon = nullptr;
        Brask::UICore::UIButton* findButton = nullptr;
        Engine::Color enoughColor = Engine::Color::White();
        Engine::Color notEnoughColor = Engine::Color::White();
    };
    void SetParts(const Parts& parts);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::Text> _countLabel;
    Engine::Ref<Engine::Image> _itemIcon;
    Engine::Color _enoughColor = Engine::Color::White();
    Engine::Color _notEnoughColor = Engine::Color::White();
    Engine::Ref<Brask::UICore::UIButton> _findButton;
    std::shared_ptr<IUpgradeRequirementViewModel> _viewModel;
};

}  // namespace Tundralis::UI
