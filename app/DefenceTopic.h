#pragma once

#include <string>
#include <vector>

#include "app/StateModelTopic.h"

namespace Engine {
class Component;
}
namespace Tundralis::Gameplay {
class DefenceNpc;
class DefencesModel;
class IHealth;
}  // namespace Tundralis::Gameplay
namespace Tundralis::Gameplay::Enemies {
class ICombatTarget;
}

namespace Tundralis::Host {

// "defence": each enemy a defence NPC takes as its target and each hit the
// target takes while it is the NPC's last one: `defence: Guard target Wolf`,
// `defence: Guard hit Wolf 20`.
class DefenceTopic : public StateModelTopic<Gameplay::DefencesModel> {
public:
    void Frame() override;

private:
    void Listen(Gameplay::DefencesModel& model, GameStateBase& state) override;
    void Unlisten() override { _guards.clear(); }
    bool IsReady(const Gameplay::DefencesModel& model) const override;

    struct Guard {
        Engine::Ref<Gameplay::DefenceNpc> npc;
        std::string name;
        // The last target, compared by address only; its health read through a weak reference.
        const Gameplay::Enemies::ICombatTarget* target = nullptr;
        const Gameplay::IHealth* healthOf = nullptr;
        Engine::Ref<Engine::Component> health;
        std::string targetName;
        float lastHealth = 0.0f;
    };

    std::vector<Guard> _guards;
};

}  // namespace Tundralis::Host
