/*
 * Runs VisualLayersBaker against a small hand-built skeleton and checks the single skinned mesh it
 * leaves on the renderer. Each fixture test builds triangles, wraps them in layers, bakes, and
 * then reads the renderer's mesh, bones, materials and bounds, or the captured log. The fixture
 * holds one baker and one renderer per test, so a second bake in a test starts from the state the
 * first one left, which the cache, bounds and clearing tests rely on. Bones are matched between
 * meshes and skeleton by name, and expected positions follow from comparing a mesh's bind poses
 * with the master's. The last test reads a layer from JSON and needs no baker.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <nlohmann/json.hpp>

#include "combat/enemies/VisualLayer.h"
#include "combat/enemies/VisualLayerFields.h"
#include "companion/VisualLayersBaker.h"
#include "framework/BraskLogCapture.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "tests/support/TestHost.h"

namespace VisualLayersBakerTestsLocal {

using Engine::BoneWeight;
using Engine::LogLevel;
using Engine::Mesh;
using Tundralis::Gameplay::VisualLayer;
using Tundralis::Gameplay::VisualLayersBaker;

// Compares each component within 1e-4, since re-posed values pass through matrix inverses and
// quaternions. The checks are non-fatal, so one bad vector can report up to three failures, each
// labelled with `what`.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// A triangle (three vertices) in the xy plane at `at`, every vertex fully on
// mesh bone `bone`, with normals, tangents, UVs and colours unless told not.
struct MeshChannels {
    // First corner of the triangle; the other two lie one unit along +x and one unit along +y from
    // it.
    glm::vec3 at{0.0f};
    // Index into the mesh's own bone list, not into the master skeleton or the unified list of the
    // baked result.
    int bone = 0;
    // How many identity bind poses to give the mesh; zero leaves it with none.
    int bindPoses = 0;
    bool normals = true, tangents = true, uv = true, colors = true, weights = true;
};

// Builds geometry whose authored directions differ from what recalculation would give. The winding
// 0, 1, 2 is counter-clockwise seen from +z, but the normals point to -z; u grows along +x, but
// the tangents point to +y. A test can therefore tell a kept attribute from a rebuilt one by its
// direction alone.
std::shared_ptr<Mesh> Triangle(const std::string& name, const MeshChannels& channels = {}) {
    auto mesh = std::make_shared<Mesh>(name);
    mesh->SetVertices({channels.at, channels.at + glm::vec3(1, 0, 0), channels.at + glm::vec3(0, 1, 0)});
    if (channels.normals) mesh->SetNormals(std::vector<glm::vec3>(3, glm::vec3(0, 0, -1)));
    if (channels.tangents) mesh->SetTangents(std::vector<glm::vec4>(3, glm::vec4(0, 1, 0, -1)));
    if (channels.uv) mesh->SetUVs({{0, 0}, {1, 0}, {0, 1}});
    if (channels.colors) mesh->SetColors32(std::vector<Engine::Color32>(3, Engine::Color32{10, 20, 30, 255}));
    if (channels.weights) mesh->SetBoneWeights(std::vector<BoneWeight>(3, BoneWeight{channels.bone, 0, 0, 0, 1, 0, 0, 0}));
    mesh->SetTriangles({0, 1, 2});
    // Identity poses give the right count but describe no real rest pose. Tests that check
    // re-posed positions overwrite them with SetBindPoses.
    mesh->SetBindPoses(std::vector<glm::mat4>(static_cast<std::size_t>(channels.bindPoses), glm::mat4(1.0f)));
    mesh->RecalculateBounds();
    return mesh;
}

// Makes a new Material on every call, so comparing material pointers tells layers apart even when
// they share a name.
VisualLayer Layer(const std::string& material, std::vector<VisualLayer::MeshEntry> entries) {
    VisualLayer layer;
    layer.Material = std::make_shared<Engine::Material>(nullptr, material);
    layer.Entries = std::move(entries);
    return layer;
}

// A master skeleton Armature > Hips (0,1,0) > Spine (0,2,0) > Head (0,3,0),
// with a "Prop" tagged IgnoreBone under the spine, and the body's renderer
// bound to the three bones.
class VisualLayersBakerTest : public ::testing::Test {
protected:
    // The renderer gets its bones and root bone before the baker's SetUp, because SetUp reports an
    // error for a renderer without bones and leaves the baker unable to bake. These bones and this
    // root are also what ClearBaker is expected to put back.
    void SetUp() override {
        auto* dog = Engine::GameObject::Create("Dog");
        armature = &Engine::GameObject::Create("Armature", &dog->GetTransform())->GetTransform();
        hips = Bone("Hips", armature, glm::vec3(0, 1, 0));
        spine = Bone("Spine", hips, glm::vec3(0, 2, 0));
        head = Bone("Head", spine, glm::vec3(0, 3, 0));
        Engine::Transform* prop = Bone("Prop", spine, glm::vec3(5, 5, 5));
        prop->GetGameObject()->SetTag(VisualLayersBaker::IgnoreBoneTag);
        auto* body = Engine::GameObject::Create("Body", &dog->GetTransform());
        renderer = body->AddComponent<Engine::SkinnedMeshRenderer>();
        renderer->SetBones({hips, spine, head});
        renderer->SetRootBone(hips);
        // Kept so that a refused bake can be recognised: the renderer must still hold this very
        // pointer.
        original = std::make_shared<const Mesh>("Original");
        renderer->SetSharedMesh(original);
        baker = dog->AddComponent<VisualLayersBaker>();
        baker->SetUp(armature, renderer);
    }

    // Places the bone after parenting it. The position is in world space: the spine is given (0,
    // 2, 0) under hips at (0, 1, 0), and the re-posing test expects it at height 2, not 3.
    static Engine::Transform* Bone(const std::string& name, Engine::Transform* parent, const glm::vec3& at) {
        Engine::Transform* bone = &Engine::GameObject::Create(name, parent)->GetTransform();
        bone->SetPosition(at);
        return bone;
    }

    // The master bind of a bone, as the baker takes it (the renderer sits at the origin).
    static glm::mat4 Bind(const Engine::Transform* bone) { return bone->WorldToLocalMatrix(); }

    // Takes the pointer list by value so that the array behind the span lives for the whole call.
    // The layers themselves stay with the caller and must outlive the bake.
    void Bake(std::vector<const VisualLayer*> layers) {
        baker->Bake(std::span<const VisualLayer* const>(layers.data(), layers.size()));
    }
    // Refers to the mesh the renderer holds at this moment. Call it again after another bake
    // instead of keeping the reference, and do not call it while the renderer has no mesh.
    const Mesh& Result() const { return *renderer->GetSharedMesh(); }
    // Unwraps the renderer's bone handles into raw pointers so that the whole list, order
    // included, can be compared in one expectation.
    std::vector<Engine::Transform*> Bones() const {
        std::vector<Engine::Transform*> bones;
        for (const auto& bone : renderer->GetBones()) bones.push_back(bone.Get());
        return bones;
    }

    // Declared first, so it is constructed before the log capture and destroyed after it.
    Tests::TestHost host;
    Brask::BraskLogCapture log;
    Engine::Transform* armature = nullptr;
    Engine::Transform* hips = nullptr;
    Engine::Transform* spine = nullptr;
    Engine::Transform* head = nullptr;
    Engine::SkinnedMeshRenderer* renderer = nullptr;
    std::shared_ptr<const Mesh> original;
    VisualLayersBaker* baker = nullptr;
};

// The three layers contribute six, zero and three vertices. The middle one has a material but no
// entries, which checks that an empty layer neither fails the bake nor shifts its neighbours.
TEST_F(VisualLayersBakerTest, LayersBecomeSubMeshesWithTheirMaterialsAndOffsetIndices) {
    const VisualLayer body = Layer("Fur", {{Triangle("Body")}, {Triangle("Tail", {.at = {0, 0, 1}})}});
    const VisualLayer empty = Layer("Nothing", {});
    const VisualLayer vest = Layer("Vest", {{Triangle("Vest", {.at = {0, 0, 2}})}});
    Bake({&body, &empty, &vest});

    const Mesh& mesh = Result();
    EXPECT_EQ(mesh.GetName(), "CombinedMesh");
    EXPECT_NE(renderer->GetSharedMesh(), original);
    ASSERT_EQ(mesh.VertexCount(), 9);
    ASSERT_EQ(mesh.SubMeshCount(), 3);
    // Two entries of one layer share a submesh. The body's indices stay 0 to 2, and the tail's are
    // raised by the three vertices before it to 3 to 5.
    EXPECT_EQ(mesh.Triangles(0), (std::vector<std::uint32_t>{0, 1, 2, 3, 4, 5}));
    // The empty layer keeps its slot, so submesh number and layer number stay equal and material 1
    // still belongs to layer 1.
    EXPECT_TRUE(mesh.Triangles(1).empty());
    // Six vertices precede the vest, so its 0, 1, 2 become 6, 7, 8.
    EXPECT_EQ(mesh.Triangles(2), (std::vector<std::uint32_t>{6, 7, 8}));
    ExpectNear(mesh.Vertices()[3], {0, 0, 1}, "tail's first vertex");
    ExpectNear(mesh.Vertices()[6], {0, 0, 2}, "vest's first vertex");
    ASSERT_EQ(renderer->GetSharedMaterials().size(), 3u);
    EXPECT_EQ(renderer->GetSharedMaterials()[0], body.Material);
    EXPECT_EQ(renderer->GetSharedMaterials()[1], empty.Material);
    EXPECT_EQ(renderer->GetSharedMaterials()[2], vest.Material);
    // The root bone moves from the hips to the armature root for the baked mesh; ClearBaker moves
    // it back.
    EXPECT_EQ(renderer->GetRootBone(), armature);
    EXPECT_FALSE(mesh.IsReadable());
    EXPECT_TRUE(baker->OwnsCombinedMesh());
    // Every attribute came from every mesh, so each is kept as authored.
    EXPECT_EQ(mesh.UV().size(), 9u);
    EXPECT_EQ(mesh.Colors32()[8], (Engine::Color32{10, 20, 30, 255}));
    ExpectNear(mesh.Normals()[4], {0, 0, -1}, "authored normal");
    EXPECT_EQ(mesh.Tangents()[5].w, -1.0f);
}

// Every case must fail before the renderer is touched, including those where the first layer is
// usable and only the second is bad.
TEST_F(VisualLayersBakerTest, RefusesBadInputAndLeavesTheRendererAsItWas) {
    const VisualLayer good = Layer("Fur", {{Triangle("Body")}});
    VisualLayer noMaterial = Layer("Fur", {{Triangle("Body")}});
    noMaterial.Material = nullptr;
    const VisualLayer empty = Layer("Nothing", {});
    struct Case {
        const char* name;
        std::vector<const VisualLayer*> layers;
        std::string error;
    };
    // The index in the messages counts from zero, so a fault in the second layer is reported as
    // Layer[1]. One empty layer is allowed, as the test above shows; only a list in which every
    // layer is empty is refused.
    const std::vector<Case> cases = {
        {"no layers", {}, "No layers provided."},
        {"a missing layer", {&good, nullptr}, "Layer[1] is null."},
        {"a layer without material", {&good, &noMaterial}, "Layer[1] has no Material."},
        {"only empty layers", {&empty, &empty}, "All provided layers are empty; nothing to bake."},
    };
    for (const Case& c : cases) {
        // Cleared for each case so that an error from an earlier case cannot satisfy this one's
        // check.
        log.Clear();
        Bake(c.layers);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.error)) << c.name;
        EXPECT_EQ(renderer->GetSharedMesh(), original) << c.name;
        EXPECT_EQ(Bones(), (std::vector<Engine::Transform*>{hips, spine, head})) << c.name;
    }

    // This baker never had SetUp called, so it has neither armature nor renderer, and the bake
    // must report that instead of using the good layer.
    auto* lone = Engine::GameObject::Create("Lone")->AddComponent<VisualLayersBaker>();
    log.Clear();
    const std::vector<const VisualLayer*> layers{&good};
    lone->Bake(std::span<const VisualLayer* const>(layers));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Assign masterArmatureRoot and targetSMR."));
}

// The failed SetUp is remembered: the later bake is given a valid layer and still leaves the mesh
// null and the bone list empty.
TEST_F(VisualLayersBakerTest, ARendererWithoutBonesLeavesTheBakerUnusable) {
    auto* other = Engine::GameObject::Create("Bare")->AddComponent<Engine::SkinnedMeshRenderer>();
    auto* bare = other->GetGameObject()->AddComponent<VisualLayersBaker>();
    log.Clear();
    bare->SetUp(armature, other);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Target SMR has no bones."));
    const VisualLayer good = Layer("Fur", {{Triangle("Body")}});
    const std::vector<const VisualLayer*> layers{&good};
    bare->Bake(std::span<const VisualLayer* const>(layers));
    EXPECT_EQ(other->GetSharedMesh(), nullptr);
    EXPECT_TRUE(other->GetBones().empty());
}

TEST_F(VisualLayersBakerTest, BonesAreSharedByNameInOrderOfFirstAppearance) {
    // Base names Spine, Hips; the vest names Head, Spine (shared) and a bone the master lacks.
    auto base = Triangle("Body", {.bone = 1, .bindPoses = 2});
    auto vest = Triangle("Vest", {.bone = 2, .bindPoses = 3});
    // Each vertex uses the vest's three named bones plus index 7, which lies past the end of its
    // list, with equal weights. One vertex thus covers a new, a shared, an unknown and an
    // out-of-range bone.
    std::vector<BoneWeight> mixed(3, BoneWeight{0, 1, 2, 7, 0.25f, 0.25f, 0.25f, 0.25f});
    vest->SetBoneWeights(mixed);
    const VisualLayer body = Layer("Fur", {{base, {"Spine", "Hips"}}});
    const VisualLayer accessory = Layer("Vest", {{vest, {"Head", "Spine", "Tail"}}});
    // With re-posing off, the identity bind poses of these triangles play no part in the vertex
    // positions.
    baker->SetEnableRepose(false);
    log.Clear();
    Bake({&body, &accessory});

    // Spine and Hips come from the base in its own order. The vest then adds Head, reuses Spine,
    // and its unknown Tail adds the armature root as a fourth bone.
    EXPECT_EQ(Bones(), (std::vector<Engine::Transform*>{spine, hips, head, armature}));
    const Mesh& mesh = Result();
    // Base vertices were on their bone 1 (Hips): unified 1.
    EXPECT_EQ(mesh.BoneWeights()[0].boneIndex0, 1);
    // Vest bone 0 Head -> 2, 1 Spine -> 0, 2 Tail (unknown, on the root) -> 3, 7 (out of range) -> 0.
    const BoneWeight& w = mesh.BoneWeights()[3];
    EXPECT_EQ((std::array<int, 4>{w.boneIndex0, w.boneIndex1, w.boneIndex2, w.boneIndex3}),
              (std::array<int, 4>{2, 0, 3, 0}));
    // Redirecting the out-of-range index to bone 0 changes the index only; the influence keeps its
    // quarter of the weight.
    EXPECT_EQ(w.weight3, 0.25f);
    ASSERT_EQ(mesh.BindPoses().size(), 4u);
    // The result takes its bind poses from the master skeleton, not from the source meshes, whose
    // poses here are all identity.
    EXPECT_EQ(mesh.BindPoses()[0], Bind(spine));
    EXPECT_EQ(mesh.BindPoses()[2], Bind(head));
    // The root is no bone of the renderer: it has no bind of its own.
    EXPECT_EQ(mesh.BindPoses()[3], glm::mat4(1.0f));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No bindpose for bone Armature"));
}

TEST_F(VisualLayersBakerTest, MeshesWithoutNamesOrWeightsFollowTheirFirstBone) {
    // No names: every weight points at unified bone 0, whatever the mesh said.
    auto unnamed = Triangle("Collar", {.bone = 2, .bindPoses = 3});
    // No weights: fully on its own bone 0, which its names call Head.
    auto unweighted = Triangle("Vest", {.bindPoses = 2, .weights = false});
    const VisualLayer body = Layer("Fur", {{unnamed}});
    const VisualLayer vest = Layer("Vest", {{unweighted, {"Head", "Spine"}}});
    // The collar comes first but names no bone, so the unified list starts with the vest's Head,
    // and the collar's weights end up on Head too.
    Bake({&body, &vest});

    EXPECT_EQ(Bones(), (std::vector<Engine::Transform*>{head, spine}));
    const Mesh& mesh = Result();
    ASSERT_EQ(mesh.BoneWeights().size(), 6u);
    EXPECT_EQ(mesh.BoneWeights()[0].boneIndex0, 0);
    // An unweighted vertex gets full weight on its mesh's bone 0. Head is entry 0 of the unified
    // list, so the baked index is 0 as well.
    EXPECT_EQ(mesh.BoneWeights()[4], (BoneWeight{0, 0, 0, 0, 1, 0, 0, 0}));

    // A bake where no mesh names a bone still gives the weights a bone to point at.
    const VisualLayer alone = Layer("Fur", {{Triangle("Plain")}});
    // The bone list is rebuilt for each bake: nothing of Head and Spine remains, and the armature
    // root fills the otherwise empty list.
    Bake({&alone});
    EXPECT_EQ(Bones(), (std::vector<Engine::Transform*>{armature}));
}

// Re-posing takes a vertex into the space of its authored bone and out again through the master's
// bone. The vest vertex (0, 2, 0) sits at the origin of hips authored at height 2, so it lands on
// the master's hips at (0, 1, 0). A vertex with two bones gets the weighted sum of both results.
TEST_F(VisualLayersBakerTest, ReposesMeshesAuthoredInAnotherRestPose) {
    // The vest's skeleton had the hips 1 m higher and the spine turned a quarter about y.
    const glm::mat4 authoredHips = glm::inverse(glm::translate(glm::mat4(1.0f), glm::vec3(0, 2, 0)));
    // Both authored bones stand at (0, 2, 0); only the spine has this rotation, so the hips test
    // movement alone and the spine tests turning alone.
    const glm::quat quarter = Engine::Math::Euler(glm::vec3(0, 90, 0));
    const glm::mat4 authoredSpine =
        glm::inverse(glm::translate(glm::mat4(1.0f), glm::vec3(0, 2, 0)) * glm::mat4_cast(quarter));
    auto vest = std::make_shared<Mesh>("Vest");
    vest->SetVertices({{0, 2, 0}, {0, 3, 0}, {0, 2, 1}});
    vest->SetNormals({{0, 0, 1}, {0, 0, 1}, {0, 0, 1}});
    vest->SetTangents({{0, 0, 1, -1}, {0, 0, 1, -1}, {0, 0, 1, -1}});
    // Vertex 2 is split evenly between the two bones.
    vest->SetBoneWeights({{0, 0, 0, 0, 1, 0, 0, 0}, {0, 0, 0, 0, 1, 0, 0, 0}, {0, 1, 0, 0, 0.5f, 0.5f, 0, 0}});
    vest->SetBindPoses({authoredHips, authoredSpine});
    vest->SetTriangles({0, 1, 2});
    // The body was authored on the master skeleton itself.
    auto body = Triangle("Body", {.at = {0, 1, 0}, .bindPoses = 1});
    // Equal authored and master binds cancel out, so the body must come through unchanged while
    // the vest in the same bake moves.
    body->SetBindPoses({Bind(hips)});

    const VisualLayer base = Layer("Fur", {{body, {"Hips"}}});
    const VisualLayer accessory = Layer("Vest", {{vest, {"Hips", "Spine"}}});
    Bake({&base, &accessory});
    const Mesh& mesh = Result();
    ExpectNear(mesh.Vertices()[0], {0, 1, 0}, "body on the master pose stays");
    ExpectNear(mesh.Normals()[0], {0, 0, -1}, "body normal stays");
    ExpectNear(mesh.Vertices()[3], {0, 1, 0}, "vest on the hips drops 1 m");
    ExpectNear(mesh.Vertices()[4], {0, 2, 0}, "vest on the hips drops 1 m");
    // On the spine: 1 m ahead of the turned authored bone is 1 m along the
    // turned-back axis of the unturned master spine at (0,2,0). Half of each.
    const glm::vec3 turned = glm::inverse(quarter) * glm::vec3(0, 0, 1);
    // The turned axis must lie along x, but its sign is left open, so the expectations below do
    // not depend on the direction in which a positive angle turns.
    ASSERT_NEAR(std::abs(turned.x), 1.0f, 1e-5f);
    // The vertex is authored at (0, 2, 1). The hips carry it to (0, 1, 1) and the spine to (0, 2,
    // 0) plus the turned axis, so the average has y 1.5, z 0.5 and x half a unit to one side.
    ExpectNear(mesh.Vertices()[5], 0.5f * glm::vec3(0, 1, 1) + 0.5f * (glm::vec3(0, 2, 0) + turned), "split vertex");
    // Half of each of two perpendicular unit vectors has a length of about 0.71, so the blended
    // direction has to be normalised again.
    const glm::vec3 halfway = glm::normalize(0.5f * glm::vec3(0, 0, 1) + 0.5f * turned);
    ExpectNear(mesh.Normals()[5], halfway, "split normal, normalised");
    ExpectNear(glm::vec3(mesh.Tangents()[5]), halfway, "split tangent");
    // The handedness in w is carried over and takes no part in the blend.
    EXPECT_EQ(mesh.Tangents()[5].w, -1.0f);

    // Re-posing is switched off after a bake that used it, so the second result also shows that
    // the source mesh kept its authored vertices.
    baker->SetEnableRepose(false);
    Bake({&base, &accessory});
    ExpectNear(Result().Vertices()[5], {0, 2, 1}, "without re-posing the vest stays as authored");
}

// The body has every attribute and the vest lacks one per case. Missing UVs or colours on one mesh
// drop them from the whole result, while missing normals or tangents cause all of them to be
// recalculated, the body's included.
TEST_F(VisualLayersBakerTest, OneMeshWithoutAnAttributeDecidesForTheWholeResult) {
    struct Case {
        const char* name;
        MeshChannels vest;
    };
    const std::vector<Case> cases = {
        {"no normals", {.normals = false}},
        {"no tangents", {.tangents = false}},
        {"no UVs", {.uv = false}},
        {"no colours", {.colors = false}},
    };
    for (const Case& c : cases) {
        const VisualLayer base = Layer("Fur", {{Triangle("Body")}});
        const VisualLayer vest = Layer("Vest", {{Triangle("Vest", c.vest)}});
        Bake({&base, &vest});
        const Mesh& mesh = Result();
        // The size is either six, one per vertex of both triangles, or zero; a list filled for
        // only some vertices is not accepted.
        EXPECT_EQ(mesh.UV().size(), c.vest.uv ? 6u : 0u) << c.name;
        EXPECT_EQ(mesh.Colors32().size(), c.vest.colors ? 6u : 0u) << c.name;
        ASSERT_EQ(mesh.Normals().size(), 6u) << c.name;
        // Also holds when only the UVs are missing: the authored tangents are present on both
        // meshes and are kept.
        ASSERT_EQ(mesh.Tangents().size(), 6u) << c.name;
        // Recalculated normals face +z (counter-clockwise in xy), unlike the authored -z.
        ExpectNear(mesh.Normals()[0], c.vest.normals ? glm::vec3(0, 0, -1) : glm::vec3(0, 0, 1), c.name);
        // Recalculated tangents follow u (+x), unlike the authored +y.
        EXPECT_NEAR(mesh.Tangents()[0].x, c.vest.tangents ? 0.0f : 1.0f, 1e-5f) << c.name;
    }
}

TEST_F(VisualLayersBakerTest, ReposeDeltasAreCachedPerMeshAndPoseVersion) {
    // Authored on hips at height 2, against the master's 1, so the delta moves the mesh down by
    // one and its first vertex lands at height 1.
    auto vest = Triangle("Vest", {.at = {0, 2, 0}, .bindPoses = 1});
    vest->SetBindPoses({glm::inverse(glm::translate(glm::mat4(1.0f), glm::vec3(0, 2, 0)))});
    const VisualLayer base = Layer("Vest", {{vest, {"Hips"}}});
    Bake({&base});
    ExpectNear(Result().Vertices()[0], {0, 1, 0}, "first bake");
    EXPECT_TRUE(baker->HasCachedDelta(*vest));

    // A second bake reads the cached delta, not the mesh's bind poses again.
    vest->SetBindPoses({glm::mat4(1.0f)});
    // An identity bind would give a delta of +1 in y, taking the vertex from 2 to 3. Staying at 1
    // proves that the cached delta was used, and also that changing a mesh's bind poses does not
    // by itself refresh the cache.
    Bake({&base});
    ExpectNear(Result().Vertices()[0], {0, 1, 0}, "cached");
    // The version is part of the lookup, so the mesh counts as not cached under the new one. The
    // old entry is kept, which is why the count becomes 2 after the next bake.
    baker->SetPoseVersion(3);
    EXPECT_FALSE(baker->HasCachedDelta(*vest));
    Bake({&base});
    ExpectNear(Result().Vertices()[0], {0, 3, 0}, "another pose version builds anew");
    EXPECT_EQ(baker->CachedDeltaCount(), 2);
    baker->ClearCache();
    EXPECT_EQ(baker->CachedDeltaCount(), 0);

    // Nine distinct meshes: the first one cached goes.
    std::vector<std::shared_ptr<Mesh>> meshes;
    for (int i = 0; i < 9; ++i) {
        // The vector keeps every mesh alive, so the cache can still be asked about the first one
        // after the ninth was baked.
        meshes.push_back(Triangle("Mesh" + std::to_string(i), {.bindPoses = 1}));
        const VisualLayer layer = Layer("Fur", {{meshes.back(), {"Hips"}}});
        Bake({&layer});
    }
    // With the default limit of eight, the ninth mesh pushes out mesh 0 and leaves meshes 1 to 8.
    EXPECT_EQ(baker->CachedDeltaCount(), 8);
    EXPECT_FALSE(baker->HasCachedDelta(*meshes[0]));
    EXPECT_TRUE(baker->HasCachedDelta(*meshes[1]));
    EXPECT_TRUE(baker->HasCachedDelta(*meshes[8]));

    // A cache too small to hold anything still bakes with the delta it just built.
    baker->SetMaxReposeCacheEntries(0);
    const VisualLayer last = Layer("Fur", {{vest, {"Hips"}}});
    Bake({&last});
    EXPECT_EQ(Result().VertexCount(), 3);
    // The count is 1, not 0: the eight older entries are gone, but the delta built for this bake
    // stays despite the limit of zero.
    EXPECT_EQ(baker->CachedDeltaCount(), 1);
}

TEST_F(VisualLayersBakerTest, BoundsEncloseEveryEntryUnlessAllAreEmpty) {
    // The override is given as centre and full size, so it spans -1 to 1 on each axis and replaces
    // the triangle's own bounds.
    VisualLayer::MeshEntry wide{Triangle("Body"), {}, true, Engine::Bounds(glm::vec3(0, 0, 0), glm::vec3(2, 2, 2))};
    // Without an override the mesh's own bounds count: from (0, 0, 5) to (1, 1, 5). Joined with
    // the box above, only the maximum z grows, from 1 to 5.
    VisualLayer::MeshEntry tail{Triangle("Tail", {.at = {0, 0, 5}})};
    const VisualLayer base = Layer("Fur", {wide, tail});
    Bake({&base});
    EXPECT_EQ(renderer->GetLocalBounds().GetMin(), glm::vec3(-1, -1, -1));
    EXPECT_EQ(renderer->GetLocalBounds().GetMax(), glm::vec3(1, 1, 5));

    const Engine::Bounds before = renderer->GetLocalBounds();
    // The triangle itself has an extent, but its override of size zero takes precedence, so both
    // entries count as empty.
    VisualLayer::MeshEntry flat{Triangle("Flat"), {}, true, Engine::Bounds(glm::vec3(3, 3, 3), glm::vec3(0.0f))};
    const VisualLayer zero = Layer("Fur", {flat, flat});
    Bake({&zero});
    // With nothing to enclose, the renderer keeps the bounds of the previous bake and does not
    // shrink to the point (3, 3, 3).
    EXPECT_EQ(renderer->GetLocalBounds(), before);
}

TEST_F(VisualLayersBakerTest, ClearingRestoresTheRendererButKeepsAMeshTheCallerSetSince) {
    const VisualLayer base = Layer("Fur", {{Triangle("Body", {.bindPoses = 1}), {"Head"}}});
    Bake({&base});
    EXPECT_EQ(Bones(), (std::vector<Engine::Transform*>{head}));
    // Clearing sets the mesh to null instead of bringing back the one from before the bake; bones
    // and root bone do return to their values from SetUp. It empties the delta cache too.
    baker->ClearBaker();
    EXPECT_EQ(renderer->GetSharedMesh(), nullptr);
    EXPECT_EQ(Bones(), (std::vector<Engine::Transform*>{hips, spine, head}));
    EXPECT_EQ(renderer->GetRootBone(), hips);
    EXPECT_FALSE(baker->OwnsCombinedMesh());
    EXPECT_EQ(baker->CachedDeltaCount(), 0);

    Bake({&base});
    auto own = std::make_shared<const Mesh>("Plain");
    // The renderer no longer shows the baked mesh when ClearBaker runs, so the caller's mesh must
    // be left in place.
    renderer->SetSharedMesh(own);
    baker->ClearBaker();
    EXPECT_EQ(renderer->GetSharedMesh(), own);
}

// The second entry starts at vertex 70000, so its last index is 70002. Cut to sixteen bits it
// would read 4466 and point into the first mesh.
TEST_F(VisualLayersBakerTest, IndicesPastSixteenBitsSurvive) {
    auto big = std::make_shared<Mesh>("Big");
    big->SetVertices(std::vector<glm::vec3>(70000, glm::vec3(0.0f)));
    big->SetTriangles({0, 1, 2});
    const VisualLayer base = Layer("Fur", {{big}, {Triangle("Tail")}});
    Bake({&base});
    EXPECT_EQ(Result().Triangles(0).back(), 70002u);
}

TEST_F(VisualLayersBakerTest, VerifyReportsBrokenMeshesWithoutChangingTheBake) {
    auto broken = Triangle("Collar", {.at = {0, 2, 0}, .bindPoses = 2});
    // Vertex 0 has a weight sum of 0.5, vertex 1 points at bone 5 of a mesh with two, and vertex 2
    // is sound, so each of the two vertex checks must count exactly one.
    broken->SetBoneWeights({{0, 0, 0, 0, 0.5f, 0, 0, 0}, {5, 0, 0, 0, 1, 0, 0, 0}, {0, 0, 0, 0, 1, 0, 0, 0}});
    // Bone 0 at the master's hips but turned a quarter; bone 1 named after nothing in the master.
    broken->SetBindPoses({Bind(hips) * glm::mat4_cast(Engine::Math::Euler(glm::vec3(0, 90, 0))), Bind(hips)});
    auto shifted = Triangle("Vest", {.bindPoses = 1});
    // Moved half a unit from the master's spine, yet no rest-pose error is expected: the mesh has
    // two names for one bind pose, so they cannot be paired.
    shifted->SetBindPoses({glm::translate(Bind(spine), glm::vec3(0, 0, 0.5f))});
    const VisualLayer base = Layer("Fur", {{broken, {"Hips", "Ghost"}}, {shifted, {"Spine", "Extra"}}});
    baker->SetVerifyOnBake(true);
    log.Clear();
    Bake({&base});

    EXPECT_FALSE(log.Contains(LogLevel::Error, "Non-uniform scale detected in armature hierarchy."));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Collar: 1 missing bones in master."));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Collar: 1 verts have weight sum < 0.95"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Collar: 1 verts reference out-of-range bone indices"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Vest: BoneNames(2) != bindposes(1)."));
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "Collar: Rest-pose mismatch vs master (max rot~90.0 deg"))
        << "bone 0 is turned";
    EXPECT_FALSE(log.ContainsSubstring(LogLevel::Error, "Vest: Rest-pose")) << "names and binds differ in count";
    // All these reports are advisory; both triangles still reach the result.
    EXPECT_EQ(Result().VertexCount(), 6);

    // The scale is set on the armature's parent, not on a bone, so the check has to notice scaling
    // that comes from above the armature.
    armature->GetParent()->SetLocalScale(glm::vec3(1, 2, 1));
    log.Clear();
    Bake({&base});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Non-uniform scale detected in armature hierarchy."));

    // The same defective layer is baked again, so the silence comes from the switch and not from
    // better input.
    baker->SetVerifyOnBake(false);
    log.Clear();
    Bake({&base});
    EXPECT_FALSE(log.ContainsSubstring(LogLevel::Error, "missing bones"));
}

// The JSON has no Material key and its second entry has only an empty mesh name, so the test also
// fixes the defaults: null pointers, no names and no override.
TEST(VisualLayerFieldsTest, AnAuthoredEntryReadsItsMeshBoneNamesAndBounds) {
    const nlohmann::json authored = nlohmann::json::parse(R"({"Entries": [
        {"Mesh": "Vest_Husky", "BoneNames": ["Hips", "", "Spine"], "HasOverrideBounds": true,
         "OverrideBounds": {"center": [0, 0.5, 0], "extents": [1, 2, 3]}},
        {"Mesh": ""}]})");
    // The reader is given a pointer to the parsed JSON, which therefore has to stay alive while it
    // reads.
    const Engine::FieldReader reader(&authored, nullptr, "Skins/Vest");
    const VisualLayer layer = Tundralis::Gameplay::VisualLayerFields::Read(reader);
    EXPECT_EQ(layer.Material, nullptr);
    ASSERT_EQ(layer.Entries.size(), 2u);
    const VisualLayer::MeshEntry& vest = layer.Entries[0];
    ASSERT_NE(vest.Mesh, nullptr);
    EXPECT_EQ(vest.Mesh->GetName(), "Vest_Husky");
    // The empty name is kept in the middle of the list. Names are matched to bone indices by
    // position, so dropping it would move Spine from index 2 to 1.
    EXPECT_EQ(vest.BoneNames, (std::vector<std::string>{"Hips", "", "Spine"}));
    EXPECT_TRUE(vest.HasOverrideBounds);
    EXPECT_EQ(vest.OverrideBounds.center, glm::vec3(0, 0.5f, 0));
    // Read straight into the extents, which are half sizes, unlike the full size taken by the
    // Bounds constructor in the bounds test.
    EXPECT_EQ(vest.OverrideBounds.extents, glm::vec3(1, 2, 3));
    // An entry without a mesh name has no mesh: the bake skips it.
    EXPECT_EQ(layer.Entries[1].Mesh, nullptr);
    EXPECT_TRUE(layer.Entries[1].BoneNames.empty());
    EXPECT_FALSE(layer.Entries[1].HasOverrideBounds);
}

}  // namespace VisualLayersBakerTestsLocal
