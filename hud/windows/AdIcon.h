#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace Tundralis::UI {

// The advert badge of an advert button: a loading look while no advert is
// ready, else the ready look.
class AdIcon : public Engine::Component {
public:
    ENGINE_CLASS(AdIcon, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    void Setup(bool isAdNotReady);
    void SetRoots(Engine::GameObject* loading, Engine::GameObject* ready) {
        _adLoadingRoot = loading;
        _adReadyRoot = ready;
    }

private:
    Engine::Ref<Engine::GameObject> _adLoadingRoot;
    Engine::Ref<Engine::GameObject> _adReadyRoot;
};

}  // namespace Tundralis::UI
