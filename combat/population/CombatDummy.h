#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "platform/core/ClassBase.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "scavenges/defence/ICombatTarget.h"

namespace Engine {
class Animation;
}

namespace Tundralis::UI {
class WorldSpaceCanvas;
class WorldSpaceUIOwner;
}  // namespace Tundralis::UI

namespace Tundralis::Gameplay::Enemies {

class CombatDummyDamagablePart;

// A target in the scene that takes hits like an enemy and never dies: it
// restarts its hit animation and flashes. By default it joins the registry's
// id-less combat targets, where the player's combat looks for candidates.
class CombatDummy : public Engine::Component, public ICombatTarget {
public:
    ENGINE_CLASS(CombatDummy, Component)
    static inline const Engine::Color DamageReceivedFlashColor{1.0f, 1.0f, 1.0f, 1.0f};

    CombatDummy();
    ~CombatDummy() override;

    void ReadFields(Engine::FieldReader& fields) override;

    Engine::Transform* Transform() const override { return GetTransform(); }
    bool IsAlive() const override { return true; }
    IDamageablePart* MainDamageablePart() const override;
    UI::IWorldSpaceUIOwner* WorldSpaceUIOwner() const override;
    VisualEffectType DamageReceivedEffect() const override { return _damageReceivedEffect; }
    // A dummy has no health.
    IHealth* Health() const override { return nullptr; }
    Engine::CapsuleCollider* Collider() const override { return _collider.Get(); }
    // Restarts the hit animation unless locked; nothing else, whatever the arguments.
    void ApplyDamage(const CombatDamage& damage, bool isRanged, bool shouldForceEncounter, bool shouldDrop) override;
    void ReactToSniperHit() override {}
    void Flash() override;

    virtual void Init();
    virtual void DeInit();
    // While set, hits play no animation.
    void SetLock(bool locked) { _lockDefaultAnimation = locked; }
    bool IsLocked() const { return _lockDefaultAnimation; }

    void SetParts(CombatDummyDamagablePart* mainPart, Engine::Component* shaderFlash, Engine::Animation* hitAnimation,
                  Engine::CapsuleCollider* collider);
    void SetSelfInit(bool selfInit) { _selfInit = selfInit; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<CombatDummyDamagablePart> _mainDamageablePart;
    Engine::Ref<UI::WorldSpaceCanvas> _canvasView;
    VisualEffectType _damageReceivedEffect = VisualEffectType::None;
    Engine::Ref<Engine::CapsuleCollider> _collider;
    Engine::Ref<Engine::Component> _shaderFlash;
    Engine::Ref<Engine::Animation> _hitAnimation;
    glm::vec2 _uiOffset{0.0f};
    bool _selfInit = true;
    std::unique_ptr<UI::WorldSpaceUIOwner> _worldSpaceUIOwner;
    bool _lockDefaultAnimation = false;
};

}  // namespace Tundralis::Gameplay::Enemies
