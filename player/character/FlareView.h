#pragma once

#include <vector>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Tundralis::Gameplay {

// The burning flare prop in the avatar's hand. Its particle systems are the
// effect objects under `_particles` (paths): playing one switches it on.
class FlareView : public Engine::Component {
public:
    ENGINE_CLASS(FlareView, Component)
    void EnableVisual();
    // Only while enabled.
    void EnableParticles();
    void Disable();

    bool IsEnabled() const { return _enabled; }
    bool AreParticlesPlaying() const;
    void SetParticles(std::vector<Engine::GameObject*> particles);

    void ReadFields(Engine::FieldReader& fields) override;

private:
    std::vector<Engine::Ref<Engine::GameObject>> _particles;
    bool _enabled = false;
};

}  // namespace Tundralis::Gameplay
