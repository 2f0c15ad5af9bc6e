#pragma once

#include <vector>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Tundralis::Gameplay {
class INavmeshUpdater;
}

namespace Tundralis {

// One alternative of a random object group, with the components under it
// that change the walkable area when it is shown or hidden.
class ScavengeObjects : public Engine::Component {
public:
    ENGINE_CLASS(ScavengeObjects, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    std::vector<Gameplay::INavmeshUpdater*> NavmeshUpdaters() const;
    void UpdateNavmesh();

    void SetNavmeshUpdaters(std::vector<Engine::Component*> updaters);

private:
    std::vector<Engine::Ref<Engine::Component>> _navmeshUpdaters;
};

}  // namespace Tundralis
