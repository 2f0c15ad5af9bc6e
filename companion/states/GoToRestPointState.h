#pragma once

#include "companion/states/CompanionStateBase.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"

namespace Tundralis::Gameplay::Companion {

class GoToRestPointStateDataContiner;

// The dog walks to its rest point (its bed, or a point a feature sets),
// turns to face the point's forward and declares itself in bed.
class GoToRestPointState : public CompanionStateBase {
public:
    static constexpr const char* DataMissingError = "[Companion GoToRestPointState] data is null";
    static constexpr float RestPointEndReachedDistance = 0.2f;

    explicit GoToRestPointState(Companion* companion) : CompanionStateBase(companion) {}

    std::type_index DataTypeForState() const override;
    void OnEnter() override;
    void Tick() override;
    void OnExit() override;

    bool IsArriving() const { return _arrival.IsValid() && !_arrival.IsCompleted(); }

private:
    GoToRestPointStateDataContiner* FindData() const;
    Engine::Task<void> ArriveAsync();

    float _originalEndReachedDistance = 0.0f;
    Engine::CancellationTokenSource _cts;
    // One arrival at a time; its frame goes with the state.
    Engine::Task<void> _arrival;
};

}  // namespace Tundralis::Gameplay::Companion
