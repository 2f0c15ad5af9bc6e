#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>

#include "platform/core/Event.h"
#include "spine/models/ModelBase.h"
#include "world/camera/FocusCameraCutsceneSettings.h"

namespace Tundralis::Gameplay {

class GameplayCameraModel;

// Chains focuses of the gameplay camera into an authored scenario: per
// segment an offset, a zoom, an extra hold and a callback on arrival.
class FocusCameraCutsceneModel final : public ModelBase {
public:
    using Callback = std::function<void()>;

    FocusCameraCutsceneModel(GameplayCameraModel& camera, const FocusCameraCutsceneSettings* settings);

    // Callback keys are the segments' positions in the authored list, skipped ones included.
    void PlayScenario(const std::string& scenarioGuid, std::map<int, Callback> onTargetReachedCallbacks,
                      Callback onScenarioEndedCallback);
    bool IsPlaying() const { return _isPlaying; }

private:
    void StartNextSegment();
    void OnReached();
    void OnUnfocus();
    void RemoveHandlers();

    GameplayCameraModel& _gameplayCameraModel;
    const FocusCameraCutsceneSettings* _focusCameraCutsceneSettings;
    std::deque<FocusCameraCutsceneSegmentData> _queue;
    bool _isPlaying = false;
    std::map<int, Callback> _onTargetReachedCallbacks;
    Callback _onScenarioEndedCallback;
    int _segmentIndex = 0;
    Engine::Subscription _focusReachedHandler;
    Engine::Subscription _unfocusHandler;
    bool _waiting = false;
};

}  // namespace Tundralis::Gameplay
