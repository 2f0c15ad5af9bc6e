#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "app/ReportTopic.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace Tundralis {
class Game;
}

namespace Tundralis::Host {

// "navmesh path": the path between the scene's markers World/NavProbeFrom and
// World/NavProbeTo, after the scene-start scan and after each rebuilt
// rectangle of tiles: "navmesh path: 4 corners, length 40.81" or
// "navmesh path: none".
class NavmeshPathTopic : public ReportTopic {
public:
    void Attach(Game& game) override;
    void Frame() override;

private:
    void PrintPath();

    Engine::Ref<Game> _game;
    std::uint64_t _graphSerial = 0;
    Engine::Subscription _recalculated;
    bool _scanning = false;
    std::vector<glm::vec3> _corners;
};

}  // namespace Tundralis::Host
