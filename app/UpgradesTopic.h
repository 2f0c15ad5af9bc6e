#pragma once

#include "app/ReportTopic.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace Tundralis {
class Game;
class GameStateBase;
class UpgradableObjectsModel;
}  // namespace Tundralis

namespace Tundralis::Host {

// "upgrades": the levels the upgradable objects of the current gameplay state
// took from the save, and each state change of an object.
class UpgradesTopic : public ReportTopic {
public:
    void Attach(Game& game) override;
    void Frame() override;

private:
    void TryListen();
    void Release();

    Engine::Ref<Game> _game;
    GameStateBase* _state = nullptr;
    UpgradableObjectsModel* _objects = nullptr;
    Engine::SubscriptionId _changed = 0;
};

}  // namespace Tundralis::Host
