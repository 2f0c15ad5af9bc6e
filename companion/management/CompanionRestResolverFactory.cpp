/*
 * Supplies the dog's resting and death resolvers by passing one-entry maps, from companion id to
 * maker, to the base factory's Build. As this happens in the constructors, a finished factory
 * already holds its resolver, and that resolver has already begun to watch for the dog.
 */
#include "companion/management/CompanionRestResolverFactory.h"

#include <memory>

#include "companion/management/DogCompanionOnCharacterDeathResolver.h"
#include "companion/management/DogCompanionRestingResolver.h"

namespace Tundralis::Gameplay::Companion {

CompanionRestResolverFactory::CompanionRestResolverFactory(IModelsHolder& models) {
    Build(ProvideResolversMap(), models);
}

CompanionRestResolverFactory::ResolversMap CompanionRestResolverFactory::ProvideResolversMap() {
    return {{FriendshipableObjectId::DogCompanion, [](IModelsHolder& models) -> std::unique_ptr<ICompanionRestingResolver> {
                 return std::make_unique<DogCompanionRestingResolver>(models);
             }}};
}

CompanionOnCharacterDeathResolverFactory::CompanionOnCharacterDeathResolverFactory(IModelsHolder& models,
                                                                                   Gameplay::Character* character) {
    Build(ProvideResolversMap(character), models);
}

CompanionOnCharacterDeathResolverFactory::ResolversMap CompanionOnCharacterDeathResolverFactory::ProvideResolversMap(
    Gameplay::Character* character) {
    // A maker is called with the models alone, so the character travels in the capture. A null
    // character is passed on as it is, and the resolver then does nothing on a death.
    return {{FriendshipableObjectId::DogCompanion,
             [character](IModelsHolder& models) -> std::unique_ptr<ICompanionOnCharacterDeathResolver> {
                 return std::make_unique<DogCompanionOnCharacterDeathResolver>(models, character);
             }}};
}

}  // namespace Tundralis::Gameplay::Companion
