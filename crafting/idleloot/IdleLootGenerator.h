#pragma once

#include "crafting/ICameraFocusable.h"
#include "crafting/IInteractable.h"
#include "crafting/idleloot/IdleLootGeneratorId.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Brask::UICore {
class UIOwner;
}

namespace Tundralis {

// A scene's idle-loot generator: registered under its id while it lives,
// always interactable, framed by the camera at its own transform; its UI owner
// anchors the go window.
class IdleLootGenerator : public Engine::Component, public Gameplay::IInteractable, public Gameplay::ICameraFocusable {
public:
    ENGINE_CLASS(IdleLootGenerator, Component)

    // `_id`, `_uiOwner`.
    void ReadFields(Engine::FieldReader& fields) override;

    IdleLootGeneratorId Id() const { return _id; }
    void SetId(IdleLootGeneratorId id) { _id = id; }
    Brask::UICore::UIOwner* GetUIOwner() const;
    void SetUIOwner(Brask::UICore::UIOwner* owner);

    bool IsInteractable() const override { return true; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    IdleLootGeneratorId _id = IdleLootGeneratorId::WaterTank;
    Engine::Ref<Brask::UICore::UIOwner> _uiOwner;
    bool _registered = false;
};

}  // namespace Tundralis
