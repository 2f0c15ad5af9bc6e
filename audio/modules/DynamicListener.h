#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "audio/core/AudioModuleBase.h"
#include "audio/modules/ActiveListenerManager.h"
#include "audio/modules/IDynamicListener.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"

#include "platform/audio/AudioListener.h"
#include "platform/camera/Camera.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace KorvaneAudio {

// Hangs the scene's listener under a persistent proxy and moves the proxy
// each frame to what should be heard from: a camera focus (smoothed, ending
// by itself after a time-out), the cinematic camera, the player's marker, or
// the main camera. While the listener glides, room occlusion is suppressed so
// that walls crossed on the way muffle nothing.
class DynamicListener : public AudioModuleBase, public IDynamicListener {
public:
    ENGINE_CLASS(DynamicListener, AudioModuleBase)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init() override;
    void SetMainFollowTarget(DynamicListenerHelper* listenerHelper) override;
    bool IsCurrentMainFollowTarget(const DynamicListenerHelper* helper) const override;
    void MoveToFocusTarget(Engine::Transform* target) override;
    void MoveToFocusTargetAutoReturn(Engine::Transform* target, float autoReturnAfterSeconds) override;
    void ReturnFromFocusTarget() override;
    void SuppressRoomOcclusionForMove(float extraPadding);

    void SetListener(Engine::AudioListener* value) { listener = value; }
    ActiveListenerManager* ListenerManager() const { return _listenerManager.get(); }
    Engine::GameObject* ProxyObject() const { return _proxyObject.Get(); }
    Engine::Transform* FollowTarget() const { return _followTarget.Get(); }
    bool InFocusMode() const { return _focusModeActive; }
    bool IsReturningFromFocus() const { return _isReturningFromFocus; }

    float smoothTime = 0.3f;
    bool firstPersonListener = false;
    bool useFocusModeTimeout = true;
    float focusModeTimeout = 1.0f;
    bool disableRoomOcclusionDuringMoves = true;

protected:
    void InitModule() override { Init(); }
    bool ValidateConfig() override { return listener.Get() != nullptr; }
    void LateUpdate() override;
    void CleanupModule() override;

private:
    void ChooseFollowTarget();
    void MoveProxy(float deltaTime);

    Engine::Ref<Engine::AudioListener> listener;
    Engine::Ref<Engine::Camera> _mainCamera;
    Engine::Ref<DynamicListenerHelper> _currentListenerHelper;
    Engine::Ref<Engine::Transform> _followTarget;
    Engine::Ref<Engine::GameObject> _proxyObject;
    std::unique_ptr<ActiveListenerManager> _listenerManager;
    Engine::Ref<Engine::Transform> _focusTarget;
    bool _focusModeActive = false;
    glm::vec3 _velocity = glm::vec3(0.0f);
    bool _isReturningFromFocus = false;
    float _focusModeTimer = 0.0f;
    float _autoReturnDelay = -1.0f;
    float _autoReturnTimer = 0.0f;
};

}  // namespace KorvaneAudio
