/*
 * Computes the radar's data once in the constructor, so the coordinates, target offsets, stage and
 * progress stay as they were when the model was made. The clock is the one value that changes
 * later: each tick of the time model rewrites it until Dispose ends the subscription. A null
 * controller, radio or time model is accepted, and the values that depend on it keep a fallback.
 */
#include "expeditions/ui/ExpeditionRadarViewModel.h"

#include <ctime>

#include "crafting/IRadioCoordinates.h"
#include "expeditions/hub/ExpeditionsControllerModel.h"
#include "framework/TextFormat.h"
#include "framework/TimeSpan.h"
#include "framework/TimeSpanExtensions.h"
#include "platform/core/Clock.h"
#include "spine/time/TimeModel.h"

namespace Tundralis::Gameplay {

ExpeditionRadarViewModel::ExpeditionRadarViewModel(const ExpeditionsControllerModel* controller,
                                                   const IRadioCoordinates* radio, TimeModel* time) {
    RadioCoordinates current;
    if (radio != nullptr && !radio->RadioData().empty()) {
        const auto& data = radio->RadioData();
        const int index = radio->CurrentRadioDataIndex();
        const bool listed = index >= 0 && index < static_cast<int>(data.size());
        // Without a current entry the first one stands in, and nothing counts as passed.
        current = listed ? data[static_cast<size_t>(index)] : data.front();
        // Walks back from the entry before the current one, so the nearest comes first: index 6
        // yields entries 5, 4, 3 and 2, index 2 yields 1 and 0.
        for (int i = listed ? index - 1 : -1; i >= 0 && static_cast<int>(_passedTargets.size()) < MaxPassedTargets; --i) {
            const RadioCoordinates& passed = data[static_cast<size_t>(i)];
            _passedTargets.push_back(passed.fakeTargetCoordinates - passed.fakeHomeCoordinates);
        }
    }
    _coordinates = Brask::TextFormat::Format("COORDS:   {0}   {1}", current.xCoordinate, current.yCoordinate);
    _fakeCoordinates = current.fakeTargetCoordinates - current.fakeHomeCoordinates;
    const int index = controller != nullptr ? controller->PreloadedChoosenSegmentIndex() : -1;
    const int count = controller != nullptr ? controller->ChoosenExpeditionSegmentsCount() : -1;
    // No stage progress without a positive segment count.
    _progress = count > 0 ? static_cast<float>(index) / static_cast<float>(count) : 0.0f;
    // The text counts stages from one and the progress from zero: index 1 of 4 reads "STAGE 2/4"
    // with a progress of 0.25.
    _currentSegment = Brask::TextFormat::Format("STAGE {0}/{1}", index + 1, count);
    // The callback holds this object, so the subscription must end before the object does.
    if (time != nullptr) _secondsTick = Engine::Subscription(time->SecondsTick, [this](int) { UpdateTimer(); });
}

ExpeditionRadarViewModel::~ExpeditionRadarViewModel() { Dispose(); }

std::string ExpeditionRadarViewModel::TimerText(std::int64_t localSecondsOfDay) {
    return Brask::TimeSpanExtensions::ToTimeStringShortenedSimple(Brask::TimeSpan::FromSeconds(
        static_cast<double>(localSecondsOfDay)));
}

void ExpeditionRadarViewModel::UpdateTimer() {
    const std::time_t now = static_cast<std::time_t>(Engine::Clock::UtcNowSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    // Hours, minutes and seconds fold into one count, so 01:02:03 becomes 3723.
    _timer.SetValue(TimerText(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec));
}

// The destructor calls this again after an explicit Dispose, so it must stay repeatable.
void ExpeditionRadarViewModel::Dispose() { _secondsTick.Reset(); }

}  // namespace Tundralis::Gameplay
