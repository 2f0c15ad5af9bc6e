#pragma once

#include <optional>

#include "tasks/kinds/ReachGlobalStatTaskSettings.h"
#include "tasks/kinds/SuggestedUpgradeTask.h"

namespace Tundralis {
class IBaseLevelUpgradesInfo;
}

namespace Tundralis::Gameplay::Tasks {

// A global stat (the base level) reaches the asset's value. The lines are the
// recipe of the last untraded base-level upgrade the trader offers.
class ReachGlobalStatTask : public SuggestedUpgradeTask<ReachGlobalStatTaskSettings> {
public:
    ReachGlobalStatTask(int index, IModelsHolder* models, const TaskSettings* settings,
                        std::unique_ptr<IGameStateTaskDataRelatedProvider> provider);

    std::type_index ViewModelType() const override;
    // The stat now; none without the global stats.
    std::optional<int> StatValue() const;
    bool IsCompleted() override;
    std::string GetLogString() const override;

protected:
    void ChooseWorkshop() override;
    const ItemCraftSettings* RecipeOf(WorkshopId workshop) const override;
    Engine::Subscription SubscribeStatsChanged() override;

private:
    WorkshopId FindSuggestedUpgradeWorkshop() const;

    IBaseLevelUpgradesInfo* _baseLevelUpgradesInfoModel = nullptr;
};

}  // namespace Tundralis::Gameplay::Tasks
