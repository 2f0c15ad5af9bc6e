#pragma once

#include <cstdint>
#include <string>

#include "crafting/IProgressViewModel.h"
#include "framework/IDisposable.h"
#include "framework/reactive/ReactiveProperty.h"
#include "platform/core/Event.h"
#include "upgrades/UpgradableObjectId.h"

namespace Tundralis {

class TimeModel;
class UpgradableObjectsModel;

// The running-upgrade section of an object's window: each frame while visible
// and upgrading, the share done (1 - seconds left / duration) and the time
// left rounded up to whole seconds; the milestone look and video come from the
// object's settings.
class ObjectUpgradeProgressViewModel final : public IProgressViewModel, public Brask::IDisposable {
public:
    ObjectUpgradeProgressViewModel(UpgradableObjectsModel& objects, TimeModel& time, UpgradableObjectId id, bool disableVideo);
    ~ObjectUpgradeProgressViewModel() override { Dispose(); }
    ObjectUpgradeProgressViewModel(const ObjectUpgradeProgressViewModel&) = delete;
    ObjectUpgradeProgressViewModel& operator=(const ObjectUpgradeProgressViewModel&) = delete;

    void SetVisibility(bool isVisible) { _isVisible = isVisible; }
    void Dispose() override { _frameTick.Reset(); }

    const std::string& ObjectIcon() const override { return _objectIcon; }
    const std::string& TierSprite() const override { return _none; }
    bool ShowTierIcon() const override { return false; }
    const std::string& CountText() const override { return _none; }
    glm::vec2 ContentOffset() const override { return _contentOffset; }
    bool MilestoneState() const override { return _milestoneState; }
    const std::string& MilestoneName() const override { return _milestoneName; }
    Brask::Reactive::IReactiveProperty<float>* Progress() override { return &_progress; }
    Brask::Reactive::IReactiveProperty<std::string>* TimeLeft() override { return &_timeLeft; }
    bool DisableVideo() const override { return _disableVideo; }
    const std::string& VideoClip() const override { return _videoClip; }
    const std::string& VideoFirstFrame() const override { return _videoFirstFrame; }

private:
    void UpdateValues();

    UpgradableObjectsModel& _objects;
    TimeModel& _time;
    UpgradableObjectId _id;
    bool _disableVideo;
    bool _isVisible = true;
    bool _milestoneState = false;
    glm::vec2 _contentOffset{0.0f};
    std::string _objectIcon;
    std::string _milestoneName;
    std::string _videoClip;
    std::string _videoFirstFrame;
    std::string _none;
    // The whole seconds last written into the text; rebuilt only when they change.
    std::int64_t _shownSeconds = -1;
    Brask::Reactive::ReactiveProperty<float> _progress{0.0f};
    Brask::Reactive::ReactiveProperty<std::string> _timeLeft;
    Engine::Subscription _frameTick;
};

}  // namespace Tundralis
