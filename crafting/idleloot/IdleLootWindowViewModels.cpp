/*
 * Turns the idle-loot model's state into the texts, flags and cells shown by the window's entries
 * and the HUD button. Each view model computes its values in its constructor and then subscribes
 * to model events, whose handlers recompute the affected properties. Clicks go the other way, to
 * the model or the context, and set no property themselves. The context's idleLoot pointer is used
 * unchecked and must be set, while its store, items, time and skipWindows may be null.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "crafting/ISkipTimeWindows.h"
#include "crafting/idleloot/IStoreBuyer.h"
#include "crafting/idleloot/IdleLootButtonViewModel.h"
#include "crafting/idleloot/IdleLootClaims.h"
#include "crafting/idleloot/IdleLootItemViewModel.h"
#include "crafting/idleloot/IdleLootModel.h"
#include "crafting/idleloot/IdleLootWindowItemViewModel.h"
#include "crafting/idleloot/IdleLootWindowViewModel.h"
#include "framework/TextFormat.h"
#include "items/catalogue/ItemsSettings.h"
#include "spine/time/TimeModel.h"

namespace Tundralis {

// ---- info lines ----

int IdleLootGeneratorGroupInfoViewModel::Rate(int amount, std::int64_t cycleSeconds) {
    // The floor of 0.0001 hours keeps a zero or negative cycle from dividing by zero or flipping
    // the sign. An amount of 10 every 1800 seconds gives 10 / 0.5 = 20 an hour; an amount of 1
    // with a cycle of 0 gives 10000.
    const float hours = std::max(static_cast<float>(cycleSeconds) / 3600.0f, 0.0001f);
    const float rate = std::nearbyint(static_cast<float>(amount) / hours);
    // Casting a float beyond int's range is undefined, so rates from 2147483520, the largest float
    // below 2^31, become the int maximum. The negated test also catches NaN, which fails every
    // less-than comparison, and turns it into 0.
    if (!(rate < 2147483520.0f)) return rate != rate ? 0 : 2147483647;
    return static_cast<int>(rate);
}

// ---- an entry ----

IdleLootWindowItemViewModel::IdleLootWindowItemViewModel(IdleLootGeneratorGroupId group, const IdleLootUiContext& context)
    : _group(group), _context(context), _idleLoot(*context.idleLoot) {
    if (const IdleLootGeneratorGroupSettings* settings = _idleLoot.Settings().GetGroup(group)) {
        _titleText.SetValue(settings->_title);
        _generatorIcon = settings->_generatorIcon;
    }
    UpdateGeneratorsInfo();
    if (const IdleLootModel::Amounts* maxima = _idleLoot.GetMaxGeneratedAmounts(group)) {
        std::vector<std::shared_ptr<IIdleLootItemViewModel>> cells;
        for (const auto& entry : *maxima) cells.push_back(std::make_shared<IdleLootItemViewModel>(entry.first, group, _context));
        _items.UpdateContent(cells);  // one content replacement
    }
    UpdateProgress();
    UpdateButtons();
    // Replaces any countdown the UpdateProgress call above has written.
    _timeUntilClaimText.SetValue(ClaimText);
    _timeToClaim = IdleLootCountdownText();  // the next second writes the countdown
    // A new item can only change the buttons here; progress follows with the seconds tick.
    _subscriptions.emplace_back(_idleLoot.ItemGenerated, [this](IdleLootGeneratorGroupId g, ItemId, int) {
        if (g == _group) UpdateButtons();
    });
    // UpdateProgress runs first and so sees the claim flag from before the event. If the event
    // switches that flag off, the claim countdown is written on the next tick.
    auto full = [this](IdleLootGeneratorGroupId g) {
        if (g != _group) return;
        UpdateProgress();
        UpdateButtons();
    };
    _subscriptions.emplace_back(_idleLoot.TimeSkipped, full);
    _subscriptions.emplace_back(_idleLoot.Claimed, full);
    _subscriptions.emplace_back(_idleLoot.StartedGenerating, full);
    if (_context.time != nullptr) _subscriptions.emplace_back(_context.time->SecondsTick, [this](int) { UpdateProgress(); });
    if (!_idleLoot.IsMultiplierPurchased())
        _purchase = Engine::Subscription(_idleLoot.MultiplierPurchaseAttempted, [this](bool success) {
            if (!success) return;
            UpdateGeneratorsInfo();
            // Keep this last: dropping the subscription may destroy the running lambda and its
            // captured this.
            _purchase = Engine::Subscription();
        });
}

IdleLootWindowItemViewModel::~IdleLootWindowItemViewModel() = default;

void IdleLootWindowItemViewModel::UpdateGeneratorsInfo() {
    struct Line {
        IdleLootGeneratorType type;
        ItemId item;
        int count;
        int amount;
    };
    std::vector<Line> lines;
    const IdleLootGeneratorGroupSettings* settings = _idleLoot.Settings().GetGroup(_group);
    if (settings != nullptr) {
        const float size = _idleLoot.GetBaseLevelSizeMultiplier(_group);
        for (const IdleLootGeneratorSettings& generator : settings->_generators) {
            if (!_idleLoot.CheckGeneratorUnlocked(generator._id)) continue;
            const std::vector<ItemTypeAmountPair> items = _idleLoot.GetItemsToGenerate(_group, generator._id);
            if (items.empty()) continue;
            // Only a generator's first item counts. Rounding comes before the multiplier: size
            // 1.5, amount 3 and multiplier 2 give 4.5, rounded to 4 in the default half-to-even
            // mode, then 8 and not 9.
            const int amount = static_cast<int>(std::nearbyint(size * static_cast<float>(items.front().Amount()))) *
                               _idleLoot.AmountMultiplier();
            // Generators of one type share a line, placed where the type first appears and keeping
            // that first generator's item. Two with amounts 8 and 6 become x2 with 14 per cycle.
            auto line = std::find_if(lines.begin(), lines.end(), [&](const Line& l) { return l.type == generator._type; });
            if (line == lines.end()) {
                lines.push_back({generator._type, items.front().Id(), 1, amount});
            } else {
                ++line->count;
                line->amount += amount;
            }
        }
    }
    auto infos = std::make_shared<std::vector<std::shared_ptr<const IIdleLootGeneratorGroupInfoViewModel>>>();
    const bool purchased = _idleLoot.IsMultiplierPurchased();
    for (const Line& line : lines) {
        // A missing item or type setting leaves its text empty, but the line is still shown.
        const ItemSettings* item = _context.items != nullptr ? _context.items->Get(line.item, true) : nullptr;
        const IdleLootGeneratorTypeSettings* type = _idleLoot.Settings().GetType(line.type);
        const int rate = IdleLootGeneratorGroupInfoViewModel::Rate(line.amount, _idleLoot.GetTimeToFinish(_group));
        infos->push_back(std::make_shared<IdleLootGeneratorGroupInfoViewModel>(
            item != nullptr ? item->Icon() : std::string(), "x" + std::to_string(line.count),
            type != nullptr ? type->_title : std::string(),
            Brask::TextFormat::Format(purchased ? "<color=#FFDC7D>+{0}</color>" : "+{0}", rate)));
    }
    // The vector is new on each call and not changed after this, so a list handed out earlier
    // stays as it was.
    _infos.SetValue(std::move(infos));
}

void IdleLootWindowItemViewModel::UpdateProgress() {
    const double ratio = _idleLoot.GetRatioCompleted(_group);
    _progress.SetValue(static_cast<float>(ratio));
    _isCompletedStateVisible.SetValue(ratio >= 1.0);
    if (_timeLeft.Update(_idleLoot.GetTimeLeft(_group))) _timeLeftText.SetValue(_timeLeft.Text());
    // The order of the two conditions matters: while the claim button is visible, neither the
    // countdown nor its text is touched.
    if (!_isClaimButtonVisible.Value() && _timeToClaim.Update(_idleLoot.GetTimeToClaim(_group)))
        _timeUntilClaimText.SetValue(ClaimInPrefix + _timeToClaim.Text());
}

void IdleLootWindowItemViewModel::UpdateButtons() {
    const auto* record = _idleLoot.GetGeneratorGroup(_group);
    // A group without a record shows no start button.
    _isStartButtonVisible.SetValue(record != nullptr && record->IsClaimed());
    const bool any = _idleLoot.CheckAnyGenerated(_group);
    _isClaimButtonVisible.SetValue(any);
    _isInactiveClaimButtonVisible.SetValue(!any);
}

void IdleLootWindowItemViewModel::HandleClaimButtonClick(const ItemIcons& itemIcons) {
    IdleLootClaims::ClaimWithIconFlights(_idleLoot, _group, _context.flights, itemIcons);
}

void IdleLootWindowItemViewModel::HandleStartButtonClick() { _idleLoot.StartGenerating(_group); }

void IdleLootWindowItemViewModel::HandleSkipTimeButtonClick() {
    if (_context.skipWindows != nullptr) _context.skipWindows->ShowIdleLootSkip(_group);
}

void IdleLootWindowItemViewModel::Dispose() {
    // Handlers go first, so no model event reaches the entry while its cells are being disposed.
    _subscriptions.clear();
    _purchase = Engine::Subscription();
    for (int i = 0; i < _items.Count(); ++i) _items[i]->Dispose();
}

// ---- the window ----

IdleLootWindowViewModel::IdleLootWindowViewModel(const IdleLootUiContext& context) : _context(context) {
    IdleLootModel& idleLoot = *context.idleLoot;
    // Read once; without a store the price stays empty.
    if (_context.store != nullptr) _multiplierPriceText = _context.store->GetPrice(StoreProductName::DoubleIdleLoot);
    std::vector<IdleLootGeneratorGroupId> groups;
    for (const auto& entry : idleLoot.GeneratorGroups()) groups.push_back(entry.first);
    // Walks the copied ids backwards: groups A, B, C give entries C, B, A.
    for (auto group = groups.rbegin(); group != groups.rend(); ++group)
        _entries.push_back(std::make_shared<IdleLootWindowItemViewModel>(*group, _context));
    _isMultiplyButtonVisible.SetValue(!idleLoot.IsMultiplierPurchased());
    if (!idleLoot.IsMultiplierPurchased())
        _purchase = Engine::Subscription(idleLoot.MultiplierPurchaseAttempted, [this](bool success) {
            if (!success) return;
            // The button is hidden by a successful purchase event, not by the click, so a failed
            // attempt leaves the offer in place.
            _isMultiplyButtonVisible.SetValue(false);
            _purchase = Engine::Subscription();
        });
}

IdleLootWindowViewModel::~IdleLootWindowViewModel() = default;

void IdleLootWindowViewModel::HandleBackButtonClick() {
    if (_context.hideIdleLootWindow) _context.hideIdleLootWindow();
}

void IdleLootWindowViewModel::HandleMultiplyButtonClick() { _context.idleLoot->TryPurchaseMultiplier(); }

void IdleLootWindowViewModel::Dispose() {
    _purchase = Engine::Subscription();
    // Views may still share an entry, so each one is disposed explicitly before the list lets go
    // of it.
    for (const auto& entry : _entries) entry->Dispose();
    _entries.clear();
}

// ---- the HUD button ----

IdleLootButtonViewModel::IdleLootButtonViewModel(const IdleLootUiContext& context) : _context(context) {
    Refresh();
    // Neither handler filters by group, because the icon covers all of them: claiming one group
    // leaves it lit while another is still full.
    _finished = Engine::Subscription(_context.idleLoot->FinishedGenerating, [this](IdleLootGeneratorGroupId) { Refresh(); });
    _claimed = Engine::Subscription(_context.idleLoot->Claimed, [this](IdleLootGeneratorGroupId) { Refresh(); });
}

void IdleLootButtonViewModel::Refresh() {
    bool full = false;
    // One full group is enough, so the scan stops at the first; with no groups the icon is off.
    for (const auto& entry : _context.idleLoot->GeneratorGroups())
        if (_context.idleLoot->GetRatioCompleted(entry.first) >= 1.0) {
            full = true;
            break;
        }
    _isNotifyIconVisible.SetValue(full);
}

void IdleLootButtonViewModel::HandleButtonClick() {
    if (_context.showIdleLootWindow) _context.showIdleLootWindow();
}

void IdleLootButtonViewModel::Dispose() {
    _finished = Engine::Subscription();
    _claimed = Engine::Subscription();
}

}  // namespace Tundralis
