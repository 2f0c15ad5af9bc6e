#pragma once

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <typeindex>

#include "platform/core/TypeRegistry.h"
#include "scavenges/npc/INpcBehaviour.h"

namespace Tundralis {
class IModelsHolder;
}

namespace Tundralis::Gameplay {

class BaseNPC;
class NpcInteraction;

// How data makes NPC behaviours: the registry constructor of every behaviour
// takes (npc, interaction, models) and fits only an NPC of the behaviour's
// own NPC class, as a run-time check.
class NpcBehaviourTypes {
public:
    using Arguments = std::tuple<BaseNPC*, NpcInteraction*, IModelsHolder*>;
    using Factory = std::function<std::unique_ptr<INpcBehaviour>(BaseNPC*, NpcInteraction*, IModelsHolder*)>;

    template <typename T>
    static void Register(Engine::TypeRegistry& types, std::string name) {
        using Npc = typename T::NpcClass;
        Engine::TypeRegistry::TypeInfo& info = types.Register<T, INpcBehaviour>(name);
        Factory factory = [name](BaseNPC* npc, NpcInteraction* interaction,
                                 IModelsHolder* models) -> std::unique_ptr<INpcBehaviour> {
            auto* typed = dynamic_cast<Npc*>(npc);
            if (typed == nullptr || interaction == nullptr || models == nullptr)
                throw Engine::TypeError(ConstructorNotFound(name, npc, interaction, models));
            return std::make_unique<T>(*typed, *interaction, *models);
        };
        info.constructors[std::type_index(typeid(INpcBehaviour))][std::type_index(typeid(Arguments))] =
            std::move(factory);
    }

    // The behaviour of that registered class on this NPC. Throws
    // Engine::TypeError when the class is no behaviour or does not fit.
    static std::unique_ptr<INpcBehaviour> Create(std::type_index type, BaseNPC& npc, NpcInteraction& interaction,
                                                 IModelsHolder& models);

    static std::string ConstructorNotFound(const std::string& typeName, BaseNPC* npc, NpcInteraction* interaction,
                                           IModelsHolder* models);
};

}  // namespace Tundralis::Gameplay
