#pragma once

#include <functional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Tundralis {
class IVisionBlockPanel;
}

namespace Tundralis::Gameplay {

class Character;
class ILadderCamera;

// How the avatar goes from one ladder point to the other; it locks the
// avatar's actions while it plays.
class LadderTransition : public Engine::Component {
public:
    ENGINE_CLASS(LadderTransition, Component)
    struct Services {
        ILadderCamera* camera = nullptr;
        IVisionBlockPanel* visionBlock = nullptr;
    };

    virtual bool ShouldSnapCamera() const = 0;
    void Play(Character& character, const glm::vec3& outcomePosition, Services services, std::function<void()> onCompleted);
    bool IsPlaying() const { return _playing; }
    // Where the avatar arrives, given by Play.
    const glm::vec3& GoalPosition() const { return _goalPosition; }

protected:
    virtual void Activate() = 0;
    // Unlocks the actions, then calls back.
    void Completed();
    // Turns the avatar to the alignment spot over `duration` with its controller off.
    void StartAlign(const glm::vec3& spot, const glm::vec3& facing, float duration);
    void StepAlign(float deltaTime);
    void StopAlign();

    Engine::Ref<Character> _character;
    glm::vec3 _goalPosition{0.0f};
    Services _services;
    bool _playing = false;

private:
    std::function<void()> _onCompleted;
    glm::vec3 _alignFrom{0.0f};
    glm::vec3 _alignTo{0.0f};
    glm::quat _turnFrom{1, 0, 0, 0};
    glm::quat _turnTo{1, 0, 0, 0};
    float _alignTimer = -1.0f;
    float _alignDuration = 0.0f;
};

}  // namespace Tundralis::Gameplay
