/*
 * Merges the meshes of several layers into one skinned mesh and hands it, with its bones and
 * materials, to the target renderer. A snapshot of the renderer's bones has to exist first,
 * because both the bind poses of the result and the re-pose matrices are worked out from it. A
 * bake checks its input, gathers vertices layer by layer into shared output buffers, then moves
 * these into the new mesh and empties them. Re-pose matrices outlive a bake in a small cache.
 * Clearing puts the snapshot's bones back and keeps the snapshot, so another bake can follow.
 */
#include "companion/VisualLayersBaker.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "framework/BraskLogger.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/render/Mesh.h"

namespace Tundralis::Gameplay {

namespace {

std::string VisualLayersBakerName(const Engine::Transform* bone) { return bone != nullptr ? bone->GetName() : "null"; }

// The cast to a 3x3 matrix drops the translation, so a direction is turned and scaled but not
// shifted.
glm::vec3 VisualLayersBakerDirection(const glm::mat4& m, const glm::vec3& d) { return glm::mat3(m) * d; }

// Normalised, or zero when too short to say where it points.
glm::vec3 VisualLayersBakerNormalised(const glm::vec3& d) {
    // Blended directions can cancel out: (0,1,0) and (0,-1,0) at weight 0.5 each add up to length
    // 0, and dividing by that would give NaNs.
    const float length = glm::length(d);
    return length > 0.00001f ? d / length : glm::vec3(0.0f);
}

}  // namespace

void VisualLayersBaker::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("masterArmatureRoot", _masterArmatureRoot);
    fields.Reference("targetSMR", _targetSMR);
    _enableRepose = fields.Bool("enableRepose", _enableRepose);
    // Looked at only when present, so that an absent field keeps the current quality instead of
    // turning into the 0 given here.
    if (fields.Has("skinQuality")) {
        const int quality = fields.Int("skinQuality", 0);
        if (quality != 0 && quality != 1 && quality != 2 && quality != 4)
            fields.Fail("skinQuality", "skin quality is 0, 1, 2 or 4, not " + std::to_string(quality));
        // The number is cast straight to the enum, so the accepted values must stay in step with
        // the enumerators.
        _skinQuality = static_cast<Engine::SkinQuality>(quality);
    }
    _poseVersion = fields.Int("poseVersion", _poseVersion);
    _updateWhenOffscreen = fields.Bool("updateWhenOffscreen", _updateWhenOffscreen);
    _verifyOnBake = fields.Bool("verifyOnBake", _verifyOnBake);
    _maxReposeCacheEntries = fields.Int("maxReposeCacheEntries", _maxReposeCacheEntries);
}

void VisualLayersBaker::Awake() {
    // Bakers built by code get their renderer (and their snapshot) from SetUp.
    if (_targetSMR) CaptureMasterBindPoseSnapshot();
}

void VisualLayersBaker::OnDestroy() {
    // Has to come before the snapshot is dropped, as it restores the renderer's bones from it.
    ClearBaker();
    _masterBinds.clear();
    _originalBones.clear();
    _originalRootBone.Reset();
    _snapshotTaken = false;
}

void VisualLayersBaker::SetUp(Engine::Transform* masterArmatureRoot, Engine::SkinnedMeshRenderer* targetSMR) {
    _masterArmatureRoot = masterArmatureRoot;
    _targetSMR = targetSMR;
    CaptureMasterBindPoseSnapshot();
}

// Stores, for each bone, the matrix from the renderer's space into the bone's space as the
// skeleton stands at this moment. Whatever pose it holds now counts as the rest pose from here on.
// Take the snapshot before a bake: afterwards the renderer carries the unified bone list, which
// would then be recorded as the original one.
void VisualLayersBaker::CaptureMasterBindPoseSnapshot() {
    _masterBinds.clear();
    // Lowered before the checks, so a capture that finds no bones leaves Bake refusing to run
    // instead of using old binds.
    _snapshotTaken = false;
    Engine::SkinnedMeshRenderer* renderer = _targetSMR.Get();
    if (renderer == nullptr || renderer->GetBones().empty()) {
        Brask::BraskLogger::LogError(NoBonesError);
        return;
    }
    _originalBones = renderer->GetBones();
    _originalRootBone = renderer->GetRootBone();
    const glm::mat4& rendererToWorld = renderer->GetTransform()->LocalToWorldMatrix();
    _masterBinds.reserve(512);
    // With the renderer at the origin and an unrotated bone at (0,1,0), the stored matrix moves by
    // (0,-1,0), which takes a vertex at the bone to the bone's own origin. Null bones get no bind.
    for (const Engine::Ref<Engine::Transform>& bone : _originalBones)
        if (Engine::Transform* b = bone.Get()) _masterBinds[b] = b->WorldToLocalMatrix() * rendererToWorld;
    _snapshotTaken = true;
}

