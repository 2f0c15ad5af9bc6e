/*
 * Declares a cell that is filled through Init and shares ownership of its view model, so the model
 * lives at least as long as the cell shows it.
 */
#pragma once

#include <memory>

#include "expeditions/ui/IExpeditionRewardItemViewModel.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"

namespace Tundralis::Gameplay {

// One reward cell: the reward's icon on its background.
class ExpeditionRewardItemView : public Engine::Component {
public:
    ENGINE_CLASS(ExpeditionRewardItemView, Component)
    void ReadFields(Engine::FieldReader& fields) override;
    void Init(std::shared_ptr<IExpeditionRewardItemViewModel> viewModel);

private:
    Engine::Ref<Engine::Image> _rewardIcon;
    Engine::Ref<Engine::Image> _bgIcon;
    // Replaced on each Init, which releases the cell's share in the earlier model.
    std::shared_ptr<IExpeditionRewardItemViewModel> _viewModel;
};

}  // namespace Tundralis::Gameplay
