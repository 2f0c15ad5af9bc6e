#pragma once

#include <memory>

#include <glm/glm.hpp>

#include <string>

#include "platform/assets/AssetHandle.h"
#include "platform/camera/Bounds.h"
#include "platform/core/Event.h"
#include "framework/animation/ScaleToSizeAnimation.h"
#include "platform/core/Object.h"
#include "world/zones/ModifyingZoneModifier.h"

namespace Tundralis::Gameplay {

class TemperatureInfo;
class TemperatureZoneSettings;

// The zone's temperature goal and warmth point; the warmer zone wins.
class ModifyingZoneModifierTemperature : public ModifyingZoneModifier {
public:
    ENGINE_CLASS(ModifyingZoneModifierTemperature, ModifyingZoneModifier)
    ModifyingZoneModifierTemperature();

    bool ActivatesForCamera() const override { return false; }
    void Apply() override;
    void Release() override;
    bool ShouldOverride(ModifyingZoneModifier& other) override;

    // The shared template's goal when one is set, else the zone's own.
    const std::shared_ptr<TemperatureInfo>& GetTemperature() const;
    bool HasWarmthPoint() const { return _hasWarmthPoint; }
    glm::vec3 WarmthPointPosition() const;
    // The world box of the colliders on the modifier's object, computed once.
    bool GetMyBounds(Engine::Bounds& box);
    // The flag with an animation; a set flag without one is cleared.
    bool HasTemperatureAnimation();
    // The zone's effect shrinks once the body has reached the zone's goal.
    void OnTemperatureChanged(float temperature);
    // The zone effect to its maximum and to its minimum (scene bindings call them).
    void PlayClipEnter();
    void PlayClipTemperatureReached();
    void SetTemperatureAnimation(Brask::ScaleToSizeAnimation* animation) {
        _temperatureAnimation = animation;
        _hasTemperatureAnimation = animation != nullptr;
    }

    void SetManual(std::shared_ptr<TemperatureInfo> goal) { _manual = std::move(goal); }
    void SetTemplate(const TemperatureZoneSettings* settings) { _template = settings; }
    void SetWarmthPoint(bool has, const glm::vec3& localOffset) {
        _hasWarmthPoint = has;
        _warmthPointOffset = localOffset;
    }

    // `_template` (settings address), `_manual`, `_hasWarmthPoint`, `_warmthPointOffset`,
    // `_hasTemperatureAnimation`, `_temperatureAnimation` (an object path).
    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void Awake() override;

private:
    std::string _templateKey;
    Engine::AssetHandle _templateHandle;
    const TemperatureZoneSettings* _template = nullptr;
    std::shared_ptr<TemperatureInfo> _manual;
    bool _hasWarmthPoint = false;
    glm::vec3 _warmthPointOffset{0.0f};
    bool _hasTemperatureAnimation = false;
    Engine::Ref<Brask::ScaleToSizeAnimation> _temperatureAnimation;
    int _hasBounds = -1;
    Engine::Bounds _myBounds;
    Engine::Subscription _temperatureChanged;
};

}  // namespace Tundralis::Gameplay