// Stops at the first problem and logs it. Bake relies on this for non-null layers and materials,
// which it then dereferences or copies unchecked.
bool VisualLayersBaker::ValidateInput(std::span<const VisualLayer* const> layers) const {
    if (!_masterArmatureRoot || !_targetSMR) {
        Brask::BraskLogger::LogError(UnassignedError);
        return false;
    }
    if (layers.empty()) {
        Brask::BraskLogger::LogError(NoLayersError);
        return false;
    }
    bool anyEntries = false;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const VisualLayer* layer = layers[i];
        if (layer == nullptr) {
            Brask::BraskLogger::LogError("Layer[" + std::to_string(i) + "] is null.");
            return false;
        }
        if (layer->Material == nullptr) {
            Brask::BraskLogger::LogError("Layer[" + std::to_string(i) + "] has no Material.");
            return false;
        }
        // One filled layer is enough; empty ones may sit beside it. An entry without a mesh counts
        // as filled here and is skipped later.
        anyEntries = anyEntries || !layer->Entries.empty();
    }
    if (!anyEntries) {
        Brask::BraskLogger::LogError(AllEmptyError);
        return false;
    }
    return true;
}

// Builds the whole mesh anew on each call; only the re-pose cache carries over. Every refusal
// comes before the renderer is touched, so a rejected call leaves the previous look in place.
void VisualLayersBaker::Bake(std::span<const VisualLayer* const> layers) {
    if (!ValidateInput(layers)) return;
    if (!_snapshotTaken) {
        // Without the master's bind pose nothing can be re-targeted; the renderer keeps its look.
        Brask::BraskLogger::LogError(NoBonesError);
        return;
    }
    // This only logs; the bake goes on whatever it finds.
    if (_verifyOnBake) DebugVerify(layers);

    Engine::SkinnedMeshRenderer& renderer = *_targetSMR;
    renderer.SetQuality(_skinQuality);
    renderer.SetUpdateWhenOffscreen(_updateWhenOffscreen);

    BakeState state;
    state.masterLookup = BuildBoneLookup(_masterArmatureRoot.Get());
    state.unifiedBones.reserve(512);
    state.boneIndexByName.reserve(512);
    // Empty layers get an index list too, so that sub-mesh i always goes with material i.
    state.triangles.resize(layers.size());
    // The totals are counted ahead so the buffers need not grow while appending. The loop skips
    // the same null meshes as AppendLayer.
    std::size_t vertices = 0;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        std::size_t indices = 0;
        for (const VisualLayer::MeshEntry& entry : layers[i]->Entries) {
            if (entry.Mesh == nullptr) continue;
            vertices += entry.Mesh->Vertices().size();
            for (int s = 0; s < entry.Mesh->SubMeshCount(); ++s) indices += entry.Mesh->Triangles(s).size();
        }
        state.triangles[i].reserve(indices);
    }
    _outPositions.reserve(vertices);
    _outNormals.reserve(vertices);
    _outTangents.reserve(vertices);
    _outUV.reserve(vertices);
    _outColors.reserve(vertices);
    _outWeights.reserve(vertices);

    // The order matters: bone numbers and vertex offsets both grow as meshes are appended.
    for (std::size_t i = 0; i < layers.size(); ++i) AppendLayer(layers[i], i, state);

    // Weights of meshes without bone names all point at bone 0: give them one.
    if (state.unifiedBones.empty()) state.unifiedBones.push_back(_masterArmatureRoot.Get());

    // Bind pose i belongs to bone i, so both lists are filled in one loop. A bone outside the
    // snapshot keeps the identity and is logged. This can happen to the armature root, which
    // stands in for unknown names but has a bind only if the renderer listed it among its bones.
    std::vector<glm::mat4> bindPoses(state.unifiedBones.size(), glm::mat4(1.0f));
    std::vector<Engine::Ref<Engine::Transform>> bones;
    bones.reserve(state.unifiedBones.size());
    for (std::size_t i = 0; i < state.unifiedBones.size(); ++i) {
        Engine::Transform* bone = state.unifiedBones[i];
        bones.emplace_back(bone);
        const auto found = bone != nullptr ? _masterBinds.find(bone) : _masterBinds.end();
        if (found != _masterBinds.end()) bindPoses[i] = found->second;
        else Brask::BraskLogger::LogError("No bindpose for bone " + VisualLayersBakerName(bone));
    }

    auto mesh = std::make_shared<Engine::Mesh>(CombinedMeshName);
    // Read before the moves below, which take the contents out of the position array.
    const std::size_t count = _outPositions.size();
    // A channel is used only if every vertex has it, because a mesh without it adds nothing and
    // later values would slide onto the wrong vertices. A mesh of 100 vertices with normals and
    // one of 50 without leave 100 normals against 150 positions, so normals are recomputed for the
    // whole mesh. UVs and colours are left out in that case.
    const bool hasNormals = _outNormals.size() == count;
    const bool hasTangents = _outTangents.size() == count;
    mesh->SetVertices(std::move(_outPositions));
    if (hasNormals) mesh->SetNormals(std::move(_outNormals));
    if (_outUV.size() == count) mesh->SetUVs(std::move(_outUV));
    if (_outColors.size() == count) mesh->SetColors32(std::move(_outColors));
    mesh->SetBoneWeights(std::move(_outWeights));
    mesh->SetBindPoses(std::move(bindPoses));
    for (std::size_t i = 0; i < state.triangles.size(); ++i)
        mesh->SetTriangles(std::move(state.triangles[i]), static_cast<int>(i));
    // Recomputed normals depend on the triangles, and recomputed tangents on the normals, so both
    // come after the triangles are set.
    if (!hasNormals) mesh->RecalculateNormals();
    if (hasTangents) mesh->SetTangents(std::move(_outTangents));
    else mesh->RecalculateTangents();
    mesh->RecalculateBounds();

    std::vector<std::shared_ptr<Engine::Material>> materials;
    materials.reserve(layers.size());
    for (const VisualLayer* layer : layers) materials.push_back(layer->Material);

    renderer.SetSharedMesh(mesh);
    _combined = mesh;
    _ownsCombined = true;
    renderer.SetSharedMaterials(std::move(materials));
    // The new mesh's weights are indices into this list, so mesh and bones have to change
    // together.
    renderer.SetBones(std::move(bones));
    renderer.SetRootBone(_masterArmatureRoot.Get());

    const glm::vec3 size = state.bounds.GetSize();
    // The limit applies to the squared diagonal, so bounds with a diagonal under 0.00001 are not
    // passed on.
    if (state.hasBounds && glm::dot(size, size) >= 1e-10f) renderer.SetLocalBounds(state.bounds);

    mesh->UploadMeshData(true);
    // Dropped channels still hold data here, and moved-from vectors have no guaranteed content.
    // The next bake appends, so it needs them empty.
    ReleaseOutput();
}

