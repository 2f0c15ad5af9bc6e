/*
 * Declares two factories, each the shared template fixed to one resolver interface, whose
 * constructors pass the map from their static function to Build.
 */
#pragma once

#include "companion/management/CompanionManageResolverFactory.h"
#include "companion/management/ICompanionManageResolver.h"

namespace Tundralis::Gameplay {
class Character;
}

namespace Tundralis::Gameplay::Companion {

// The dog's resting resolver.
class CompanionRestResolverFactory : public CompanionManageResolverFactory<ICompanionRestingResolver> {
public:
    explicit CompanionRestResolverFactory(IModelsHolder& models);
    // Static, because the map depends on no factory state.
    static ResolversMap ProvideResolversMap();
};

// The dog's death resolver.
class CompanionOnCharacterDeathResolverFactory
    : public CompanionManageResolverFactory<ICompanionOnCharacterDeathResolver> {
public:
    CompanionOnCharacterDeathResolverFactory(IModelsHolder& models, Gameplay::Character* character);
    // The character is fixed when the map is made, so the makers in one map share it.
    static ResolversMap ProvideResolversMap(Gameplay::Character* character);
};

}  // namespace Tundralis::Gameplay::Companion
