/*
 * Keeps the exit listed in the scene objects registry under its scene's number, as the interface
 * and as the concrete type, from Awake to OnDestroy. An exit with Scene::None is not listed.
 */
#include "scavenges/ScavengeExit.h"

#include "platform/core/FieldReader.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "ui_framework/world/UIOwner.h"

namespace Tundralis {

void ScavengeExit::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    _scene = ReadSceneField(fields, "_scene", Scene::None);
    fields.Reference("_owner", _owner);
}

void ScavengeExit::Configure(Scene scene, Brask::UICore::UIOwner* owner) {
    // Exclude is keyed by _scene, so the old entries must go before the scene changes.
    OnDestroy();
    _scene = scene;
    _owner = owner;
    if (_awake) Register();
}

void ScavengeExit::Awake() {
    _awake = true;
    Register();
}

void ScavengeExit::Register() {
    if (_scene == Scene::None || _registered) return;
    SceneObjectsRegistry::Include<IScavengeExit>(static_cast<int>(_scene), this);
    SceneObjectsRegistry::Include<ScavengeExit>(static_cast<int>(_scene), this);
    _registered = true;
}

void ScavengeExit::OnDestroy() {
    if (!_registered) return;
    _registered = false;
    SceneObjectsRegistry::Exclude<IScavengeExit>(static_cast<int>(_scene));
    SceneObjectsRegistry::Exclude<ScavengeExit>(static_cast<int>(_scene));
}

}  // namespace Tundralis