// Appends the layer's meshes in entry order. Positions and weights get one element for each
// vertex, so they stay parallel, and the vertex offset equals the number of vertices appended
// before the current mesh.
void VisualLayersBaker::AppendLayer(const VisualLayer* layer, std::size_t index, BakeState& state) {
    if (layer == nullptr) return;
    for (const VisualLayer::MeshEntry& entry : layer->Entries) {
        if (entry.Mesh == nullptr) continue;
        const Engine::Mesh& mesh = *entry.Mesh;
        const std::vector<glm::vec3>& positions = mesh.Vertices();
        const std::size_t vertexCount = positions.size();

        const std::vector<Engine::BoneWeight>* weights = &mesh.BoneWeights();
        // A mesh without a weight for each vertex is bound rigidly to its bone 0. After remapping
        // that is its first named bone, or unified bone 0 if it has no names.
        if (weights->size() != vertexCount) {
            _fallbackWeights.assign(vertexCount, Engine::BoneWeight{0, 0, 0, 0, 1.0f, 0.0f, 0.0f, 0.0f});
            weights = &_fallbackWeights;
        }

        // Re-posing pairs name k with bind pose k, so the counts must agree. Otherwise the
        // vertices are copied as authored.
        const std::size_t bindPoses = mesh.BindPoses().size();
        if (_enableRepose && bindPoses > 0 && entry.BoneNames.size() == bindPoses) {
            ReposeAppend(*weights, GetOrBuildDelta(mesh, entry.BoneNames, state.masterLookup), positions,
                         mesh.Normals(), mesh.Tangents());
        } else {
            _outPositions.insert(_outPositions.end(), positions.begin(), positions.end());
            if (mesh.Normals().size() == vertexCount)
                _outNormals.insert(_outNormals.end(), mesh.Normals().begin(), mesh.Normals().end());
            if (mesh.Tangents().size() == vertexCount)
                _outTangents.insert(_outTangents.end(), mesh.Tangents().begin(), mesh.Tangents().end());
        }
        if (mesh.UV().size() == vertexCount) _outUV.insert(_outUV.end(), mesh.UV().begin(), mesh.UV().end());
        if (mesh.Colors32().size() == vertexCount)
            _outColors.insert(_outColors.end(), mesh.Colors32().begin(), mesh.Colors32().end());

        // The weights still refer to the mesh's own bones up to this point. Re-posing above needs
        // them that way; the combined mesh needs unified numbers.
        BuildBoneRemap(entry.BoneNames, state);
        for (const Engine::BoneWeight& weight : *weights) {
            Engine::BoneWeight remapped = weight;
            remapped.boneIndex0 = RemapIndex(weight.boneIndex0, _remap);
            remapped.boneIndex1 = RemapIndex(weight.boneIndex1, _remap);
            remapped.boneIndex2 = RemapIndex(weight.boneIndex2, _remap);
            remapped.boneIndex3 = RemapIndex(weight.boneIndex3, _remap);
            _outWeights.push_back(remapped);
        }

        std::vector<std::uint32_t>& triangles = state.triangles[index];
        // All sub-meshes of the source run into the layer's single list and so share its material.
        // After a mesh of 100 vertices, index 5 of the next one becomes 105.
        for (int s = 0; s < mesh.SubMeshCount(); ++s)
            for (const std::uint32_t i : mesh.Triangles(s)) triangles.push_back(i + state.vertexOffset);

        const Engine::Bounds& bounds = entry.HasOverrideBounds ? entry.OverrideBounds : mesh.GetBounds();
        // The first box is taken whole, since growing the default one would also include the area
        // it covers.
        if (!state.hasBounds) {
            state.bounds = bounds;
            state.hasBounds = true;
        } else {
            state.bounds.Encapsulate(bounds);
        }
        // Raised only after the triangles are written, as they need the offset of this mesh's
        // first vertex.
        state.vertexOffset += static_cast<std::uint32_t>(vertexCount);
    }
}

