#pragma once

namespace Tundralis {
class IModelsHolder;
}

namespace Tundralis::Gameplay::Enemies {

class Enemy;

// Something that changes one spawned enemy: themes and enemy areas apply
// their lists of these in order.
class IOverrideApplier {
public:
    virtual ~IOverrideApplier() = default;
    virtual void ApplyOverride(IModelsHolder& models, Enemy& enemy) = 0;
};

}  // namespace Tundralis::Gameplay::Enemies
