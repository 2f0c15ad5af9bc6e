/*
 * Routes companion questions to the resolvers its two factories have built: a rest point is asked
 * of the one resolver with the given id, while a character's death goes to each death resolver.
 * The model listens for the death itself, and stops listening in Dispose.
 */
#include "companion/management/CompanionsManagementModel.h"

#include "companion/management/DogCompanionRestingResolver.h"
#include "player/character/Character.h"

namespace Tundralis::Gameplay::Companion {

CompanionsManagementModel::CompanionsManagementModel(IModelsHolder& models, Gameplay::Character* character)
    : _restResolverFactory(models), _companionOnCharacterDeathResolverFactory(models, character) {
    // The factories are built in the initializer list, so the resolvers exist before a death can
    // be heard.
    if (character != nullptr) _died = Engine::Subscription(character->Died, [this] { HandleCompanionsOnCharacterDeath(); });
}

CompanionsManagementModel::~CompanionsManagementModel() { Dispose(); }

Engine::Transform* CompanionsManagementModel::ProvideCompanionRestPoint(FriendshipableObjectId id) {
    ICompanionRestingResolver* resolver = _restResolverFactory.GetResolverForCompanion(id);
    return resolver != nullptr ? resolver->ProvideCompanionRestPoint() : nullptr;
}

void CompanionsManagementModel::HandleCompanionsOnCharacterDeath() {
    for (ICompanionOnCharacterDeathResolver* resolver : _companionOnCharacterDeathResolverFactory.Resolvers())
        resolver->ResolveCompanionStateOnCharacterDeath();
}

// Also runs from the destructor, so it must bear being called twice. The resolvers stay owned by
// their factory, and only resting ones that are IDisposable are told to let go.
void CompanionsManagementModel::Dispose() {
    _died = Engine::Subscription();
    for (ICompanionRestingResolver* resolver : _restResolverFactory.Resolvers())
        if (auto* disposable = dynamic_cast<Brask::IDisposable*>(resolver)) disposable->Dispose();
}

}  // namespace Tundralis::Gameplay::Companion
