#pragma once

#include <vector>

#include "app/ReportTopic.h"
#include "crafting/ProcessingState.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace Tundralis {
class CraftModel;
class MultiCrafter;
class Game;
class GameStateBase;
}  // namespace Tundralis

namespace Tundralis::Host {

// "craft": each craft started, finished and claimed in the current gameplay state, and each change of a
// scene crafter NPC's look as its workshops set it (working while one is in progress, then ready, then idle).
class CraftTopic : public ReportTopic {
public:
    void Attach(Game& game) override;
    void Frame() override;

private:
    void TryListen();
    void Release();
    static ProcessingState LookOf(const MultiCrafter& crafter);

    struct Crafter {
        Engine::Ref<MultiCrafter> crafter;
        ProcessingState shown;
    };

    Engine::Ref<Game> _game;
    GameStateBase* _state = nullptr;
    CraftModel* _crafts = nullptr;
    Engine::SubscriptionId _started = 0;
    Engine::SubscriptionId _finished = 0;
    Engine::SubscriptionId _claimed = 0;
    std::vector<Crafter> _crafters;
};

}  // namespace Tundralis::Host
