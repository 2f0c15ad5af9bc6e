/*
 * Turns the state of one loot delivery, picked by its source id, into the values the running
 * hunt's section shows. Events of the delivery model refresh these values and the visibility, and
 * a tick each second moves the progress and the time left between events. Clicks go the other way:
 * skip opens a window, and claim takes the loot and starts the item flights. Nothing about the
 * hunt is kept here except the last shown second, so each update asks the model again.
 */
#include "scavenges/huntress/HuntressScavengeWindowInProgressViewModel.h"

#include <cmath>
#include <optional>
#include <utility>

#include <glm/glm.hpp>

#include "crafting/ISkipTimeWindows.h"
#include "crafting/idleloot/IItemsPanelFlights.h"
#include "crafting/idleloot/LootDeliveryGeneratorModel.h"
#include "framework/TimeSpan.h"
#include "framework/TimeSpanExtensions.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "spine/time/TimeModel.h"

namespace Tundralis {

HuntressScavengeWindowInProgressViewModel::HuntressScavengeWindowInProgressViewModel(
    const HuntressScavengeWindowContext& context, SerializableGuid source)
    : _context(context), _source(std::move(source)) {
    LootDeliveryGeneratorModel* deliveries = _context.deliveries;
    if (deliveries == nullptr) return;
    // The model raises its events with the id of the delivery concerned, so each handler first
    // drops those of other sources.
    auto mine = [this](const SerializableGuid& id) { return id == _source; };
    _subscriptions.emplace_back(deliveries->StartedGenerating, [this, mine](const SerializableGuid& id) {
        if (!mine(id)) return;
        // Values come before visibility, so the section does not appear with those of the previous
        // hunt.
        UpdateAll();
        _isVisible.SetValue(true);
    });
    _subscriptions.emplace_back(deliveries->FinishedGenerating, [this, mine](const SerializableGuid& id) {
        if (mine(id)) UpdateAll();
    });
    // A new item changes neither the ratio nor the time, so the progress is left to the tick.
    _subscriptions.emplace_back(deliveries->ItemGenerated, [this, mine](const SerializableGuid& id, ItemId, int) {
        if (mine(id)) UpdateButtons();
    });
    _subscriptions.emplace_back(deliveries->TimeSkipped, [this, mine](const SerializableGuid& id) {
        if (mine(id)) UpdateAll();
    });
    // A claim made elsewhere (a task, another window) ends the hunt here too,
    // so the section never shows beside the requirements it hands over to.
    _subscriptions.emplace_back(deliveries->Claimed, [this, mine](const SerializableGuid& id) {
        if (!mine(id)) return;
        UpdateAll();
        // Asks the model instead of assuming false, so the section stays if the source still has
        // an active generation after the claim.
        _isVisible.SetValue(_context.deliveries->HasActiveGeneration(_source));
    });
    // The tick carries no delivery id and refreshes only the progress. The buttons change through
    // the events above, such as `FinishedGenerating`.
    if (_context.time != nullptr) _subscriptions.emplace_back(_context.time->SecondsTick, [this](int) { UpdateProgress(); });
    // A hunt may already be running when the window opens, and its start event is long past, so
    // the first state is read directly.
    _isVisible.SetValue(deliveries->HasActiveGeneration(_source));
    UpdateAll();
}

HuntressScavengeWindowInProgressViewModel::~HuntressScavengeWindowInProgressViewModel() { Dispose(); }

void HuntressScavengeWindowInProgressViewModel::UpdateAll() {
    UpdateProgress();
    UpdateButtons();
}

void HuntressScavengeWindowInProgressViewModel::UpdateProgress() {
    if (_context.deliveries == nullptr) return;
    const double ratio = _context.deliveries->GetRatioCompleted(_source);
    _progress.SetValue(static_cast<float>(ratio));
    _isCompletedStateVisible.SetValue(ratio >= 1.0);
    // Rounded up, so 59.2 seconds left shows as 60 and 0.4 as 1; zero appears only when no time is
    // left.
    const auto seconds = static_cast<std::int64_t>(std::ceil(_context.deliveries->GetTimeLeft(_source)));
    // Saves building the same text again within one second. The progress and completed state are
    // set before this return, so they are refreshed on every call.
    if (seconds == _shownSeconds) return;
    _shownSeconds = seconds;
    _timeLeftText.SetValue(
        Brask::TimeSpanExtensions::ToTimeString(Brask::TimeSpan::FromSeconds(static_cast<double>(seconds))));
}

void HuntressScavengeWindowInProgressViewModel::UpdateButtons() {
    if (_context.deliveries == nullptr) return;
    const double ratio = _context.deliveries->GetRatioCompleted(_source);
    const LootDeliveryGenerationSerializable* record = _context.deliveries->GetGeneration(_source);
    _isSkipButtonVisible.SetValue(ratio < 1.0);
    // At a ratio of 0.99 only skip shows, at 1.0 only claim, and at 1.0 with a claimed record
    // neither. A missing record counts as not claimed.
    _isClaimButtonVisible.SetValue(ratio >= 1.0 && (record == nullptr || !record->IsClaimed));
}

void HuntressScavengeWindowInProgressViewModel::OnSkipTimeButtonClick() {
    if (_context.skipWindows != nullptr) _context.skipWindows->ShowLootDeliverySkip(_source);
}

void HuntressScavengeWindowInProgressViewModel::OnClaimButtonClick(const ItemIcons& itemIcons) {
    LootDeliveryGeneratorModel* deliveries = _context.deliveries;
    if (deliveries == nullptr) return;
    // The claim empties the amounts: what flies is read first.
    std::vector<std::pair<ItemId, int>> claimed;
    // Copied into a list of its own, because the pointer leads to the model's amounts, which the
    // claim changes.
    if (const LootDeliveryGeneratorModel::Amounts* amounts = deliveries->GetCurrentGeneratedAmounts(_source))
        for (const auto& [item, amount] : *amounts) claimed.emplace_back(item, amount);
    // A refused claim ends here: nothing flies and the section stays visible.
    if (!deliveries->Claim(_source)) return;
    if (_context.flights != nullptr)
        for (const auto& [item, amount] : claimed) {
            std::optional<glm::vec3> origin;
            // The first icon of the same item that is not null gives the start. An item without
            // one is claimed all the same but does not fly.
            for (const auto& [iconItem, icon] : itemIcons)
                if (iconItem == item && icon != nullptr) {
                    origin = icon->GetGameObject()->GetTransform().GetPosition();
                    break;
                }
            if (origin.has_value() && amount > 0) _context.flights->StartFlightToItemsPanel(item, amount, *origin, MaxFlyingIcons);
        }
    _isVisible.SetValue(false);
}

// Ends the callbacks, which hold `this`, and so must run before the object goes; the destructor
// sees to that. A second call finds an empty list and does nothing.
void HuntressScavengeWindowInProgressViewModel::Dispose() { _subscriptions.clear(); }

}  // namespace Tundralis