VisualLayersBaker::BoneLookup VisualLayersBaker::BuildBoneLookup(Engine::Transform* root) {
    BoneLookup lookup;
    lookup.reserve(512);
    if (root == nullptr) return lookup;
    std::vector<Engine::Transform*> pending{root};
    while (!pending.empty()) {
        Engine::Transform* t = pending.back();
        pending.pop_back();
        const Engine::GameObject* object = t->GetGameObject();
        // The tag hides only the object itself; its children are still walked.
        if (object == nullptr || !object->CompareTag(IgnoreBoneTag)) lookup[t->GetName()] = t;
        // Children pushed last first, so they are visited in order.
        for (int c = t->GetChildCount() - 1; c >= 0; --c) pending.push_back(t->GetChild(c));
    }
    return lookup;
}

// Fills the remap with one slot per name, so slot k answers for the mesh's bone k, and adds names
// not met before to the unified list. With seven bones known and "Head" at 3, the names "Head",
// "Tail" and "" give 3, 7 and 0, and "Tail" becomes the eighth bone.
void VisualLayersBaker::BuildBoneRemap(const std::vector<std::string>& boneNames, BakeState& state) {
    _remap.clear();
    for (const std::string& name : boneNames) {
        if (name.empty()) {
            _remap.push_back(0);
            continue;
        }
        // Meshes that name the same bone share one index, across layers too, so the list doesn't
        // grow with each accessory.
        if (const auto known = state.boneIndexByName.find(name); known != state.boneIndexByName.end()) {
            _remap.push_back(known->second);
            continue;
        }
        const auto master = state.masterLookup.find(name);
        // An unknown name follows the armature root. Each such name adds its own entry, so the
        // root can appear more than once.
        state.unifiedBones.push_back(master != state.masterLookup.end() ? master->second : _masterArmatureRoot.Get());
        const int index = static_cast<int>(state.unifiedBones.size()) - 1;
        state.boneIndexByName.emplace(name, index);
        _remap.push_back(index);
    }
}

