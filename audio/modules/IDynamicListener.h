#pragma once

namespace Engine {
class Transform;
}

namespace KorvaneAudio {

// The listener module, reached as Audio::Listener(). Its operations come with the module; the audio core only hosts it.
class IDynamicListener {
public:
    virtual ~IDynamicListener() = default;
    // The gameplay camera's focus: the listener hears from the focused object, then comes back.
    virtual void MoveToFocusTarget(Engine::Transform* target) = 0;
    virtual void ReturnFromFocusTarget() = 0;
};

}  // namespace KorvaneAudio
