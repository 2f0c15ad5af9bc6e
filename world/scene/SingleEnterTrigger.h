#pragma once

#include <string>

#include "crafting/IInteractable.h"
#include "framework/scene/GuidOwner.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Event.h"
#include "player/world/ISingleEnterTrigger.h"

namespace Tundralis::Gameplay {

// A trigger that remembers, per scene, that the player walked into it once.
class SingleEnterTrigger : public Brask::GuidOwner, public IInteractable, public ISingleEnterTrigger {
public:
    ENGINE_CLASS(SingleEnterTrigger, GuidOwner)

    Engine::Event<> OnEnter;
    Engine::Event<> OnInitialized;

    bool IsInteractable() const override { return true; }
    // A fake GUID is new on every creation: its state lives for one run.
    const std::string& Guid() const override { return _useFakeGuid ? _fakeGuid : _guid; }
    bool UsesFakeGuid() const { return _useFakeGuid; }

    bool Entered() const override { return _entered; }
    bool Dirty() const { return _dirty; }
    void ClearDirty() { _dirty = false; }
    bool IsInitialized() const override { return _isInitialized; }
    Engine::Event<>& EnterEvent() override { return OnEnter; }
    Engine::Event<>& InitializedEvent() override { return OnInitialized; }

    // Applies a state once; an initialized trigger keeps its own.
    void Init(bool state);
    // Marks the trigger entered the first time and raises OnEnter.
    void OnEntered();
    void OnExited() {}

    void SetGuid(std::string guid) { _guid = std::move(guid); }
    void SetUseFakeGuid(bool use) { _useFakeGuid = use; }

    // The GUID owner's `_guid`, then `_useFakeGuid`.
    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool _entered = false;
    bool _dirty = false;
    bool _useFakeGuid = false;
    bool _isInitialized = false;
    bool _registered = false;
    std::string _fakeGuid;
    std::string _registeredGuid;
};

}  // namespace Tundralis::Gameplay
