/*
 * Translates the idle-loot model into what the badge and the popup show. Model events, the seconds
 * tick and the player's interactions all lead to two refresh steps, one for progress and times and
 * one for buttons and labels. Both write to reactive properties and do nothing while the window is
 * off screen, so coming back into view runs them again. Clicks go the other way, to the model, the
 * claim helper or the skip-time windows, and their results return through the events.
 */
#include "crafting/idleloot/IdleLootGoWindowViewModel.h"

#include "crafting/IInteractionEndedSource.h"
#include "crafting/IInteractionStartedSource.h"
#include "crafting/ISkipTimeWindows.h"
#include "crafting/idleloot/IdleLootClaims.h"
#include "crafting/idleloot/IdleLootGenerator.h"
#include "crafting/idleloot/IdleLootItemViewModel.h"
#include "crafting/idleloot/IdleLootModel.h"
#include "items/catalogue/ItemsSettings.h"
#include "spine/time/TimeModel.h"

namespace Tundralis {

namespace {
// A generator that belongs to no group in the settings is treated as part of Water, so callers
// always get a usable id.
IdleLootGeneratorGroupId GroupOf(const IdleLootModel& idleLoot, const IdleLootGenerator& generator) {
    const IdleLootGeneratorGroupSettings* group = idleLoot.Settings().GetGroup(generator.Id());
    return group != nullptr ? group->_id : IdleLootGeneratorGroupId::Water;
}
}  // namespace

// ---- the badge ----

IdleLootGoWindowCompactViewModel::IdleLootGoWindowCompactViewModel(const IdleLootUiContext& context,
                                                                   IdleLootGeneratorGroupId group)
    : _idleLoot(*context.idleLoot), _group(group) {
    // The icon is set only if the group yields a single kind of item: with one entry that item's
    // icon is taken, with two or more, or none, it stays empty.
    const IdleLootModel::Amounts* maxima = _idleLoot.GetMaxGeneratedAmounts(group);
    if (maxima != nullptr && maxima->size() == 1 && context.items != nullptr)
        if (const ItemSettings* item = context.items->Get(maxima->begin()->first, true)) _icon = item->Icon();
    // Without a time source the badge never ticks and keeps its initial values.
    if (context.time != nullptr) _secondsTick = Engine::Subscription(context.time->SecondsTick, [this](int) { OnSecondsTick(); });
}

void IdleLootGoWindowCompactViewModel::OnSecondsTick() {
    // Ticks off screen are dropped; the ratio is read from the model each time, so the next
    // visible tick shows the right state without catching up on missed ones.
    if (!_visible) return;
    const double ratio = _idleLoot.GetRatioCompleted(_group);
    _progress.SetValue(static_cast<float>(ratio));
    // At 0.0 both states are hidden, at 0.5 only the progress shows, and at 1.0 only the completed
    // mark.
    _isInProgressStateVisible.SetValue(ratio > 0.0 && ratio < 1.0);
    _isCompletedStateVisible.SetValue(ratio >= 1.0);
}

// ---- the window ----

IdleLootGoWindowViewModel::IdleLootGoWindowViewModel(const IdleLootUiContext& context, IdleLootGenerator& generator)
    : _context(context),
      _idleLoot(*context.idleLoot),
      _generator(&generator),
      _generatorComponent(&generator),
      _group(GroupOf(*context.idleLoot, generator)),
      _compact(context, _group) {
    if (const IdleLootGeneratorGroupSettings* settings = _idleLoot.Settings().GetGroup(_group)) _itemNameText = settings->_title;
    // Makes one cell for each item the group can yield, including those with nothing generated
    // yet.
    if (const IdleLootModel::Amounts* maxima = _idleLoot.GetMaxGeneratedAmounts(_group))
        for (const auto& entry : *maxima) _items.push_back(std::make_shared<IdleLootItemViewModel>(entry.first, _group, _context));
    UpdateProgress();
    UpdateElements();
    // The events cover all groups, so every handler filters by its own. A new item can change the
    // claim button and label, so only the elements are refreshed here.
    _subscriptions.emplace_back(_idleLoot.ItemGenerated, [this](IdleLootGeneratorGroupId g, ItemId, int) {
        if (g == _group) UpdateElements();
    });
    // Skipping, claiming and starting shift the times as well as the buttons, hence both steps.
    auto full = [this](IdleLootGeneratorGroupId g) {
        if (g != _group) return;
        UpdateProgress();
        UpdateElements();
    };
    _subscriptions.emplace_back(_idleLoot.TimeSkipped, full);
    _subscriptions.emplace_back(_idleLoot.Claimed, full);
    _subscriptions.emplace_back(_idleLoot.StartedGenerating, full);
    if (_context.time != nullptr) _subscriptions.emplace_back(_context.time->SecondsTick, [this](int) { UpdateProgress(); });
    if (_context.interactionStarted != nullptr)
        _subscriptions.emplace_back(_context.interactionStarted->InteractionStartedEvent(), [this](Gameplay::IInteractable& other) {
            // The live check comes first because the stored raw pointer means nothing once the
            // generator is gone. The cast gives null for another kind of interactable, which never
            // equals the stored pointer.
            if (!_generator.IsAlive() || dynamic_cast<IdleLootGenerator*>(&other) != _generatorComponent) return;
            _interacting = true;
            // Refreshes the elements before the popup is shown, so it opens with current buttons.
            UpdateElements();
            _isPopupVisible.SetValue(true);
        });
    if (_context.interactionEnded != nullptr)
        _subscriptions.emplace_back(_context.interactionEnded->InteractionEndedEvent(), [this](Gameplay::IInteractable& other) {
            if (!_generator.IsAlive() || dynamic_cast<IdleLootGenerator*>(&other) != _generatorComponent) return;
            _interacting = false;
            UpdateElements();
            _isPopupVisible.SetValue(false);
        });
}

IdleLootGoWindowViewModel::~IdleLootGoWindowViewModel() = default;

void IdleLootGoWindowViewModel::UpdateProgress() {
    if (!_visible) return;
    const double ratio = _idleLoot.GetRatioCompleted(_group);
    _progress.SetValue(static_cast<float>(ratio));
    _isCompletedStateVisible.SetValue(ratio >= 1.0);
    // The text property is written only when the countdown reports an update, which spares its
    // observers needless work.
    if (_timeLeft.Update(_idleLoot.GetTimeLeft(_group))) _timeLeftText.SetValue(_timeLeft.Text());
    // The time to claim is worked out only while its label is visible, that is, while nothing has
    // been generated.
    if (_isTimeUntilClaimLabelVisible.Value() && _timeToClaim.Update(_idleLoot.GetTimeToClaim(_group)))
        _timeUntilClaimText.SetValue(_timeToClaim.Text());
}

void IdleLootGoWindowViewModel::UpdateElements() {
    if (!_visible) return;
    const auto* record = _idleLoot.GetGeneratorGroup(_group);
    // A group with no record yet offers no start; one with a record offers it only while its
    // claimed flag is set.
    _isStartButtonVisible.SetValue(record != nullptr && record->IsClaimed());
    const bool any = _idleLoot.CheckAnyGenerated(_group);
    _isClaimButtonVisible.SetValue(any);
    // The claim button and the waiting label exclude each other: one generated item is enough to
    // swap them.
    _isTimeUntilClaimLabelVisible.SetValue(!any);
}

void IdleLootGoWindowViewModel::HandleVisibilityChanged(bool visible) {
    // Only a change from hidden to visible refreshes. The flag must be stored before the two
    // calls, as both return early while it is false.
    const bool cameBack = visible && !_visible;
    _visible = visible;
    if (!cameBack) return;
    UpdateProgress();
    UpdateElements();
}

void IdleLootGoWindowViewModel::HandleClaimButtonClick(const ItemIcons& itemIcons) {
    // The flights may be null; the helper then claims without them.
    IdleLootClaims::ClaimWithIconFlights(_idleLoot, _group, _context.flights, itemIcons);
}

void IdleLootGoWindowViewModel::HandleStartButtonClick() { _idleLoot.StartGenerating(_group); }

void IdleLootGoWindowViewModel::HandleSkipTimeButtonClick() {
    if (_context.skipWindows != nullptr) _context.skipWindows->ShowIdleLootSkip(_group);
}

void IdleLootGoWindowViewModel::Dispose() {
    // Ends the event handlers first, so none of them runs while the badge and the cells are being
    // disposed.
    _subscriptions.clear();
    _compact.Dispose();
    for (const auto& item : _items) item->Dispose();
}

}  // namespace Tundralis
