#pragma once

#include <cstdint>
#include <string>

#include "crafting/IProgressViewModel.h"
#include "crafting/WorkshopId.h"
#include "framework/IDisposable.h"
#include "framework/reactive/ReactiveProperty.h"
#include "platform/core/Event.h"

namespace Tundralis {

class ICraftTimers;
class ItemBackgroundSettings;
class ItemsSettings;
class SettingsModel;
class TimeModel;

// The progress panel of a running craft: the product's icon and tier background, the count, and each frame
// while visible the share done (1 - seconds left / total duration, not clamped) and the time left. The
// workshop's record is read each frame from the craft model, so a skip shows at once and a claimed record
// leaves the last values standing.
class CraftProgressViewModel final : public IProgressViewModel, public Brask::IDisposable {
public:
    // The windows pass the recipe's duration x the record's count.
    CraftProgressViewModel(TimeModel& timeModel, SettingsModel& settingsModel, const ICraftTimers& crafts,
                           WorkshopId workshop, float totalDuration);
    // The same with the two settings assets given; either may be null (no icon, no tier picture).
    CraftProgressViewModel(TimeModel& timeModel, const ItemsSettings* items, const ItemBackgroundSettings* backgrounds,
                           const ICraftTimers& crafts, WorkshopId workshop, float totalDuration);
    ~CraftProgressViewModel() override;
    CraftProgressViewModel(const CraftProgressViewModel&) = delete;
    CraftProgressViewModel& operator=(const CraftProgressViewModel&) = delete;

    void SetVisibility(bool isVisible) { _isVisible = isVisible; }
    bool IsVisible() const { return _isVisible; }
    void Dispose() override;

    // IProgressViewModel
    const std::string& ObjectIcon() const override { return _objectIcon; }
    const std::string& TierSprite() const override { return _tierSprite; }
    bool ShowTierIcon() const override { return _showTierIcon; }
    const std::string& CountText() const override { return _countText; }
    glm::vec2 ContentOffset() const override { return glm::vec2(0.0f); }
    bool MilestoneState() const override { return false; }
    const std::string& MilestoneName() const override { return _none; }
    Brask::Reactive::IReactiveProperty<float>* Progress() override { return &_progress; }
    Brask::Reactive::IReactiveProperty<std::string>* TimeLeft() override { return &_timeLeft; }
    // IUIVideoPlayerViewModel
    bool DisableVideo() const override { return true; }
    const std::string& VideoClip() const override { return _none; }
    const std::string& VideoFirstFrame() const override { return _none; }

private:
    void UpdateValues();

    TimeModel& _timeModel;
    const ICraftTimers& _crafts;
    WorkshopId _workshop;
    float _totalDuration;
    std::int64_t _doneTime = 0;
    std::string _objectIcon;
    std::string _tierSprite;
    std::string _countText;
    std::string _none;
    bool _showTierIcon = true;
    bool _isVisible = true;
    // The whole seconds last written into the text; the text is rebuilt only when they change.
    std::int64_t _shownSeconds = -1;
    Brask::Reactive::ReactiveProperty<float> _progress{0.0f};
    Brask::Reactive::ReactiveProperty<std::string> _timeLeft;
    Engine::Subscription _frameTick;
};

}  // namespace Tundralis
