#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "world/navigation/PersistentGraphTagData.h"

namespace Tundralis::Gameplay {

// A scene volume that writes a path-finding tag on the graph: an outline
// (`points`, local x and z) or a box (`size`) around its object. Its tag can
// be made persistent, so the navigation model paints it again over every
// tile a later update rebuilds.
class InstantGraphUpdateScene : public Engine::Component {
public:
    ENGINE_CLASS(InstantGraphUpdateScene, Engine::Component)

    Engine::Event<InstantGraphUpdateScene*, PersistentGraphTagRecord> PersistentTagDataChanged;

    bool ActivateOnSceneLoaded() const { return _activateOnSceneLoaded; }

    // The update this volume's authored settings describe.
    Engine::GraphUpdatePtr GetGraphUpdate() const;
    // Applies the volume now and makes its tag persistent.
    void ApplySurface();
    bool TryActivatePersistentTag(PersistentGraphTagRecord& record);
    bool TryGetPersistentTagData(PersistentGraphTagRecord& record);

    // Authoring and tests.
    void SetPoints(std::vector<glm::vec3> points) { _points = std::move(points); }
    void SetSize(const glm::vec3& size) { _size = size; }
    void SetTag(std::uint32_t tag, bool modifyTag = true) {
        _setTag = tag;
        _modifyTag = modifyTag;
    }
    void SetPersistentTagPriority(int priority) { _persistentTagPriority = priority; }
    void SetActivateOnSceneLoaded(bool value) { _activateOnSceneLoaded = value; }

    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RefreshPersistentTagData(bool notify);
    void UpdatePersistentTagData(const Engine::GraphUpdateObject& request, bool notify);

    // The volume's authored update.
    std::vector<glm::vec3> _points;
    glm::vec3 _size{1.0f};
    float _minBoundsHeight = 1.0f;
    bool _modifyTag = false;
    std::uint32_t _setTag = 0;
    bool _updatePhysics = false;
    bool _applyOnStart = false;
    bool _applyOnScan = false;
    // Its own fields.
    bool _activateOnSceneLoaded = false;
    bool _applyInstant = true;
    bool _applyGraphAsync = false;
    int _persistentTagPriority = 0;
    bool _persistentTagActive = false;
    PersistentGraphTagRecord _persistentTagData;
};

}  // namespace Tundralis::Gameplay
