#pragma once

#include <string>

#include "app/ReportTopic.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace Tundralis {
class Game;
class GameStateBase;
class IdleLootModel;
class InventoryModel;
}  // namespace Tundralis

namespace Tundralis::Host {

// "idle loot": each idle-loot cycle finished, claimed (with the amounts) and skipped in the current gameplay state.
class IdleLootTopic : public ReportTopic {
public:
    void Attach(Game& game) override;
    void Frame() override;

private:
    void TryListen();
    void Release();

    Engine::Ref<Game> _game;
    GameStateBase* _state = nullptr;
    IdleLootModel* _idle = nullptr;
    // The claim's inventory additions, printed with the claim.
    std::string _claimedItems;
    Engine::Subscription _finished;
    Engine::Subscription _claimed;
    Engine::Subscription _skipped;
    Engine::Subscription _added;
};

}  // namespace Tundralis::Host