int VisualLayersBaker::RemapIndex(int idx, const std::vector<int>& remap) {
    if (idx < 0 || static_cast<std::size_t>(idx) >= remap.size()) return 0;
    return remap[static_cast<std::size_t>(idx)];
}

// A new pose version changes the key, so older matrices are no longer found and get rebuilt.
// Version 0 leaves the instance id as it is: id 42 gives 42, while version 1 gives 486187761. The
// arithmetic is unsigned, so overflow wraps.
std::uint32_t VisualLayersBaker::DeltaKey(const Engine::Mesh& mesh) const {
    return static_cast<std::uint32_t>(mesh.GetInstanceId()) ^
           (static_cast<std::uint32_t>(_poseVersion) * 486187739u);
}

bool VisualLayersBaker::HasCachedDelta(const Engine::Mesh& mesh) const {
    return _reposeCache.find(DeltaKey(mesh)) != _reposeCache.end();
}

// Builds one matrix per bone that carries a vertex from the mesh's rest pose to the master's: into
// bone space by the mesh's bind, then back out by the inverse of the master's. If the mesh has a
// bone at height 1 and the master at 1.2, the binds move by -1 and -1.2 and the result lifts by
// 0.2. The reference points into the cache, so use it before another entry is added.
const std::vector<glm::mat4>& VisualLayersBaker::GetOrBuildDelta(const Engine::Mesh& mesh,
                                                                 const std::vector<std::string>& boneNames,
                                                                 const BoneLookup& masterLookup) {
    const std::uint32_t key = DeltaKey(mesh);
    if (const auto cached = _reposeCache.find(key); cached != _reposeCache.end()) return cached->second;
    const std::vector<glm::mat4>& bindPoses = mesh.BindPoses();
    std::vector<glm::mat4> delta(bindPoses.size(), glm::mat4(1.0f));
    for (std::size_t k = 0; k < bindPoses.size(); ++k) {
        Engine::Transform* masterBone = nullptr;
        if (k < boneNames.size())
            if (const auto found = masterLookup.find(boneNames[k]); found != masterLookup.end())
                masterBone = found->second;
        // A bone without a master bind keeps the identity, so it leaves its vertices in place. The
        // error appears when the matrices are built, not on later cache hits.
        const auto bind = masterBone != nullptr ? _masterBinds.find(masterBone) : _masterBinds.end();
        if (bind != _masterBinds.end()) delta[k] = glm::inverse(bind->second) * bindPoses[k];
        else Brask::BraskLogger::LogError("No masterBind for masterBone " + VisualLayersBakerName(masterBone));
    }
    return CacheDelta(key, std::move(delta));
}

// Evicts in order of insertion; a cache hit does not renew an entry. With a maximum of 2, adding C
// after A and B drops A.
const std::vector<glm::mat4>& VisualLayersBaker::CacheDelta(std::uint32_t key, std::vector<glm::mat4> delta) {
    auto [entry, added] = _reposeCache.try_emplace(key, std::move(delta));
    // An existing key must not be queued again, or the queue would no longer match the map.
    if (!added) return entry->second;
    _reposeCacheKeys.push_back(key);
    // The entry just added stays even under a maximum below 1, as the bake still reads it.
    while (static_cast<int>(_reposeCache.size()) > std::max(_maxReposeCacheEntries, 1) && !_reposeCacheKeys.empty()) {
        _reposeCache.erase(_reposeCacheKeys.front());
        _reposeCacheKeys.pop_front();
    }
    return _reposeCache.find(key)->second;
}

