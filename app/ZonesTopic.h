#pragma once

#include <cstdint>

#include "app/ReportTopic.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace Tundralis {
class Game;
class GameStateBase;
}  // namespace Tundralis

namespace Tundralis::Gameplay {
class ModifyingZoneModel;
}

namespace Tundralis::Host {

// "zones": each game second the body temperature while a temperature model
// runs, and each modifying zone the avatar enters or leaves.
class ZonesTopic : public ReportTopic {
public:
    void Attach(Game& game) override;
    void Frame() override;

private:
    void TryListen();
    void Release();

    Engine::Ref<Game> _game;
    GameStateBase* _state = nullptr;
    Gameplay::ModifyingZoneModel* _zones = nullptr;
    Engine::SubscriptionId _entered = 0;
    Engine::SubscriptionId _left = 0;
    std::int64_t _secondsPrinted = 0;
};

}  // namespace Tundralis::Host
