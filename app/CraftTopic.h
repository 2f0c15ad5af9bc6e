#pragma once

#include "app/ReportTopic.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace Tundralis {
class CraftModel;
class Game;
class GameStateBase;
}  // namespace Tundralis

namespace Tundralis::Host {

// "craft": each craft started, finished and claimed in the current gameplay state.
class CraftTopic : public ReportTopic {
public:
    void Attach(Game& game) override;
    void Frame() override;

private:
    void TryListen();
    void Release();

    Engine::Ref<Game> _game;
    GameStateBase* _state = nullptr;
    CraftModel* _crafts = nullptr;
    Engine::SubscriptionId _started = 0;
    Engine::SubscriptionId _finished = 0;
    Engine::SubscriptionId _claimed = 0;
};

}  // namespace Tundralis::Host
