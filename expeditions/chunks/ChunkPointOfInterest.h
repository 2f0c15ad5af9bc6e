#pragma once

#include <string>
#include <vector>

#include "crafting/ICameraFocusable.h"
#include "framework/SerializableGuid.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/physics/ITriggerListener.h"

namespace Engine {
class GameObject;
}

namespace Tundralis::Gameplay {

// A marked place of a chunk the player walks into. It is registered under
// its id; each entry of the player raises OnVisited once (leaving rearms it),
// and the camera shows its listed objects, or itself, for its goal.
class ChunkPointOfInterest : public Engine::Component, public ICameraFocusable, public Engine::ITriggerListener {
public:
    ENGINE_CLASS(ChunkPointOfInterest, Component)

    Engine::Event<const SerializableGuid&> OnVisited;

    const SerializableGuid& Id() const { return _id; }
    bool WasVisited() const { return _wasVisited; }
    // The focusable component of each listed object, in order; an entry
    // without one is null.
    const std::vector<ICameraFocusable*>& ObjectsToFocusOn() const { return _focusableObjects; }
    void MarkVisited(bool includeEvent);

    // What a scene built in code sets before the object goes live.
    void Setup(SerializableGuid id, std::vector<Engine::GameObject*> objectsToFocusOn);

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    SerializableGuid _id;
    std::string _idText;
    std::vector<Engine::Ref<Engine::GameObject>> _objectsToFocusOn;
    std::vector<ICameraFocusable*> _focusableObjects;
    bool _wasVisited = false;
    bool _registered = false;
};

}  // namespace Tundralis::Gameplay
