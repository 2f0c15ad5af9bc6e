#pragma once

#include <vector>

#include "crafting/WorkshopId.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {
class GameObject;
}

namespace Tundralis {

class MultiCrafter;

// The weapon models on a trader's display, one per workshop; registered under
// its crafter's id while it lives, so the weapon trader's model hides the ones
// already traded. Fields: `_multiCrafter`, `_workshopWeaponObjects`
// ({"WorkshopId": ..., "WeaponObject": path}).
class WeaponsVisibilityController : public Engine::Component {
public:
    ENGINE_CLASS(WeaponsVisibilityController, Component)

    struct WorkshopWeaponObjectPair {
        Tundralis::WorkshopId WorkshopId = Tundralis::WorkshopId::None;
        Engine::Ref<Engine::GameObject> WeaponObject;
    };

    void ReadFields(Engine::FieldReader& fields) override;

    // For controllers made by code (tests); call before the object goes live.
    void Setup(MultiCrafter* crafter, std::vector<WorkshopWeaponObjectPair> pairs);

    MultiCrafter* Crafter() const { return _multiCrafter.Get(); }
    const std::vector<WorkshopWeaponObjectPair>& WorkshopWeaponObjects() const { return _workshopWeaponObjects; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<MultiCrafter> _multiCrafter;
    std::vector<WorkshopWeaponObjectPair> _workshopWeaponObjects;
    int _registeredId = 0;
    bool _registered = false;
};

}  // namespace Tundralis
