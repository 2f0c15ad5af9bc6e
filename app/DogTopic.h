#pragma once

#include <cstdint>
#include <string>

#include "app/StateModelTopic.h"
#include "platform/core/Object.h"

namespace Tundralis {
class SkinsModel;
}

namespace Tundralis::Gameplay::Companion {
class Companion;
}

namespace Tundralis::Host {

// "dog": each game second while the dog exists, where it is, how far from the
// avatar and its state: "dog: at 1.00 0.00 9.64 distance 2.31 state FollowingCharacterState";
// each change of its look: "dog: skin DogBreed_Belgian collar 23 vest none mesh CombinedMesh 2 sub-meshes 120 vertices";
// each step of a scavenge send: "dog: scavenge send LootCache_Near", "dog: scavenge No caches near by!";
// each hit of its fight and each kill: "dog: bite Wolf damage 5.05 health 54.95", "dog: killed Wolf".
class DogTopic : public StateModelTopic<SkinsModel> {
public:
    void Frame() override;

private:
    void Listen(SkinsModel& skins, GameStateBase& state) override;
    void Unlisten() override;
    void ListenToFights(GameStateBase& state);
    void PrintLookIfChanged();
    void PrintPlace(Gameplay::Companion::Companion& dog);

    Engine::Ref<Gameplay::Companion::Companion> _dog;
    std::string _lastLook;
    std::string _lastHit;
    std::int64_t _secondsPrinted = 0;
};

}  // namespace Tundralis::Host
