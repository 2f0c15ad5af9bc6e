/*
 * Gives the temperature model this zone's goal and, if set, a warmth point, and takes them back on
 * Release. The goal comes from a template loaded in Awake or, failing that, from _manual. An
 * optional scale animation shows the zone: Apply sizes it from the colliders and grows it, and it
 * shrinks when the goal is reached or the zone is released.
 */
#include "world/zones/ModifyingZoneModifierTemperature.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "framework/animation/ScaleToSizeAnimation.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "world/temperature/TemperatureInfo.h"
#include "world/temperature/TemperatureModel.h"
#include "world/temperature/TemperatureZoneSettings.h"

namespace Tundralis::Gameplay {

// _manual must exist before ReadFields, which fills it in place.
ModifyingZoneModifierTemperature::ModifyingZoneModifierTemperature() : _manual(std::make_shared<TemperatureInfo>()) {}

void ModifyingZoneModifierTemperature::ReadFields(Engine::FieldReader& fields) {
    _templateKey = fields.String("_template");
    _manual->ReadFields(fields.Child("_manual"));
    _hasWarmthPoint = fields.Bool("_hasWarmthPoint");
    _warmthPointOffset = fields.Vec3("_warmthPointOffset");
    _hasTemperatureAnimation = fields.Bool("_hasTemperatureAnimation");
    fields.Reference("_temperatureAnimation", _temperatureAnimation);
}

bool ModifyingZoneModifierTemperature::HasTemperatureAnimation() {
    if (_hasTemperatureAnimation && _temperatureAnimation.Get() == nullptr) _hasTemperatureAnimation = false;
    return _hasTemperatureAnimation;
}

void ModifyingZoneModifierTemperature::OnTemperatureChanged(float temperature) {
    // The tolerance is tiny, so the temperature has to land on the goal: with a goal of 20, 19.999
    // does not count as reached.
    if (std::fabs(temperature - GetTemperature()->Temperature) < std::numeric_limits<float>::epsilon())
        PlayClipTemperatureReached();
}

void ModifyingZoneModifierTemperature::PlayClipEnter() {
    if (Brask::ScaleToSizeAnimation* animation = _temperatureAnimation.Get()) animation->AnimateToMax();
}

void ModifyingZoneModifierTemperature::PlayClipTemperatureReached() {
    if (Brask::ScaleToSizeAnimation* animation = _temperatureAnimation.Get()) animation->AnimateToMin();
}

void ModifyingZoneModifierTemperature::Awake() {
    // A template given through SetTemplate before Awake wins over the key. If loading fails,
    // _template stays null and GetTemperature falls back to _manual.
    if (_templateKey.empty() || _template != nullptr) return;
    if (auto* catalogue = Engine::AssetCatalogue::TryCurrent()) {
        _templateHandle = catalogue->LoadAsset<TemperatureZoneSettings>(_templateKey);
        if (_templateHandle.IsValid()) _template = _templateHandle.ResultAs<TemperatureZoneSettings>();
    }
}

const std::shared_ptr<TemperatureInfo>& ModifyingZoneModifierTemperature::GetTemperature() const {
    return _template != nullptr ? _template->Temperature() : _manual;
}

glm::vec3 ModifyingZoneModifierTemperature::WarmthPointPosition() const {
    return GetTransform()->TransformPoint(_warmthPointOffset);
}

bool ModifyingZoneModifierTemperature::GetMyBounds(Engine::Bounds& box) {
    // _hasBounds is -1 before the first call, then 0 without colliders or 1 with them. The box is
    // kept after that, so later movement of the object does not change it.
    if (_hasBounds < 0) {
        // The box starts as a point at the object's position, so that position is part of it even
        // when the colliders lie to one side.
        _myBounds = Engine::Bounds(GetTransform()->GetPosition(), glm::vec3(0.0f));
        std::vector<Engine::Collider*> colliders;
        GetGameObject()->GetComponents(colliders);
        for (Engine::Collider* collider : colliders) _myBounds.Encapsulate(collider->GetBounds());
        _hasBounds = colliders.empty() ? 0 : 1;
    }
    box = _myBounds;
    return _hasBounds == 1;
}

void ModifyingZoneModifierTemperature::Apply() {
    TemperatureModel* model = Context.Temperature;
    if (model == nullptr) return;
    model->SetTemperature(GetTemperature());
    if (_hasWarmthPoint) model->SetWarmthPoint(WarmthPointPosition());
    Engine::Bounds box;
    Brask::ScaleToSizeAnimation* animation = _temperatureAnimation.Get();
    // The goal and warmth point are already set here, so a zone without an animation or colliders
    // just goes without the effect.
    if (animation == nullptr || !GetMyBounds(box)) return;
    _temperatureChanged =
        Engine::Subscription(model->TemperatureChanged, [this](float temperature) { OnTemperatureChanged(temperature); });
    const glm::vec3 size = box.GetSize();
    // Half the smaller of width and height is the largest size, and depth is ignored: a box of 6
    // by 4 by 10 gives 2.
    animation->Init(0.0f, std::min(size.x, size.y) * 0.5f);
    animation->AnimateToMax();
}

void ModifyingZoneModifierTemperature::Release() {
    TemperatureModel* model = Context.Temperature;
    if (model == nullptr) return;
    model->ReleaseTemperature(GetTemperature());
    if (_hasWarmthPoint) model->ReleaseWarmthPoint();
    if (Brask::ScaleToSizeAnimation* animation = _temperatureAnimation.Get()) {
        // Unsubscribing ends the calls to OnTemperatureChanged before the effect shrinks for good.
        _temperatureChanged.Reset();
        animation->AnimateToMin();
    }
}

bool ModifyingZoneModifierTemperature::ShouldOverride(ModifyingZoneModifier& other) {
    const auto& chosen = static_cast<ModifyingZoneModifierTemperature&>(other).GetTemperature();
    // A goal of 20 overrides one of 15; equal goals do not override.
    return chosen->Temperature < GetTemperature()->Temperature;
}

}  // namespace Tundralis::Gameplay
