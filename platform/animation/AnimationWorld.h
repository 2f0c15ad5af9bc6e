#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

class Runtime;
class Animator;
class AnimationClip;
class AnimatorController;
class AnimatorOverrideController;
class PlayableGraph;
class RuntimeAnimatorController;

// The animation of one runtime: the enabled animators and the playing
// graphs, stepped by one AfterUpdate hook (after Update, before LateUpdate,
// as a host engine evaluates its animators), and the cache of clip and
// controller documents read from content. Normal animators and graphs run on
// the scaled delta, UnscaledTime ones on the unscaled delta. Nothing is
// allocated per frame.
class AnimationWorld {
public:
    ~AnimationWorld();
    AnimationWorld(const AnimationWorld&) = delete;
    AnimationWorld& operator=(const AnimationWorld&) = delete;

    static AnimationWorld& For(Runtime& runtime);
    static AnimationWorld* Find(const Runtime& runtime);

    void Add(Animator& animator);
    void Remove(Animator& animator);
    void Add(PlayableGraph& graph);
    void Remove(PlayableGraph& graph);
    size_t AnimatorCount() const;

    void Step(float scaledDelta, float unscaledDelta);

    // Content documents by path below the content root, read once; a bad or
    // missing document throws ContentError naming it.
    std::shared_ptr<const AnimationClip> LoadClip(const std::string& path);
    std::shared_ptr<const AnimatorController> LoadController(const std::string& path);
    // A controller or an override controller (a document with "controller").
    std::shared_ptr<const RuntimeAnimatorController> LoadAnyController(const std::string& path);

private:
    struct RuntimeTag {};
    AnimationWorld(Runtime& runtime, RuntimeTag);
    void Compact();

    Runtime* _runtime;
    std::vector<Animator*> _animators;
    std::vector<PlayableGraph*> _graphs;
    bool _stepping = false;
    bool _dirty = false;
    std::unordered_map<std::string, std::shared_ptr<const AnimationClip>> _clips;
    std::unordered_map<std::string, std::shared_ptr<const RuntimeAnimatorController>> _controllers;
};

}  // namespace Engine
