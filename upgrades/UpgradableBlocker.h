#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "sdk/notifications/UpgradableObjectId.h"

namespace Brask::UICore {
class UIOwner;
}

namespace Tundralis::Gameplay {
class DestructibleObject;
}

namespace Tundralis {

class UpgradableObject;

// Ties an upgradable object to a destructible one: once both are loaded and
// the destructible is gone, the upgradable shows its last look (the upgrade
// window never opens for it). Fields: `_upgradableObject`, `_destructibleObject`.
class UpgradableBlocker : public Engine::Component {
public:
    ENGINE_CLASS(UpgradableBlocker, Component)

    Brask::UICore::UIOwner* UIOwner() const;
    UpgradableObjectId Id() const;

    // Test and content seam, before the object first becomes active.
    void SetParts(UpgradableObject* upgradable, Gameplay::DestructibleObject* destructible);

    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Check();
    void Switch();

    Engine::Ref<UpgradableObject> _upgradableObject;
    Engine::Ref<Gameplay::DestructibleObject> _destructibleObject;
    Engine::Subscription _upgradableInitialized;
    Engine::Subscription _destructibleInitialized;
    Engine::Subscription _destroyed;
};

}  // namespace Tundralis
