#pragma once

#include <memory>
#include <string>
#include <vector>

#include "expeditions/ui/IExpeditionNpcViewModel.h"
#include "expeditions/ui/IExpeditionRadarViewModel.h"
#include "expeditions/ui/IExpeditionRewardItemViewModel.h"
#include "framework/IDisposable.h"
#include "framework/reactive/ReactiveProperty.h"
#include "scavenges/huntress/IExpeditionRequirementItemViewModel.h"

namespace Tundralis::Gameplay {

// What the navigation window shows of the chosen segment and its two buttons.
class IExpeditionsNavigationWindowViewModel : public Brask::IDisposable {
public:
    using Requirements = std::vector<std::shared_ptr<IExpeditionRequirementItemViewModel>>;
    using Rewards = std::vector<std::shared_ptr<IExpeditionRewardItemViewModel>>;

    virtual IExpeditionRadarViewModel* RadarViewModel() = 0;
    virtual const IExpeditionNpcViewModel* NpcViewModel() const = 0;
    // Unmet lines first, each group in designer order.
    virtual const Requirements& RequirementLines() const = 0;
    virtual const Rewards& RewardItems() const = 0;
    virtual Brask::Reactive::ReactiveProperty<bool>& CanStartExpedition() = 0;
    virtual Brask::Reactive::ReactiveProperty<bool>& IsEnoughFuel() = 0;
    virtual int ExpeditionNumber() const = 0;
    // The portrait of the NPC to rescue; empty for none.
    virtual const std::string& NpcToSave() const = 0;
    virtual int CostInFuel() const = 0;
    virtual void HandleStartButtonClick() = 0;
    virtual void HandleCloseButtonClick() = 0;
};

}  // namespace Tundralis::Gameplay
