#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "expeditions/ui/IExpeditionRadarViewModel.h"
#include "framework/reactive/ReactiveProperty.h"
#include "platform/core/Event.h"

namespace Tundralis {
class IRadioCoordinates;
class TimeModel;
}  // namespace Tundralis

namespace Tundralis::Gameplay {

class ExpeditionsControllerModel;

// The navigation window's radar: the radio's coordinates, where the target
// lies from home, the stage counter and its progress, and a local clock
// that ticks each second.
class ExpeditionRadarViewModel final : public IExpeditionRadarViewModel {
public:
    static constexpr int MaxPassedTargets = 4;

    ExpeditionRadarViewModel(const ExpeditionsControllerModel* controller, const IRadioCoordinates* radio,
                             TimeModel* time);
    ~ExpeditionRadarViewModel() override;

    const std::string& Coordinates() const override { return _coordinates; }
    glm::vec2 FakeCoordinates() const override { return _fakeCoordinates; }
    Brask::Reactive::ReactiveProperty<std::string>& Timer() override { return _timer; }
    const std::vector<glm::vec2>& PassedTargets() const override { return _passedTargets; }
    float Progress() const override { return _progress; }
    const std::string& CurrentSegment() const override { return _currentSegment; }

    // The clock's text for a local time of day in seconds since midnight.
    static std::string TimerText(std::int64_t localSecondsOfDay);
    // Writes the clock from the device clock's local time of day.
    void UpdateTimer();

    void Dispose() override;

private:
    std::string _coordinates;
    glm::vec2 _fakeCoordinates{0.0f};
    Brask::Reactive::ReactiveProperty<std::string> _timer;
    std::vector<glm::vec2> _passedTargets;
    float _progress = 0.0f;
    std::string _currentSegment;
    Engine::Subscription _secondsTick;
};

}  // namespace Tundralis::Gameplay
