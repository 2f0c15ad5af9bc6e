#pragma once

#include <memory>
#include <vector>

#include "hud/traders/IBaseLevelUpgradesTraderWindowViewModel.h"
#include "hud/traders/TraderWindowBase.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"

namespace Tundralis::UI {

class BaseLevelUpgradeItemView;
class StatViewAnimationController;

// The base-level upgrades trader's screen window over the shared one: the
// base level (counting up on a change) and a row per offered upgrade, redrawn
// on every new list. Both back buttons stop the stat's animation and close it.
class BaseLevelUpgradesTraderWindow : public TraderWindowBase {
public:
    ENGINE_CLASS(BaseLevelUpgradesTraderWindow, TraderWindowBase)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<IBaseLevelUpgradesTraderWindowViewModel> viewModel);
    IBaseLevelUpgradesTraderWindowViewModel* ViewModel() const { return _viewModel.get(); }
    const std::vector<Engine::Ref<BaseLevelUpgradeItemView>>& RowViews() const { return _instantiatedItems; }

protected:
    ITraderWindowViewModel* WindowViewModel() const override { return _viewModel.get(); }
    void HandleBackClick() override;

private:
    void Redraw(const ITraderWindowViewModel::Items& rows);

    Engine::Ref<StatViewAnimationController> _statView;
    std::vector<Engine::Ref<BaseLevelUpgradeItemView>> _instantiatedItems;
    std::shared_ptr<IBaseLevelUpgradesTraderWindowViewModel> _viewModel;
};

}  // namespace Tundralis::UI
