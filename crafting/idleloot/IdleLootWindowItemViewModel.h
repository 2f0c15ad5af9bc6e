/*
 * Declares the view models behind one entry of the window and its generator lines. The entry reads
 * the idle-loot model and publishes the results as reactive properties that a view observes;
 * clicks are passed back to the model or to services in the context. Three private or public
 * update steps split the work: generator lines, progress with its time texts, and buttons, each
 * run at construction and again when a matching event arrives. Dispose ends the event flow and
 * should come before the entry is dropped by its owner.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "crafting/idleloot/IIdleLootGeneratorGroupInfoViewModel.h"
#include "crafting/idleloot/IIdleLootItemViewModel.h"
#include "crafting/idleloot/IIdleLootWindowItemViewModel.h"
#include "crafting/idleloot/IdleLootGeneratorGroupId.h"
#include "crafting/idleloot/IdleLootGeneratorId.h"
#include "crafting/idleloot/IdleLootTimeTexts.h"
#include "crafting/idleloot/IdleLootUiContext.h"
#include "framework/reactive/ReactiveListProperty.h"
#include "framework/reactive/ReactiveProperty.h"
#include "items/ItemId.h"
#include "platform/core/Event.h"

namespace Engine {
class Image;
}

namespace Tundralis {

using IdleLootItemViewModels = std::vector<std::shared_ptr<IIdleLootItemViewModel>>;

// One line of an entry: the generators of one type, how many and how much an hour.
class IdleLootGeneratorGroupInfoViewModel final : public IIdleLootGeneratorGroupInfoViewModel {
public:
    // Takes finished texts, so a line is fixed once built; a change in count or rate means a new
    // line object.
    IdleLootGeneratorGroupInfoViewModel(std::string icon, std::string countText, std::string titleText, std::string rateText)
        : _icon(std::move(icon)), _countText(std::move(countText)), _titleText(std::move(titleText)),
          _rateText(std::move(rateText)) {}

    const std::string& Icon() const override { return _icon; }
    const std::string& CountText() const override { return _countText; }
    const std::string& TitleText() const override { return _titleText; }
    const std::string& RateText() const override { return _rateText; }

    // amount per cycle of `cycleSeconds`, as a whole amount per hour.
    static int Rate(int amount, std::int64_t cycleSeconds);


private:
    std::string _icon;
    std::string _countText;
    std::string _titleText;
    std::string _rateText;
};

// One group's entry in the idle-loot window: title, generator lines, cells,
// progress and time texts, claim, start and skip.
class IdleLootWindowItemViewModel final : public IIdleLootWindowItemViewModel {
public:
    static constexpr const char* ClaimText = "CLAIM";
    // Carries a rich-text line break, so the label showing it has to interpret tags.
    static constexpr const char* ClaimInPrefix = "CLAIM IN:<br>";

    IdleLootWindowItemViewModel(IdleLootGeneratorGroupId group, const IdleLootUiContext& context);
    ~IdleLootWindowItemViewModel() override;

    IdleLootGeneratorGroupId Group() const { return _group; }
    Brask::Reactive::IReactiveProperty<std::string>& TitleText() override { return _titleText; }
    Brask::Reactive::IReactiveListProperty<std::shared_ptr<IIdleLootItemViewModel>>& ItemViewModels() override {
        return _items;
    }
    // Not reactive: it is set in the constructor alone and stays empty if the group has no
    // settings.
    const std::string& GeneratorIcon() const override { return _generatorIcon; }
    // The whole list is one property value, so observers get a complete new list instead of single
    // insertions.
    Brask::Reactive::IReactiveProperty<IdleLootGeneratorInfos>& GeneratorsInfoViewModels() override { return _infos; }
    Brask::Reactive::IReactiveProperty<float>& Progress() override { return _progress; }
    Brask::Reactive::IReactiveProperty<std::string>& TimeLeftText() override { return _timeLeftText; }
    Brask::Reactive::IReactiveProperty<std::string>& TimeUntilClaimText() override { return _timeUntilClaimText; }
    Brask::Reactive::IReactiveProperty<bool>& IsClaimButtonVisible() override { return _isClaimButtonVisible; }
    // Kept as the exact opposite of IsClaimButtonVisible by UpdateButtons.
    Brask::Reactive::IReactiveProperty<bool>& IsInactiveClaimButtonVisible() override { return _isInactiveClaimButtonVisible; }
    Brask::Reactive::IReactiveProperty<bool>& IsStartButtonVisible() override { return _isStartButtonVisible; }
    Brask::Reactive::IReactiveProperty<bool>& IsCompletedStateVisible() override { return _isCompletedStateVisible; }

    // Flies each shown amount from its cell's icon, then claims with restart.
    void HandleClaimButtonClick(const ItemIcons& itemIcons) override;
    void HandleStartButtonClick() override;
    void HandleSkipTimeButtonClick() override;
    // Stops the event handlers and disposes the cells, but leaves the last property values and the
    // cell list readable.
    void Dispose() override;

    // The seconds tick's step, also for tests and benchmarks.
    void UpdateProgress();

private:
    // Rebuilds the lines from the unlocked generators; called at construction and after a
    // successful multiplier purchase.
    void UpdateGeneratorsInfo();
    // Sets the start, claim and inactive claim flags together, so they come from the same moment
    // of the model's state.
    void UpdateButtons();

    IdleLootGeneratorGroupId _group;
    IdleLootUiContext _context;
    // A reference taken from the context's pointer, which must not be null; the model has to
    // outlive this entry.
    IdleLootModel& _idleLoot;
    Brask::Reactive::ReactiveProperty<std::string> _titleText;
    Brask::Reactive::ReactiveListProperty<std::shared_ptr<IIdleLootItemViewModel>> _items;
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
    // Advances only while the claim button is hidden, unlike _timeLeft, which is updated on every
    // progress step.
    IdleLootCountdownText _timeToClaim;
    // The handlers capture this. Being declared after the properties, the subscriptions are
    // destroyed before them.
    std::vector<Engine::Subscription> _subscriptions;
    // Held apart from the others because it ends by itself after a successful purchase, and stays
    // empty if the multiplier was already owned.
    Engine::Subscription _purchase;
};

}  // namespace Tundralis
