/*
 * Feeds a progress panel from one workshop's craft record. The constructor reads icon, tier
 * picture and count once; the frame tick then refreshes the share done and the time text while the
 * panel is visible. The last known done time is cached, so a vanished record does not reset it.
 */
#include "crafting/CraftProgressViewModel.h"

#include <algorithm>
#include <cmath>

#include "crafting/ICraftTimers.h"
#include "framework/TimeSpan.h"
#include "framework/TimeSpanExtensions.h"
#include "items/catalogue/EquipmentBackgroundType.h"
#include "items/catalogue/ItemBackgroundSettings.h"
#include "items/catalogue/ItemSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"
#include "spine/time/TimeModel.h"

namespace Tundralis {

namespace {
constexpr double kSpanSeconds = 9.0e11;
}  // namespace

CraftProgressViewModel::CraftProgressViewModel(TimeModel& timeModel, SettingsModel& settingsModel,
                                               const ICraftTimers& crafts, WorkshopId workshop, float totalDuration)
    : CraftProgressViewModel(timeModel, settingsModel.Local().Items<ItemsSettings>(),
                             settingsModel.Local().ItemBackground<ItemBackgroundSettings>(), crafts, workshop,
                             totalDuration) {}

CraftProgressViewModel::CraftProgressViewModel(TimeModel& timeModel, const ItemsSettings* items,
                                               const ItemBackgroundSettings* backgrounds, const ICraftTimers& crafts,
                                               WorkshopId workshop, float totalDuration)
    : _timeModel(timeModel), _crafts(crafts), _workshop(workshop), _totalDuration(totalDuration) {
    if (const std::optional<CraftingItemRecord> record = _crafts.GetCraftingItemRecord(workshop)) {
        _doneTime = record->craftDoneTime;
        _countText = std::to_string(record->count);
        if (const ItemSettings* product = items != nullptr ? items->Get(record->itemId, true) : nullptr) {
            _objectIcon = product->Icon();
            if (backgrounds != nullptr)
                _tierSprite = backgrounds->GetBackground(record->itemId, product->Category(), EquipmentBackgroundType::Default);
        }
    }
    // Fills both values at once, so they are set before the first tick arrives.
    UpdateValues();
    _frameTick = Engine::Subscription(_timeModel.FrameTick, [this](int) {
        if (_isVisible) UpdateValues();
    });
}

// The tick callback captures this, so the subscription must end before the object does.
CraftProgressViewModel::~CraftProgressViewModel() { _frameTick.Reset(); }

void CraftProgressViewModel::Dispose() { _frameTick.Reset(); }

void CraftProgressViewModel::UpdateValues() {
    if (const std::optional<CraftingItemRecord> record = _crafts.GetCraftingItemRecord(_workshop))
        _doneTime = record->craftDoneTime;
    const float secondsLeft = _timeModel.GetSecondsLeft(_doneTime);
    // With a total of 60 and 15 seconds left this gives 0.75; with 75 left it gives -0.25. The
    // total must not be zero.
    _progress.SetValue(1.0f - secondsLeft / _totalDuration);
    // Within what a time span holds: a broken save's done time cannot overflow the text.
    const double whole = std::clamp(std::ceil(static_cast<double>(secondsLeft)), -kSpanSeconds, kSpanSeconds);
    // Rounded up, 14.2 seconds show as 15, so zero appears only once no time is left. The clamp
    // also keeps this cast within the integer's range.
    const auto seconds = static_cast<std::int64_t>(whole);
    // The empty check forces the first write: _shownSeconds starts at -1, which a craft just past
    // its done time can also yield.
    if (seconds == _shownSeconds && !_timeLeft.Value().empty()) return;
    _shownSeconds = seconds;
    _timeLeft.SetValue(Brask::TimeSpanExtensions::ToTimeString(Brask::TimeSpan::FromSeconds(static_cast<double>(seconds))));
}

}  // namespace Tundralis
