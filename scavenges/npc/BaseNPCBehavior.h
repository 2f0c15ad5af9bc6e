#pragma once

#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "scavenges/npc/INpcBehaviour.h"
#include "scavenges/npc/NpcInteraction.h"

namespace Tundralis {
class IModelsHolder;
}

namespace Tundralis::Gameplay {


// The base of every NPC behaviour, typed on the NPC class it works on: the
// interaction point creates a behaviour only on an NPC of that class.
template <typename NPCType>
class BaseNPCBehavior : public INpcBehaviour {
public:
    using NpcClass = NPCType;

    BaseNPCBehavior(NPCType& npc, NpcInteraction& interaction, IModelsHolder& models)
        : ThisNpc(&npc), Interaction(&interaction), Models(&models) {}

    Engine::Event<> Completed;
    Engine::Event<>& CompletedEvent() override { return Completed; }

    // A behaviour that cannot be completed never holds its interaction back.
    virtual bool CanBeCompleted() const = 0;
    bool IsCompleted() const override { return _isCompleted || !CanBeCompleted(); }
    void TryStart() override { _isCompleted = false; }
    void End() override {}
    void Dispose() override {
        ThisNpc.Reset();
        Interaction.Reset();
        Models = nullptr;
    }

    void Complete() {
        _isCompleted = true;
        Completed.Raise();
    }

protected:
    NPCType* Npc() const { return ThisNpc.Get(); }

    Engine::Ref<NPCType> ThisNpc;
    Engine::Ref<NpcInteraction> Interaction;
    IModelsHolder* Models = nullptr;

private:
    bool _isCompleted = false;
};

}  // namespace Tundralis::Gameplay
