#pragma once

#include <vector>

#include "crafting/LocationArea.h"
#include "platform/core/Object.h"
#include "world/zones/ModifyingZoneModifier.h"

namespace Engine {
class BoxCollider;
class GameObject;
}  // namespace Engine

namespace Tundralis::Gameplay {

// Puts the avatar, and once the camera targets inside its box, in one area,
// so focus routes know where they stand.
class ModifyingZoneModifierCameraPanning : public ModifyingZoneModifier {
public:
    ENGINE_CLASS(ModifyingZoneModifierCameraPanning, ModifyingZoneModifier)

    bool ActivatesForCamera() const override { return false; }
    void Apply() override;
    void Release() override;
    bool ShouldOverride(ModifyingZoneModifier&) override { return false; }

    void Setup(LocationArea area, Engine::BoxCollider* bounds);
    const std::vector<Engine::Ref<Engine::GameObject>>& Focusables() const { return _focusables; }

    // `_area` (name or number), `_colliderForBounds`.
    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void Start() override;

private:
    LocationArea _area = LocationArea::MainFloor;
    Engine::Ref<Engine::BoxCollider> _colliderForBounds;
    std::vector<Engine::Ref<Engine::GameObject>> _focusables;
};

}  // namespace Tundralis::Gameplay
