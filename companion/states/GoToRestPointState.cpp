/*
 * Walks the companion to the rest point and, on arrival, runs a coroutine that turns it and then
 * marks it as in bed. OnEnter narrows the end-reached distance and sets the destination; Tick
 * waits for the mover's arrival report and starts ArriveAsync, one run at a time. OnExit puts the
 * earlier distance back.
 */
#include "companion/states/GoToRestPointState.h"

#include <exception>
#include <string>

#include "companion/Companion.h"
#include "companion/CompanionAnimation.h"
#include "companion/CompanionPathfindingBehaviour.h"
#include "companion/states/GoToRestPointStateDataContiner.h"
#include "framework/ComponentExtensions.h"
#include "platform/async/NextFrame.h"
#include "platform/async/OperationCanceled.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace Tundralis::Gameplay::Companion {

std::type_index GoToRestPointState::DataTypeForState() const { return typeid(GoToRestPointStateDataContiner); }

// Logs an error and returns null when the machine or the container is missing, so callers must
// check the result.
GoToRestPointStateDataContiner* GoToRestPointState::FindData() const {
    auto* machine = _companion->GetStateMachine();
    auto* data = machine != nullptr ? dynamic_cast<GoToRestPointStateDataContiner*>(
                                          machine->TryGetData(typeid(GoToRestPointStateDataContiner)))
                                    : nullptr;
    if (data == nullptr) Engine::Log::Error(DataMissingError);
    return data;
}

void GoToRestPointState::OnEnter() {
    auto* pathfinding = _companion->PathfindingBehaviour();
    if (pathfinding == nullptr) return;
    // Must be read before the override below, or OnExit would restore 0.2 instead of the earlier
    // distance.
    _originalEndReachedDistance = pathfinding->EndReachedDistance();
    pathfinding->SetEndReachedDistance(RestPointEndReachedDistance);
    GoToRestPointStateDataContiner* data = FindData();
    if (data == nullptr) return;
    if (Engine::Transform* restPoint = data->RestPoint.Get())
        pathfinding->SetNextDestination(restPoint->GetPosition(), true);
}

void GoToRestPointState::Tick() {
    auto* pathfinding = _companion->PathfindingBehaviour();
    if (pathfinding == nullptr || !pathfinding->ReachedDestination()) return;
    GoToRestPointStateDataContiner* data = FindData();
    if (data == nullptr || !data->RestPointExists()) return;
    // The arrival blocks the mover, so the arrival report stays true while it turns.
    if (IsArriving()) return;
    _arrival = ArriveAsync();
    _arrival.Start();
}

Engine::Task<void> GoToRestPointState::ArriveAsync() {
    _cts = Engine::CancellationTokenSource();
    const Engine::CancellationToken token = _cts.Token();
    try {
        GoToRestPointStateDataContiner* data = FindData();
        if (data == nullptr || !data->RestPointExists()) co_return;
        auto* pathfinding = _companion->PathfindingBehaviour();
        // The mover's movement and its own rotation are switched off first, because the code below
        // turns the object itself.
        pathfinding->SetAiBlocked(true, false);
        pathfinding->SetRotationEnabled(false);
        co_await Engine::NextFrame(token);
        // The scene may change during the awaited frame, so the reference is read only now and
        // checked again before its forward is used.
        Engine::Transform* restPoint = data->RestPoint.Get();
        if (restPoint == nullptr) co_return;
        co_await Brask::ComponentExtensions::RotateTransformTowardsDirectionAsync(
            _companion->GetGameObject(), restPoint->Forward(), CompanionPathfindingBehaviour::CompanionRotationSpeedOnDisabledAI,
            true, 0.1f, token);
        // Covers a rotation that returns after a cancel without throwing; the companion must not
        // be put to bed then.
        if (token.IsCancellationRequested()) co_return;
        _companion->SetIsInBed(true);
    } catch (const Engine::OperationCanceled&) {
    } catch (const std::exception& failure) {
        // Tick starts the task without awaiting it, so a failure is logged here. A cancellation is
        // an expected end and passes silently above.
        Engine::Log::Error(failure.what());
    }
}

void GoToRestPointState::OnExit() {
    if (auto* pathfinding = _companion->PathfindingBehaviour())
        pathfinding->SetEndReachedDistance(_originalEndReachedDistance);
}

}  // namespace Tundralis::Gameplay::Companion
