#pragma once

#include <cstdint>

#include "app/ReportTopic.h"
#include "platform/core/Object.h"

namespace Tundralis {
class InventoryModel;
}
namespace Tundralis::Gameplay {
class Character;
}

namespace Tundralis::Host {

// "status": once per second of game time the frame, the avatar's position,
// health and body temperature where they exist and the current task; and
// each inventory change as it happens.
class StatusTopic : public ReportTopic {
public:
    void Attach(Game& game) override;
    void Frame() override;

private:
    void PrintStatus(std::int64_t second);
    void ListenToInventory();

    Engine::Ref<Game> _game;
    Engine::Ref<Gameplay::Character> _avatar;
    InventoryModel* _inventory = nullptr;
    std::int64_t _secondsPrinted = 0;
};

}  // namespace Tundralis::Host