// Applies ordinary four-bone skinning once, on the CPU, and appends the result. The indices must
// be the mesh's own, not remapped ones, because the matrices follow the order of its bind poses.
void VisualLayersBaker::ReposeAppend(const std::vector<Engine::BoneWeight>& bw, const std::vector<glm::mat4>& delta,
                                     const std::vector<glm::vec3>& v, const std::vector<glm::vec3>& n,
                                     const std::vector<glm::vec4>& t) {
    const bool useNormals = n.size() == v.size();
    const bool useTangents = t.size() == v.size();
    _outPositions.reserve(_outPositions.size() + v.size());
    if (useNormals) _outNormals.reserve(_outNormals.size() + v.size());
    if (useTangents) _outTangents.reserve(_outTangents.size() + v.size());
    static const glm::mat4 identity(1.0f);
    // An index past the bind poses (bad data the diagnostics report) keeps the vertex where it is.
    auto matrix = [&delta](int bone) -> const glm::mat4& {
        return bone >= 0 && static_cast<std::size_t>(bone) < delta.size() ? delta[static_cast<std::size_t>(bone)]
                                                                           : identity;
    };
    for (std::size_t i = 0; i < v.size(); ++i) {
        const Engine::BoneWeight& w = bw[i];
        const glm::mat4* m[4] = {&matrix(w.boneIndex0), &matrix(w.boneIndex1), &matrix(w.boneIndex2),
                                 &matrix(w.boneIndex3)};
        const float weight[4] = {w.weight0, w.weight1, w.weight2, w.weight3};
        glm::vec3 position(0.0f), normal(0.0f), tangent(0.0f);
        for (int j = 0; j < 4; ++j) {
            // The 1 in the fourth component lets translation act. Weights of 0.75 and 0.25 on
            // bones that lift by 0 and 0.4 raise the vertex by 0.1. Weights are not rescaled, so
            // they need to add up to 1.
            position += weight[j] * glm::vec3(*m[j] * glm::vec4(v[i], 1.0f));
            if (useNormals) normal += weight[j] * VisualLayersBakerDirection(*m[j], n[i]);
            if (useTangents) tangent += weight[j] * VisualLayersBakerDirection(*m[j], glm::vec3(t[i]));
        }
        _outPositions.push_back(position);
        // Averaging directions that were turned differently shortens them, hence the normalising.
        if (useNormals) _outNormals.push_back(VisualLayersBakerNormalised(normal));
        // The fourth component is the sign of the bitangent, not part of the direction, so it is
        // carried over unblended.
        if (useTangents) _outTangents.emplace_back(VisualLayersBakerNormalised(tangent), t[i].w);
    }
}

// Each axis is compared with 1 and not with the other axes, so an even scale of 2 fails as well. A
// null start passes.
bool VisualLayersBaker::IsUniformScaleUpHierarchy(const Engine::Transform* t) {
    for (; t != nullptr; t = t->GetParent()) {
        const glm::vec3 scale = t->GetLossyScale();
        if (std::abs(scale.x - 1.0f) > 0.001f || std::abs(scale.y - 1.0f) > 0.001f ||
            std::abs(scale.z - 1.0f) > 0.001f)
            return false;
    }
    return true;
}

