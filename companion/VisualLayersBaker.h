#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "combat/enemies/IVisualLayersBaker.h"
#include "combat/enemies/VisualLayer.h"
#include "platform/camera/Bounds.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Color32.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/BoneWeight.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace Engine {
class Mesh;
class Transform;
}  // namespace Engine

namespace Tundralis::Gameplay {

// Bakes a list of visual layers (base first, then accessories) into one new
// mesh on the target skinned renderer: one sub-mesh and one material per
// layer, every bone weight re-targeted by bone name to the master armature,
// and vertices of meshes authored in another rest pose re-posed onto the
// master's bind pose. The master binds are taken once, when it is created.
// Fields: `masterArmatureRoot`, `targetSMR` (paths), `enableRepose` (true),
// `skinQuality` (0, 1, 2, 4), `poseVersion` (0), `updateWhenOffscreen`,
// `verifyOnBake` (false), `maxReposeCacheEntries` (8).
class VisualLayersBaker : public Engine::Component, public IVisualLayersBaker {
public:
    ENGINE_CLASS(VisualLayersBaker, Component)
    static constexpr const char* IgnoreBoneTag = "IgnoreBone";
    static constexpr const char* CombinedMeshName = "CombinedMesh";
    static constexpr const char* NoBonesError = "Target SMR has no bones.";
    static constexpr const char* UnassignedError = "Assign masterArmatureRoot and targetSMR.";
    static constexpr const char* NoLayersError = "No layers provided.";
    static constexpr const char* AllEmptyError = "All provided layers are empty; nothing to bake.";

    using BoneLookup = std::unordered_map<std::string, Engine::Transform*>;

    void ReadFields(Engine::FieldReader& fields) override;
    void Awake() override;
    void OnDestroy() override;

    // For bakers built by code: what the fields would give; takes the master binds now.
    void SetUp(Engine::Transform* masterArmatureRoot, Engine::SkinnedMeshRenderer* targetSMR);
    void SetEnableRepose(bool enable) { _enableRepose = enable; }
    void SetSkinQuality(Engine::SkinQuality quality) { _skinQuality = quality; }
    void SetPoseVersion(std::int32_t version) { _poseVersion = version; }
    void SetUpdateWhenOffscreen(bool update) { _updateWhenOffscreen = update; }
    void SetVerifyOnBake(bool verify) { _verifyOnBake = verify; }
    void SetMaxReposeCacheEntries(int entries) { _maxReposeCacheEntries = entries; }

    void CaptureMasterBindPoseSnapshot();
    void Bake(std::span<const VisualLayer* const> layers) override;
    void ClearBaker() override;
    void ClearCache();

    // The re-pose cache: how many meshes it holds, and whether it holds this one's
    // deltas for the current pose version.
    int CachedDeltaCount() const { return static_cast<int>(_reposeCache.size()); }
    bool HasCachedDelta(const Engine::Mesh& mesh) const;
    bool OwnsCombinedMesh() const { return _ownsCombined; }

    // Every object below `root` (and itself) by name, depth first, inactive
    // ones included, "IgnoreBone" ones left out; a later one of a name wins.
    static BoneLookup BuildBoneLookup(Engine::Transform* root);
    // 0 for an index outside the remap.
    static int RemapIndex(int idx, const std::vector<int>& remap);
    // Every scale from `t` up to the scene root within 0.001 of 1.
    static bool IsUniformScaleUpHierarchy(const Engine::Transform* t);

private:
    struct BakeState {
        BoneLookup masterLookup;
        std::vector<Engine::Transform*> unifiedBones;
        std::unordered_map<std::string, int> boneIndexByName;
        std::vector<std::vector<std::uint32_t>> triangles;
        std::uint32_t vertexOffset = 0;
        Engine::Bounds bounds;
        bool hasBounds = false;
    };

    bool ValidateInput(std::span<const VisualLayer* const> layers) const;
    void DebugVerify(std::span<const VisualLayer* const> layers) const;
    void AppendLayer(const VisualLayer* layer, std::size_t index, BakeState& state);
    void BuildBoneRemap(const std::vector<std::string>& boneNames, BakeState& state);
    const std::vector<glm::mat4>& GetOrBuildDelta(const Engine::Mesh& mesh, const std::vector<std::string>& boneNames,
                                                  const BoneLookup& masterLookup);
    const std::vector<glm::mat4>& CacheDelta(std::uint32_t key, std::vector<glm::mat4> delta);
    void ReposeAppend(const std::vector<Engine::BoneWeight>& bw, const std::vector<glm::mat4>& delta,
                      const std::vector<glm::vec3>& v, const std::vector<glm::vec3>& n,
                      const std::vector<glm::vec4>& t);
    std::uint32_t DeltaKey(const Engine::Mesh& mesh) const;
    void ReleaseOutput();

    template <typename T>
    static void ClearAndShrink(std::vector<T>& list, std::size_t keepCapacity) {
        list.clear();
        if (keepCapacity < 1) list.shrink_to_fit();
        else if (list.capacity() > keepCapacity) {
            std::vector<T> smaller;
            smaller.reserve(keepCapacity);
            list.swap(smaller);
        }
    }

    Engine::Ref<Engine::Transform> _masterArmatureRoot;
    Engine::Ref<Engine::SkinnedMeshRenderer> _targetSMR;
    bool _enableRepose = true;
    Engine::SkinQuality _skinQuality = Engine::SkinQuality::Auto;
    std::int32_t _poseVersion = 0;
    bool _updateWhenOffscreen = false;
    bool _verifyOnBake = false;
    int _maxReposeCacheEntries = 8;

    std::unordered_map<const Engine::Transform*, glm::mat4> _masterBinds;
    bool _snapshotTaken = false;
    std::vector<Engine::Ref<Engine::Transform>> _originalBones;
    Engine::Ref<Engine::Transform> _originalRootBone;

    std::unordered_map<std::uint32_t, std::vector<glm::mat4>> _reposeCache;
    std::deque<std::uint32_t> _reposeCacheKeys;

    // Output of the bake in progress; empty between bakes.
    std::vector<glm::vec3> _outPositions;
    std::vector<glm::vec3> _outNormals;
    std::vector<glm::vec4> _outTangents;
    std::vector<glm::vec2> _outUV;
    std::vector<Engine::Color32> _outColors;
    std::vector<Engine::BoneWeight> _outWeights;
    // One mesh at a time.
    std::vector<int> _remap;
    std::vector<Engine::BoneWeight> _fallbackWeights;

    bool _ownsCombined = false;
    std::shared_ptr<Engine::Mesh> _combined;
};

}  // namespace Tundralis::Gameplay
