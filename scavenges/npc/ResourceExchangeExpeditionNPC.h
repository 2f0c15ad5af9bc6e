#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "scavenges/npc/ExpeditionNPC.h"

namespace Engine {
class Transform;
}

namespace Tundralis::Gameplay {

class Cargo;

// An expedition NPC who trades resources with the player.
class ResourceExchangeExpeditionNPC : public ExpeditionNPC {
public:
    ENGINE_CLASS(ResourceExchangeExpeditionNPC, ExpeditionNPC)
    static constexpr const char* HasTradedParameter = "HasTraded";

    // The base fields and `_requiresCargoObject` (default true), `_npcCargo`,
    // `_awaitForRerourcesPass` (default true), `_npcResourceHolder`.
    void ReadFields(Engine::FieldReader& fields) override;

    Cargo* NpcCargo() const { return _npcCargo.Get(); }
    Engine::Transform* NpcResourceHolder() const { return _npcResourceHolder.Get(); }
    bool AwaitForRerourcesPass() const { return _awaitForRerourcesPass; }
    bool RequiresCargoObject() const { return _requiresCargoObject; }
    void SetHasTraded() { SetAnimatorBool(HasTradedParameter, true); }

    // For NPCs built in code.
    void SetExchange(bool requiresCargoObject, Cargo* cargo, bool awaitForResourcesPass, Engine::Transform* holder);

private:
    bool _requiresCargoObject = true;
    Engine::Ref<Cargo> _npcCargo;
    bool _awaitForRerourcesPass = true;
    Engine::Ref<Engine::Transform> _npcResourceHolder;
};

}  // namespace Tundralis::Gameplay
