#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "scavenges/defence/IDamageablePart.h"

namespace Tundralis::Gameplay::Enemies {

class CombatDummy;

// A hit zone of a dummy: hits count whole; the daily-challenge dummy hears
// which zone a precise hit struck.
class CombatDummyDamagablePart : public Engine::Component, public IDamageablePart {
public:
    ENGINE_CLASS(CombatDummyDamagablePart, Component)

    void ReadFields(Engine::FieldReader& fields) override;

    Engine::Transform* Transform() const override { return GetTransform(); }
    Engine::Rigidbody* Rigidbody() const override { return nullptr; }
    ICombatTarget* Owner() const override;
    float GetDamageForPart(float baseDamage) const override { return baseDamage; }

    CombatDummy* Dummy() const { return _dummyRef.Get(); }
    void SetDummy(CombatDummy* dummy);

protected:
    // Tells a daily-challenge dummy of the hit; other dummies hear nothing.
    void ReportHit(bool isHeadshot, const glm::vec3& hitPosition) const;

private:
    Engine::Ref<CombatDummy> _dummyRef;
};

class CombatDummyHeadDamagable : public CombatDummyDamagablePart {
public:
    ENGINE_CLASS(CombatDummyHeadDamagable, CombatDummyDamagablePart)
    void ResolveAdditionalEvents(IModelsHolder&, const glm::vec3& hitPosition) override { ReportHit(true, hitPosition); }
};

class CombatDummyMainDamagable : public CombatDummyDamagablePart {
public:
    ENGINE_CLASS(CombatDummyMainDamagable, CombatDummyDamagablePart)
    void ResolveAdditionalEvents(IModelsHolder&, const glm::vec3& hitPosition) override {
        ReportHit(false, hitPosition);
    }
};

}  // namespace Tundralis::Gameplay::Enemies
