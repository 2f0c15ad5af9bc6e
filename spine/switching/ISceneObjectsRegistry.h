#pragma once

namespace Tundralis {

// What a scene switch needs of the scene-objects registry (SceneObjectsRegistry
// implements it): the old scene's objects are forgotten at once, and their
// removals while the scenes change hands are ignored.
class ISceneObjectsRegistry {
public:
    virtual ~ISceneObjectsRegistry() = default;
    virtual void Clear() = 0;
    virtual void PauseRemovals() = 0;
    virtual void ResumeRemovals() = 0;
};

}  // namespace Tundralis
