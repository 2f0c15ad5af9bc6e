#pragma once

#include <vector>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {
class GameObject;
}

namespace KorvaneAudio {

// Turns the cinematic-music objects off when created; the cinematic switches
// them on later.
class CinematicMusicClips : public Engine::Component {
public:
    ENGINE_CLASS(CinematicMusicClips, Component)
    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void Awake() override;

private:
    std::vector<Engine::Ref<Engine::GameObject>> CinematicMusicClip;
};

}  // namespace KorvaneAudio
