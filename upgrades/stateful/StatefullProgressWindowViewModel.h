#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Object.h"
#include "upgrades/windows/TimerProgressViewModel.h"

namespace Tundralis {

class StateChangeableObject;
class TimeModel;

// The running-timer section of a timed state-changeable object, while the
// object is in its timer state: its icon, no tier, milestone or video.
class StatefullProgressWindowViewModel final : public TimerProgressViewModel {
public:
    StatefullProgressWindowViewModel(const std::string& objectGuid, TimeModel& time);

    const std::string& ObjectIcon() const override { return _objectIcon; }
    glm::vec2 ContentOffset() const override { return glm::vec2(0.0f); }
    bool MilestoneState() const override { return false; }
    const std::string& MilestoneName() const override { return None(); }
    bool DisableVideo() const override { return true; }
    const std::string& VideoClip() const override { return None(); }
    const std::string& VideoFirstFrame() const override { return None(); }

protected:
    bool ReadTimer(std::int64_t& doneTime, float& duration) const override;

private:
    Engine::Ref<StateChangeableObject> _object;
    std::string _objectIcon;
};

}  // namespace Tundralis
