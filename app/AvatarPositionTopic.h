#pragma once

#include <cstdint>

#include "app/ReportTopic.h"
#include "platform/core/Object.h"

namespace Tundralis::Gameplay {
class Character;
}

namespace Tundralis::Host {

// "avatar at": once per second of game time, while there is an avatar, its
// world position: "avatar at: 1.00 0.00 9.64".
class AvatarPositionTopic : public ReportTopic {
public:
    void Attach(Game& game) override;
    void Frame() override;

private:
    Engine::Ref<Gameplay::Character> _avatar;
    std::int64_t _secondsPrinted = 0;
};

}  // namespace Tundralis::Host
