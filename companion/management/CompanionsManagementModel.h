#pragma once

#include "companion/management/CompanionRestResolverFactory.h"
#include "framework/IDisposable.h"
#include "platform/core/Event.h"
#include "spine/models/ModelBase.h"
#include "world/ICompanionsManagementModel.h"

namespace Tundralis::Gameplay {
class Character;
}

namespace Tundralis::Gameplay::Companion {

// Per-companion questions asked without knowing the companion: where it
// rests, and what happens to it when the player dies; each answered by the
// resolver of the companion's id.
class CompanionsManagementModel : public ModelBase, public Brask::IDisposable, public ICompanionsManagementModel {
public:
    // The character may be absent (a scene without an avatar).
    CompanionsManagementModel(IModelsHolder& models, Gameplay::Character* character);
    ~CompanionsManagementModel() override;

    // Null when the id has no resting resolver or no rest point here.
    Engine::Transform* ProvideCompanionRestPoint(FriendshipableObjectId id) override;
    void HandleCompanionsOnCharacterDeath();

    const CompanionRestResolverFactory& RestResolvers() const { return _restResolverFactory; }

    void Dispose() override;

private:
    CompanionRestResolverFactory _restResolverFactory;
    CompanionOnCharacterDeathResolverFactory _companionOnCharacterDeathResolverFactory;
    Engine::Subscription _died;
};

}  // namespace Tundralis::Gameplay::Companion
