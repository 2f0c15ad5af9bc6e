/*
 * Prints the events of the current state's driving model and of its spline. A state switch drops
 * the subscriptions made in the old state and looks for a model in the new one, and each frame
 * repeats the search until one is found. From then on the model is kept until the next switch.
 */
#include "app/DrivingTopic.h"

#include <string>

#include "expeditions/driving/DrivingModel.h"
#include "expeditions/driving/DrivingSpline.h"
#include "framework/TextFormat.h"
#include "spine/root/Game.h"
#include "spine/root/GameStateBase.h"

namespace Tundralis::Host {

void DrivingTopic::Attach(Game& game) {
    _game = Engine::Ref<Game>(&game);
    // The id of this subscription is not kept, so the handler stays with the game and returns
    // early once the alive token reads false.
    game.StateSwitched.Subscribe([this, alive = Alive()](GameStateType, GameStateType) {
        if (!alive) return;
        // The old state's models are disposed at its next update: leave them now.
        Release();
        _state = _game ? _game->GetState() : nullptr;
        TryListen();
    });
}

void DrivingTopic::Frame() {
    if (_game && _driving == nullptr) TryListen();
}

void DrivingTopic::TryListen() {
    // Only the switch handler sets _state, so nothing is searched before the first switch. A
    // remembered state that the game has already left is not searched either.
    if (_driving != nullptr || _state == nullptr || !_game || _state != _game->GetState()) return;
    auto* driving = _state->Get<Gameplay::DrivingModel>(true);
    if (driving == nullptr) return;
    _driving = driving;
    _activated = driving->OnDrivingActivated.Subscribe([this, alive = Alive()] {
        if (alive) Print("OnDrivingActivated");
    });
    _setup = driving->OnSetupDriverOnBike.Subscribe([this, alive = Alive()] {
        if (alive) Print("OnSetupDriverOnBike");
    });
    _stopped = driving->OnStopDriving.Subscribe([this, alive = Alive()] {
        if (!alive) return;
        // Without a spline the line still comes, as "stop=-1 progress=0.000".
        Gameplay::DrivingSpline* spline = _spline.Get();
        Print(Brask::TextFormat::Format("OnStopDriving stop={0} progress={1}", spline != nullptr ? spline->CurrentStopIndex() : -1,
                                        Brask::TextFormat::FormatSingle(spline != nullptr ? spline->Progress() : 0.0f, "0.000")));
    });
    _off = driving->OnDriverOffBike.Subscribe([this, alive = Alive()] {
        if (alive) Print("OnDriverOffBike");
    });
    if (Gameplay::DrivingSpline* spline = driving->Spline()) {
        _spline = spline;
        _switched = spline->OnSwitchPointReached.Subscribe([this, alive = Alive()] {
            if (alive) Print("OnSwitchPointReached");
        });
    }
}

void DrivingTopic::Release() {
    // _driving is a plain pointer, so this must run while the old model still exists. The spline
    // is asked through its Ref and skipped on null.
    if (_driving != nullptr) {
        _driving->OnDrivingActivated.Unsubscribe(_activated);
        _driving->OnSetupDriverOnBike.Unsubscribe(_setup);
        _driving->OnStopDriving.Unsubscribe(_stopped);
        _driving->OnDriverOffBike.Unsubscribe(_off);
    }
    if (Gameplay::DrivingSpline* spline = _spline.Get()) spline->OnSwitchPointReached.Unsubscribe(_switched);
    // TryListen returns at once while _driving is set, so this reset is what lets the next state's
    // model be taken up.
    _driving = nullptr;
    _spline = nullptr;
    _activated = _setup = _stopped = _off = _switched = 0;
    _state = nullptr;
}

}  // namespace Tundralis::Host
