#pragma once

#include <string_view>

#include "platform/core/ClassBase.h"
#include "platform/physics/ITriggerListener.h"
#include "world/camera/TriggerPoint.h"

namespace Tundralis::Gameplay {

// A trigger point called by the player's controller entering, staying in
// (every physics step) or leaving its trigger, as authored.
class CollisionTriggerPoint : public TriggerPoint, public Engine::ITriggerListener {
public:
    ENGINE_CLASS(CollisionTriggerPoint, TriggerPoint)
    enum class CollisionTriggerEntryType { OnEnter = 0, OnExit = 1, OnStay = 2 };

    CollisionTriggerEntryType GetEntryType() const { return entryType; }
    void SetEntryType(CollisionTriggerEntryType type) { entryType = type; }

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    // `oneTimeEvent`, `entryType` (number or name).
    void ReadFields(Engine::FieldReader& fields) override;

private:
    void OnContact(CollisionTriggerEntryType contact, const Engine::Collider& other);

    CollisionTriggerEntryType entryType = CollisionTriggerEntryType::OnEnter;
};

}  // namespace Tundralis::Gameplay
