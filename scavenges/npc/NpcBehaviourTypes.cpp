/*
 * Builds a behaviour from its run-time type through the type registry. Create checks that the
 * class is registered, is an INpcBehaviour and has a constructor for the expected arguments, then
 * lets the registry call the factory that Register stored. Failures are reported as TypeError with
 * the class name in the message.
 */
#include "scavenges/npc/NpcBehaviourTypes.h"

#include "framework/TextFormat.h"
#include "scavenges/npc/BaseNPC.h"
#include "scavenges/npc/NpcInteraction.h"
#include "spine/models/IModelsHolder.h"

namespace Tundralis::Gameplay {

namespace {

// An argument as the message names it: its registered class, else the C++ one.
template <typename T>
std::string ArgumentName(T* argument) {
    // Null is tested first because typeid on a dereferenced null pointer throws. For a live object
    // typeid gives the dynamic class, so the message names the actual NPC class and not BaseNPC.
    if (argument == nullptr) return "null";
    const std::type_index type(typeid(*argument));
    std::string name = Engine::TypeRegistry::Global().NameOf(type);
    return name.empty() ? std::string(type.name()) : name;
}

}  // namespace

std::string NpcBehaviourTypes::ConstructorNotFound(const std::string& typeName, BaseNPC* npc,
                                                   NpcInteraction* interaction, IModelsHolder* models) {
    const std::string arguments = ArgumentName(npc) + ", " + ArgumentName(interaction) + ", " + ArgumentName(models);
    return Brask::TextFormat::Format(NpcInteraction::ConstructorNotFoundMessage, typeName, arguments);
}

std::unique_ptr<INpcBehaviour> NpcBehaviourTypes::Create(std::type_index type, BaseNPC& npc,
                                                         NpcInteraction& interaction, IModelsHolder& models) {
    const Engine::TypeRegistry& types = Engine::TypeRegistry::Global();
    const Engine::TypeRegistry::TypeInfo* info = types.FindByType(type);
    // An unregistered type has no registry name, so the C++ name stands in for the message.
    const std::string name = info != nullptr ? info->name : std::string(type.name());
    if (info == nullptr || !types.Is(type, std::type_index(typeid(INpcBehaviour))))
        throw Engine::TypeError(
            Brask::TextFormat::Format(NpcInteraction::NotABehaviourMessage, name, "Tundralis.Gameplay.INpcBehaviour"));
    // Constructors are keyed by base class, then by argument tuple, the same two keys Register
    // writes. Whether the NPC is of the class the behaviour needs is checked later, inside the
    // factory.
    auto byBase = info->constructors.find(std::type_index(typeid(INpcBehaviour)));
    if (byBase == info->constructors.end() || byBase->second.count(std::type_index(typeid(Arguments))) == 0)
        throw Engine::TypeError(ConstructorNotFound(name, &npc, &interaction, &models));
    return types.CreateAs<INpcBehaviour, BaseNPC*, NpcInteraction*, IModelsHolder*>(*info, &npc, &interaction,
                                                                                    &models);
}

}  // namespace Tundralis::Gameplay