// Logs the problems that a bake would otherwise cover with its fallbacks, and changes nothing. It
// measures against the bones as they stand now, not against the snapshot, so a master that has
// moved since can show a mismatch.
void VisualLayersBaker::DebugVerify(std::span<const VisualLayer* const> layers) const {
    Engine::Transform* root = _masterArmatureRoot.Get();
    Engine::SkinnedMeshRenderer* renderer = _targetSMR.Get();
    if (root == nullptr || renderer == nullptr) {
        Brask::BraskLogger::LogError("Assign master root / SMR.");
        return;
    }
    if (!IsUniformScaleUpHierarchy(root)) Brask::BraskLogger::LogError("Non-uniform scale detected in armature hierarchy.");
    const BoneLookup lookup = BuildBoneLookup(root);
    const glm::mat4& rendererToWorld = renderer->GetTransform()->LocalToWorldMatrix();
    for (const VisualLayer* layer : layers) {
        if (layer == nullptr) continue;
        for (const VisualLayer::MeshEntry& entry : layer->Entries) {
            if (entry.Mesh == nullptr) continue;
            const Engine::Mesh& mesh = *entry.Mesh;
            const std::string& name = mesh.GetName();
            const std::size_t names = entry.BoneNames.size();
            const std::size_t bindPoses = mesh.BindPoses().size();
            if (names != bindPoses)
                Brask::BraskLogger::LogWarning(name + ": BoneNames(" + std::to_string(names) + ") != bindposes(" +
                                               std::to_string(bindPoses) + ").");
            // Empty names count as missing too, though a bake sends them to bone 0 and unknown
            // ones to the root.
            const auto missing = std::count_if(entry.BoneNames.begin(), entry.BoneNames.end(), [&](const std::string& b) {
                return b.empty() || lookup.find(b) == lookup.end();
            });
            if (missing > 0)
                Brask::BraskLogger::LogError(name + ": " + std::to_string(missing) + " missing bones in master.");
            const std::vector<Engine::BoneWeight>& weights = mesh.BoneWeights();
            if (weights.size() == mesh.Vertices().size()) {
                int light = 0, outOfRange = 0;
                const int limit = static_cast<int>(bindPoses);
                for (const Engine::BoneWeight& w : weights) {
                    if (w.weight0 + w.weight1 + w.weight2 + w.weight3 < 0.95f) ++light;
                    const int indices[4] = {w.boneIndex0, w.boneIndex1, w.boneIndex2, w.boneIndex3};
                    // With 30 bind poses the valid indices are 0 to 29. Slots of weight 0 are
                    // tested as well, and a vertex counts once however many of its indices are
                    // bad.
                    if (std::any_of(std::begin(indices), std::end(indices), [limit](int i) { return i < 0 || i >= limit; }))
                        ++outOfRange;
                }
                if (light > 0)
                    Brask::BraskLogger::LogWarning(name + ": " + std::to_string(light) + " verts have weight sum < 0.95");
                if (outOfRange > 0)
                    Brask::BraskLogger::LogError(name + ": " + std::to_string(outOfRange) +
                                                 " verts reference out-of-range bone indices");
            }
            if (names != bindPoses) continue;
            float maxRotation = 0.0f, maxPosition = 0.0f;
            for (std::size_t k = 0; k < bindPoses; ++k) {
                const auto found = lookup.find(entry.BoneNames[k]);
                const Engine::Transform* bone = found != lookup.end() ? found->second : root;
                const glm::mat4 m = bone->WorldToLocalMatrix() * rendererToWorld;
                // The same product as in GetOrBuildDelta: it is the identity when both rest poses
                // agree, so what remains is the mismatch.
                const glm::mat4 d = glm::inverse(m) * mesh.BindPoses()[k];
                maxPosition = std::max(maxPosition, glm::length(glm::vec3(d[3])));
                const glm::quat rotation = Engine::Math::LookRotation(glm::vec3(d[2]), glm::vec3(d[1]));
                // A quaternion and its negative are the same rotation, so the sign is dropped. The
                // value is the cosine of half the angle: 0.9659 gives 30 degrees.
                const float w = std::abs(rotation.w);
                const float degrees = w > 0.999999f ? 0.0f : 2.0f * std::acos(std::min(1.0f, w)) * 57.29578f;
                maxRotation = std::max(maxRotation, degrees);
            }
            // Reported whether or not re-posing is enabled, with tolerances of 1 degree and 0.001
            // units.
            if (maxRotation > 1.0f || maxPosition > 0.001f) {
                char text[96];
                std::snprintf(text, sizeof text, "max rot~%.1f deg, pos~%.4f m", static_cast<double>(maxRotation),
                              static_cast<double>(maxPosition));
                Brask::BraskLogger::LogError(name + ": Rest-pose mismatch vs master (" + text + ").");
            }
        }
    }
}

// A kept capacity of 0 asks the vectors to give their memory back, so a large bake doesn't hold it
// until the next one.
void VisualLayersBaker::ReleaseOutput() {
    ClearAndShrink(_outPositions, 0);
    ClearAndShrink(_outNormals, 0);
    ClearAndShrink(_outTangents, 0);
    ClearAndShrink(_outUV, 0);
    ClearAndShrink(_outColors, 0);
    ClearAndShrink(_outWeights, 0);
}

// Takes the baked mesh off before restoring the bones, since its weights index the unified list.
// The snapshot stays, which lets Bake run again without a new capture.
void VisualLayersBaker::ClearBaker() {
    Engine::SkinnedMeshRenderer* renderer = _targetSMR.Get();
    // A mesh the caller put on the renderer since is the caller's and stays.
    if (_ownsCombined && renderer != nullptr && renderer->GetSharedMesh() == _combined) renderer->SetSharedMesh(nullptr);
    _combined.reset();
    _ownsCombined = false;
    if (renderer != nullptr && _snapshotTaken) {
        renderer->SetBones(_originalBones);
        renderer->SetRootBone(_originalRootBone.Get());
    }
    ReleaseOutput();
    ClearCache();
    _remap.clear();
    _fallbackWeights.clear();
}

// Both are emptied together because eviction expects the queue to list exactly the keys in the
// map.
void VisualLayersBaker::ClearCache() {
    _reposeCache.clear();
    _reposeCacheKeys.clear();
}

}  // namespace Tundralis::Gameplay
