#pragma once

#include "app/ReportTopic.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace Tundralis {
class Game;
class GameStateBase;
}  // namespace Tundralis

namespace Tundralis::Gameplay {
class DrivingModel;
class DrivingSpline;
}  // namespace Tundralis::Gameplay

namespace Tundralis::Host {

// "driving": the ride's events as they happen: "OnDrivingActivated",
// "OnSetupDriverOnBike", "OnSwitchPointReached", "OnDriverOffBike" and
// "OnStopDriving stop=<index> progress=<p>".
class DrivingTopic : public ReportTopic {
public:
    void Attach(Game& game) override;
    void Frame() override;

private:
    void TryListen();
    void Release();

    Engine::Ref<Game> _game;
    GameStateBase* _state = nullptr;
    Gameplay::DrivingModel* _driving = nullptr;
    Engine::Ref<Gameplay::DrivingSpline> _spline;
    Engine::SubscriptionId _activated = 0;
    Engine::SubscriptionId _setup = 0;
    Engine::SubscriptionId _stopped = 0;
    Engine::SubscriptionId _off = 0;
    Engine::SubscriptionId _switched = 0;
};

}  // namespace Tundralis::Host
