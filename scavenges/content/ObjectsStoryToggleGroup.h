#pragma once

#include <vector>

#include "items/rewards/CountRange.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace Tundralis {

// An object shown only on the visits whose number is in its range.
struct StoryToggleObjectData {
    Engine::Ref<Engine::GameObject> _object;
    CountRange _shownAttemptCountRange;

    Engine::GameObject* Object() const { return _object.Get(); }
    const CountRange& ShownAttemptCountRange() const { return _shownAttemptCountRange; }
};

// Objects shown on chosen visits of the scene, counted by its attempts.
class ObjectsStoryToggleGroup : public Engine::Component {
public:
    ENGINE_CLASS(ObjectsStoryToggleGroup, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    const std::vector<StoryToggleObjectData>& ObjectsData() const { return _objectsData; }
    void SetObjectsData(std::vector<StoryToggleObjectData> data) { _objectsData = std::move(data); }

private:
    std::vector<StoryToggleObjectData> _objectsData;
};

}  // namespace Tundralis
