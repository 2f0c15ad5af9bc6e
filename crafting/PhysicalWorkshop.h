#pragma once

#include "crafting/IWorkshop.h"
#include "crafting/WorkshopId.h"
#include "platform/core/Object.h"

namespace Tundralis::Gameplay {
class IGameplayCameraFocus;
}

namespace Tundralis {

class Workshop;

// A scene workshop as the craft model keeps it; its id is the view's, fixed when made.
class PhysicalWorkshop final : public IWorkshop {
public:
    // The camera may be missing (not built in this state): Show then does nothing.
    PhysicalWorkshop(Workshop& view, Gameplay::IGameplayCameraFocus* camera);

    Tundralis::WorkshopId WorkshopId() const override { return _id; }
    bool IsVirtual() const override { return false; }
    // The gameplay camera frames the scene workshop (overlay kept, zone modifiers kept).
    void Show() override;

    Engine::Ref<Workshop> WorkshopView;

private:
    Tundralis::WorkshopId _id;
    Gameplay::IGameplayCameraFocus* _camera;
};

}  // namespace Tundralis
