#pragma once

#include <cstdint>
#include <string>

#include "crafting/IProgressViewModel.h"
#include "framework/IDisposable.h"
#include "framework/reactive/ReactiveProperty.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace Tundralis {

class StateChangeableObject;
class TimeModel;

// The running-timer section of a timed state-changeable object: each frame
// while visible and while the object is in its timer state, the share done
// (1 - seconds left / the timer's length) and the time left rounded up to
// whole seconds. No tier, milestone or video.
class StatefullProgressWindowViewModel final : public IProgressViewModel, public Brask::IDisposable {
public:
    StatefullProgressWindowViewModel(const std::string& objectGuid, TimeModel& time);
    ~StatefullProgressWindowViewModel() override { Dispose(); }
    StatefullProgressWindowViewModel(const StatefullProgressWindowViewModel&) = delete;
    StatefullProgressWindowViewModel& operator=(const StatefullProgressWindowViewModel&) = delete;

    void SetVisibility(bool isVisible) { _isVisible = isVisible; }
    void Dispose() override { _frameTick.Reset(); }

    const std::string& ObjectIcon() const override { return _objectIcon; }
    const std::string& TierSprite() const override { return _none; }
    bool ShowTierIcon() const override { return false; }
    const std::string& CountText() const override { return _none; }
    glm::vec2 ContentOffset() const override { return glm::vec2(0.0f); }
    bool MilestoneState() const override { return false; }
    const std::string& MilestoneName() const override { return _none; }
    Brask::Reactive::IReactiveProperty<float>* Progress() override { return &_progress; }
    Brask::Reactive::IReactiveProperty<std::string>* TimeLeft() override { return &_timeLeft; }
    bool DisableVideo() const override { return true; }
    const std::string& VideoClip() const override { return _none; }
    const std::string& VideoFirstFrame() const override { return _none; }

private:
    void UpdateValues();

    Engine::Ref<StateChangeableObject> _object;
    TimeModel& _time;
    bool _isVisible = true;
    std::string _objectIcon;
    std::string _none;
    // The whole seconds last written into the text; the text is rebuilt only when they change.
    std::int64_t _shownSeconds = -1;
    Brask::Reactive::ReactiveProperty<float> _progress{0.0f};
    Brask::Reactive::ReactiveProperty<std::string> _timeLeft;
    Engine::Subscription _frameTick;
};

}  // namespace Tundralis
