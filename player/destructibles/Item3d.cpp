/*
 * Throws a pickup, turns it to the camera each late update and halts it again. Launch sets the
 * whole state of a throw, so a pooled instance can be reused, and ItemsDropModel later reads the
 * despawn time, item and share back from it.
 */
#include "player/destructibles/Item3d.h"

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace Tundralis::Gameplay {

namespace {

// Picks a side at even odds. With magnitudes from 0.5 up, a pickup never rises straight up on
// either axis.
float RandomSide(float magnitude) { return Engine::Random::Value() < 0.5f ? -magnitude : magnitude; }

}  // namespace

void Item3d::ReadFields(Engine::FieldReader& fields) { fields.Reference("_rigidbody", _rigidbody); }

void Item3d::Awake() {
    if (!_rigidbody) _rigidbody = GetComponent<Engine::Rigidbody>();
    // The collider is looked up on the rigidbody's object, which a field may have set to another
    // one.
    if (_rigidbody) _collider = _rigidbody->GetComponent<Engine::Collider>();
}

void Item3d::Launch(Engine::Transform* cameraTransform, const glm::vec3& initialPosition, float despawnTime,
                    const ItemDropConfig& dropConfig, int realAmount, const glm::vec3& maxScale) {
    const glm::vec3 force(RandomSide(Engine::Random::Range(0.5f, 2.0f)), 2.0f,
                          RandomSide(Engine::Random::Range(0.5f, 2.0f)));
    Launch(cameraTransform, initialPosition, despawnTime, dropConfig, realAmount, maxScale, force);
}

void Item3d::Launch(Engine::Transform* cameraTransform, const glm::vec3& initialPosition, float despawnTime,
                    const ItemDropConfig& dropConfig, int realAmount, const glm::vec3& maxScale,
                    const glm::vec3& force) {
    _cameraTransform = cameraTransform;
    GetTransform()->SetPosition(initialPosition);
    DespawnTime = despawnTime;
    DropConfig = dropConfig;
    // This pickup's share, while DropConfig keeps the amount of the whole drop.
    RealAmount = realAmount;
    // The grow-in tween belongs to the sprite view, which the headless build does not draw.
    GetTransform()->SetLocalScale(maxScale);
    // The force is set directly as velocity, so mass plays no part.
    if (_rigidbody) _rigidbody->SetVelocity(force);
}

// Clears the spin too, because Launch sets only the linear velocity.
void Item3d::Stop() {
    if (!_rigidbody) return;
    _rigidbody->SetVelocity(glm::vec3(0.0f));
    _rigidbody->SetAngularVelocity(glm::vec3(0.0f));
}

void Item3d::LateUpdate() {
    // The sprite faces the camera.
    if (_cameraTransform) GetTransform()->SetRotation(_cameraTransform->GetRotation());
}

}  // namespace Tundralis::Gameplay
