#pragma once

#include <string>

#include "framework/SerializableGuid.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {
class FieldReader;
}

namespace Tundralis::Gameplay {

// The authored description of one cinematic, embedded in a scene context.
class CinematicConfig {
public:
    void ReadFields(const Engine::FieldReader& fields);

    // The timeline player; a config without one counts as absent.
    Engine::Component* Director() const { return _director.Get(); }
    // The separate player visual used inside the cinematic; may be null.
    Engine::Component* CharacterVisual() const { return _characterVisual.Get(); }
    std::string CinematicId() const { return _guid.ToString(); }
    bool IsRepeatable() const { return _isRepeatable; }
    bool HideBlackBars() const { return _hideBlackBars; }

private:
    SerializableGuid _guid;
    Engine::Ref<Engine::Component> _director;
    Engine::Ref<Engine::Component> _characterVisual;
    bool _isRepeatable = false;
    bool _hideBlackBars = false;
};

}  // namespace Tundralis::Gameplay
