#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/pools/NamedObjectsPool.h"
#include "framework/pools/SimplePool.h"
#include "framework/pools/TypesPool.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "spine/gameplay/CinematicConfig.h"
#include "spine/scenes/SceneContext.h"

namespace Tundralis::Gameplay {

// The designer-set references of a gameplay scene that the gameplay models
// cannot find by themselves; the first root object of every gameplay scene.
// References to classes of features still to come are held as components.
class GameplaySceneContext : public SceneContext {
public:
    ENGINE_CLASS(GameplaySceneContext, SceneContext)
    // Cinematics tied to story tasks, by the task settings' name.
    using TaskCinematics = std::vector<std::pair<std::string, CinematicConfig>>;
    using Components = std::vector<Engine::Ref<Engine::Component>>;

    void ReadFields(Engine::FieldReader& fields) override;

    Engine::Component* Cameras() const { return _cameras.Get(); }
    Engine::Component* Character() const { return _characterView.Get(); }
    // For contexts made by code (tests).
    void SetCharacter(Engine::Component* character) { _characterView = character; }
    Brask::SimplePool* DroppableMaterialsPool() const { return _droppableMaterialsPool.Get(); }
    Brask::TypesPool* WorldSpaceUIPool() const { return _worldSpaceUIPool.Get(); }
    Engine::Component* SpawnPointsSettings() const { return _spawnPointsSettings.Get(); }
    Brask::NamedObjectsPool* VisualEffectsPool() const { return _visualEffectsPool.Get(); }
    const Components& Buildings() const { return _buildings; }
    // Entries may be empty (the prewarm logs them).
    const std::vector<Engine::Ref<Engine::GameObject>>& ObjectsToPrewarmShaders() const { return _objectsToPrewarmShaders; }
    const CinematicConfig& IntroCinematic() const { return _introCinematicConfig; }
    const CinematicConfig& OutroCinematic() const { return _outroCinematicConfig; }
    Engine::Component* SceneSnow() const { return _sceneSnow.Get(); }
    const TaskCinematics& TaskBasedCinematics() const { return _taskBasedCinematics; }
    // The cinematic tied to that task; null when there is none.
    const CinematicConfig* FindTaskBasedCinematic(const std::string& taskName) const;

    // Searched once in the loaded scenes, inactive objects included, when
    // the designer left them empty.
    const Components& BigObjectives();
    const Components& BigObjectiveTaskLists();
    // Searched while it holds no live object.
    Engine::Component* DrivingSpline();
    // The driving path's vehicle; null without a driving path.
    Engine::Component* Vehicle();
    // Searched again while the stored list is empty.
    const Components& SceneMarkers();
    // The first reference data of that cinematic; null when none matches.
    Engine::Component* GetCinematicObjectReferenceData(const std::string& cinematicId) const;

private:
    Engine::Ref<Engine::Component> _cameras;
    Engine::Ref<Engine::Component> _characterView;
    Engine::Ref<Brask::SimplePool> _droppableMaterialsPool;
    Engine::Ref<Brask::TypesPool> _worldSpaceUIPool;
    Engine::Ref<Brask::NamedObjectsPool> _visualEffectsPool;
    Engine::Ref<Engine::Component> _spawnPointsSettings;
    Components _buildings;
    std::vector<Engine::Ref<Engine::GameObject>> _objectsToPrewarmShaders;
    Engine::Ref<Engine::Component> _drivingSpline;
    Engine::Ref<Engine::Component> _sceneSnow;
    Components _sceneInteractionMarkers;
    Components _bigObjectives;
    bool _bigObjectivesSearched = false;
    Components _bigObjectivesTaskLists;
    bool _bigObjectivesTaskListsSearched = false;
    CinematicConfig _introCinematicConfig;
    CinematicConfig _outroCinematicConfig;
    TaskCinematics _taskBasedCinematics;
    Components _cinematicObjectReferences;
};

}  // namespace Tundralis::Gameplay
