#pragma once

#include <vector>

#include "app/StateModelTopic.h"
#include "crafting/ProcessingState.h"

namespace Tundralis {
class CraftModel;
class MultiCrafter;
}  // namespace Tundralis

namespace Tundralis::Host {

// "craft": each craft started, finished and claimed in the current gameplay state, and each change of a
// scene crafter NPC's look as its workshops set it (working while one is in progress, then ready, then idle).
class CraftTopic : public StateModelTopic<CraftModel> {
public:
    void Frame() override;

private:
    void Listen(CraftModel& crafts, GameStateBase& state) override;
    void Unlisten() override;
    static ProcessingState LookOf(const MultiCrafter& crafter);

    struct Crafter {
        Engine::Ref<MultiCrafter> crafter;
        ProcessingState shown;
    };

    std::vector<Crafter> _crafters;
};

}  // namespace Tundralis::Host
