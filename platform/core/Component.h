#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"

namespace Engine {

class GameObject;
class Transform;
class FieldReader;
class Runtime;

// A behaviour attached to a game object. The runtime calls the lifecycle as a
// host engine does: Awake and OnEnable when the object first becomes active,
// Start before the first Update, Update and LateUpdate while active and
// enabled, OnDisable and OnDestroy on the way out. Focus, pause and quit reach
// every live component.
class Component : public Object {
public:
    ENGINE_CLASS(Component, Object)
    Component();
    ~Component() override;

    const std::string& GetName() const override;
    GameObject* GetGameObject() const { return _gameObject; }
    Transform* GetTransform() const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled on an object active in the hierarchy (OnEnable has run).
    bool IsActiveAndEnabled() const { return _running; }
    // Counts OnDisable calls: work tied to one enabled period (routines) ends
    // when it changes.
    std::uint32_t GetDisableCount() const { return _disableCount; }

    template <typename T>
    T* GetComponent() const;

    // Authored fields, read once when the component comes from content.
    virtual void ReadFields(FieldReader& fields);

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The runtime calls Update and LateUpdate only on types that override
    // them: the first call that reaches these bodies takes the type off the
    // list (so an override must not call them).
    virtual void Update();
    virtual void LateUpdate();
    // A component whose Update would return at once until one of its own
    // calls gives it work turns it off: the frame's walk passes it by without
    // a call, and calls it again, in its place, from the pass it is turned on.
    void SetWantsUpdate(bool wants);
    bool WantsUpdate() const { return _wantsUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Runtime;
    friend class BuildContext;

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _running = false;  // OnEnable called and OnDisable not yet
    bool _startQueued = false;
    bool _wantsUpdate = true;
    std::uint32_t _disableCount = 0;
    std::size_t _slot = static_cast<std::size_t>(-1);  // index in the runtime's frame list
    std::size_t _updateSlot = static_cast<std::size_t>(-1);
    std::size_t _lateUpdateSlot = static_cast<std::size_t>(-1);
    enum : std::uint8_t { BaseUpdate = 1, BaseLateUpdate = 2 };
};

}  // namespace Engine

// Component::GetComponent is defined after GameObject.
#include "platform/core/GameObject.h"
