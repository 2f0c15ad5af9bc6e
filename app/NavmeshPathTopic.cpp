/*
 * Measures and prints the path between two scene markers whenever the navmesh may have changed.
 * Frame watches two sources: tile rebuilds of the active graph, heard through a subscription, and
 * the end of the path-find model's initial scan, found by polling. Both lead to PrintPath, which
 * looks everything up afresh and prints nothing in a scene without the markers.
 */
#include "app/NavmeshPathTopic.h"

#include <cstdio>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/navigation/NavigationService.h"
#include "platform/navigation/RecastGraph.h"
#include "spine/root/Game.h"
#include "spine/root/GameStateBase.h"
#include "world/navigation/PathFindModel.h"

namespace Tundralis::Host {

void NavmeshPathTopic::Attach(Game& game) { _game = Engine::Ref<Game>(&game); }

void NavmeshPathTopic::Frame() {
    if (!_game) return;
    Engine::NavigationService* service = Engine::NavigationService::Active();
    Engine::RecastGraph* graph = service != nullptr ? service->Graph() : nullptr;
    const std::uint64_t serial = graph != nullptr ? graph->Serial() : 0;
    // Graphs are told apart by serial, with 0 for no graph, so a replaced graph is noticed and the
    // handler moves to it. While the serial stays the same, the subscription is left alone.
    if (serial != _graphSerial) {
        _graphSerial = serial;
        _recalculated = Engine::Subscription();
        if (graph != nullptr)
            _recalculated = Engine::Subscription(graph->OnRecalculateTiles, [this, alive = Alive()](int, int, int, int) {
                if (alive) PrintPath();
            });
    }
    GameStateBase* state = _game->GetState();
    auto* model = state != nullptr ? state->Get<Gameplay::PathFindModel>(true) : nullptr;
    const bool scanning = model != nullptr && model->InitialUpdateInProgress();
    // Only the step from scanning to not scanning prints, so _scanning must be updated after this
    // test.
    if (_scanning && !scanning) PrintPath();
    _scanning = scanning;
}

void NavmeshPathTopic::PrintPath() {
    Engine::Runtime& runtime = Engine::Runtime::Current();
    Engine::GameObject* from = runtime.FindByPath("World/NavProbeFrom");
    Engine::GameObject* to = runtime.FindByPath("World/NavProbeTo");
    Engine::NavigationService* service = Engine::NavigationService::Active();
    if (from == nullptr || to == nullptr || service == nullptr) return;
    if (!service->Graph()->FindPath(from->GetTransform().GetPosition(), to->GetTransform().GetPosition(), _corners)) {
        Print("none");
        return;
    }
    double length = 0.0;
    // Sums the straight pieces between neighbouring corners, starting at 1 because each step looks
    // back. Corners at 0, 3 and 7 on one axis add 3 and 4 and print "3 corners, length 7.00".
    for (size_t i = 1; i < _corners.size(); ++i) length += glm::distance(_corners[i - 1], _corners[i]);
    char text[64];
    std::snprintf(text, sizeof text, "%zu corners, length %.2f", _corners.size(), length);
    Print(text);
}

}  // namespace Tundralis::Host
