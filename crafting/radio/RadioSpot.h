#pragma once

#include <string>

#include "crafting/IInteractable.h"
#include "crafting/IRadioSpot.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Brask::UICore {
class UIOwner;
}

namespace Tundralis {

// The scene's radio: registered under its GUID while it lives, always
// interactable; its UI owner anchors the go window, its visual is what the
// camera frames, and its signal effect shows that a message waits.
class RadioSpot : public Engine::Component, public Gameplay::IInteractable, public IRadioSpot {
public:
    ENGINE_CLASS(RadioSpot, Component)

    // `_guid`, `_uiOwner`, `_radioSignalVFX`, `_radioVisualTransform`.
    void ReadFields(Engine::FieldReader& fields) override;

    const std::string& Guid() const { return _guid; }
    // Before the spot wakes only.
    void SetGuid(std::string guid) { _guid = std::move(guid); }
    Brask::UICore::UIOwner* UIOwner() const;
    void SetUIOwner(Brask::UICore::UIOwner* owner);
    void SetRadioSignalVFX(Engine::GameObject* vfx);
    Engine::GameObject* RadioSignalVFX() const { return _radioSignalVFX.Get(); }
    void SetRadioVisualTransform(Engine::Transform* visual);

    bool IsInteractable() const override { return true; }
    // The radio's visual, else the spot itself.
    Engine::Transform* FocusPoint() const override;

    void UpdateRadioSignalState(bool activate);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::string _guid;
    Engine::Ref<Brask::UICore::UIOwner> _uiOwner;
    Engine::Ref<Engine::GameObject> _radioSignalVFX;
    Engine::Ref<Engine::Transform> _radioVisualTransform;
    bool _registered = false;
};

}  // namespace Tundralis
