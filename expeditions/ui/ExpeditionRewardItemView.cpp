/*
 * Shows a reward by copying the icon and background sprite names from its view model once, in
 * Init; later changes in the model need another Init.
 */
#include "expeditions/ui/ExpeditionRewardItemView.h"

#include <utility>

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"

namespace Tundralis::Gameplay {

void ExpeditionRewardItemView::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_rewardIcon", _rewardIcon);
    fields.Reference("_bgIcon", _bgIcon);
}

void ExpeditionRewardItemView::Init(std::shared_ptr<IExpeditionRewardItemViewModel> viewModel) {
    _viewModel = std::move(viewModel);
    GetGameObject()->SetActive(true);
    // A null model still leaves the cell active, with the sprites it had before.
    if (_viewModel == nullptr) return;
    if (Engine::Image* icon = _rewardIcon.Get()) icon->SetSprite(_viewModel->RewardIcon());
    if (Engine::Image* background = _bgIcon.Get()) background->SetSprite(_viewModel->BgIcon());
}

}  // namespace Tundralis::Gameplay
