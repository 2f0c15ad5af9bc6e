#pragma once

#include <optional>
#include <vector>

#include "crafting/idleloot/ILootDeliverable.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tasks/core/TypedTask.h"
#include "tasks/expedition_tasks/LootDeliveryTaskSettings.h"

namespace Tundralis::Gameplay::Tasks {

// A story task tied to one loot deliverable, found in the scene once when the
// task is made (none when the scene has no such object, with no error); the
// camera frames it when it can be framed.
template <typename T>
class LootDeliveryTask : public TypedTask<T> {
    static_assert(std::is_base_of_v<LootDeliveryTaskSettings, T>, "T must be loot-delivery task settings");

public:
    LootDeliveryTask(int index, IModelsHolder* models, const TaskSettings* settings,
                     std::unique_ptr<IGameStateTaskDataRelatedProvider> provider)
        : TypedTask<T>(index, models, settings, std::move(provider)) {
        const std::string id = this->_taskSettings->LootDeliverableId().Value.value_or("");
        if (!id.empty()) _deliverable = SceneObjectsRegistry::GetInterfaceGuidOwner<ILootDeliverable>(id, true);
        if (_deliverable != nullptr) _deliverableId = _deliverable->Id();
    }

    std::optional<std::vector<ICameraFocusable*>> ProvideCameraTarget() override {
        return std::vector<ICameraFocusable*>{dynamic_cast<ICameraFocusable*>(_deliverable)};
    }

    ILootDeliverable* Deliverable() const { return _deliverable; }

protected:
    ILootDeliverable* _deliverable = nullptr;
    // Its id, kept so events are matched without reading the scene object.
    SerializableGuid _deliverableId;
};

}  // namespace Tundralis::Gameplay::Tasks
