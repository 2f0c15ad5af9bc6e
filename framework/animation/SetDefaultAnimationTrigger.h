#pragma once

#include <string>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {
class Animator;
}

namespace Brask {

// Sets one animator trigger each time its object is enabled. Fields: "_animator" (path), "_trigger".
class SetDefaultAnimationTrigger : public Engine::Component {
public:
    ENGINE_CLASS(SetDefaultAnimationTrigger, Component)
    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void OnEnable() override;

private:
    Engine::Ref<Engine::Animator> _animator;
    std::string _trigger;
};

}  // namespace Brask
