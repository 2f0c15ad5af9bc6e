#pragma once

#include <memory>
#include <string>
#include <vector>

#include "crafting/idleloot/IIdleLootItemViewModel.h"
#include "crafting/idleloot/IdleLootGeneratorGroupId.h"
#include "crafting/idleloot/IdleLootGeneratorId.h"
#include "crafting/idleloot/IdleLootTimeTexts.h"
#include "crafting/idleloot/IdleLootUiContext.h"
#include "framework/IDisposable.h"
#include "framework/reactive/ReactiveProperty.h"
#include "items/ItemId.h"
#include "platform/core/Event.h"

namespace Engine {
class Image;
}

namespace Tundralis {

using IdleLootItemViewModels = std::vector<std::shared_ptr<IIdleLootItemViewModel>>;

// One line of an entry: the generators of one type, how many and how much an hour.
struct IdleLootGeneratorGroupInfoViewModel {
    std::string Icon;
    std::string CountText;
    std::string TitleText;
    std::string RateText;

    // amount per cycle of `cycleSeconds`, as a whole amount per hour.
    static int Rate(int amount, std::int64_t cycleSeconds);

    friend bool operator==(const IdleLootGeneratorGroupInfoViewModel&, const IdleLootGeneratorGroupInfoViewModel&) = default;
};

using IdleLootGeneratorInfos = std::shared_ptr<const std::vector<IdleLootGeneratorGroupInfoViewModel>>;

// One group's entry in the idle-loot window: title, generator lines, cells,
// progress and time texts, claim, start and skip.
class IdleLootWindowItemViewModel final : public Brask::IDisposable {
public:
    static constexpr const char* ClaimText = "CLAIM";
    static constexpr const char* ClaimInPrefix = "CLAIM IN:<br>";

    IdleLootWindowItemViewModel(IdleLootGeneratorGroupId group, const IdleLootUiContext& context);
    ~IdleLootWindowItemViewModel() override;

    IdleLootGeneratorGroupId Group() const { return _group; }
    Brask::Reactive::IReactiveProperty<std::string>& TitleText() { return _titleText; }
    const IdleLootItemViewModels& ItemViewModels() const { return _items; }
    const std::string& GeneratorIcon() const { return _generatorIcon; }
    Brask::Reactive::IReactiveProperty<IdleLootGeneratorInfos>& GeneratorsInfoViewModels() { return _infos; }
    Brask::Reactive::IReactiveProperty<float>& Progress() { return _progress; }
    Brask::Reactive::IReactiveProperty<std::string>& TimeLeftText() { return _timeLeftText; }
    Brask::Reactive::IReactiveProperty<std::string>& TimeUntilClaimText() { return _timeUntilClaimText; }
    Brask::Reactive::IReactiveProperty<bool>& IsClaimButtonVisible() { return _isClaimButtonVisible; }
    Brask::Reactive::IReactiveProperty<bool>& IsInactiveClaimButtonVisible() { return _isInactiveClaimButtonVisible; }
    Brask::Reactive::IReactiveProperty<bool>& IsStartButtonVisible() { return _isStartButtonVisible; }
    Brask::Reactive::IReactiveProperty<bool>& IsCompletedStateVisible() { return _isCompletedStateVisible; }

    // Flies each shown amount from its cell's icon, then claims with restart.
    void HandleClaimButtonClick(const std::vector<std::pair<ItemId, Engine::Image*>>& itemIcons);
    void HandleStartButtonClick();
    void HandleSkipTimeButtonClick();
    void Dispose() override;

    // The seconds tick's step, also for tests and benchmarks.
    void UpdateProgress();

private:
    void UpdateGeneratorsInfo();
    void UpdateButtons();

    IdleLootGeneratorGroupId _group;
    IdleLootUiContext _context;
    IdleLootModel& _idleLoot;
    Brask::Reactive::ReactiveProperty<std::string> _titleText;
    IdleLootItemViewModels _items;
    std::string _generatorIcon;
    Brask::Reactive::ReactiveProperty<IdleLootGeneratorInfos> _infos;
    Brask::Reactive::ReactiveProperty<float> _progress;
    Brask::Reactive::ReactiveProperty<std::string> _timeLeftText;
    Brask::Reactive::ReactiveProperty<std::string> _timeUntilClaimText;
    Brask::Reactive::ReactiveProperty<bool> _isClaimButtonVisible;
    Brask::Reactive::ReactiveProperty<bool> _isInactiveClaimButtonVisible;
    Brask::Reactive::ReactiveProperty<bool> _isStartButtonVisible;
    Brask::Reactive::ReactiveProperty<bool> _isCompletedStateVisible;
    IdleLootCountdownText _timeLeft;
    IdleLootCountdownText _timeToClaim;
    std::vector<Engine::Subscription> _subscriptions;
    Engine::Subscription _purchase;
};

}  // namespace Tundralis
