/*
 * Checks how rays and sphere overlaps meet a MeshCollider that holds a flat quad. Most tests place
 * colliders through the fixture's Ground helper, cast a ray through Engine::Physics and compare
 * the RaycastHit with values worked out by hand from the quad's corners and the object's
 * transform. The winding of the triangles decides which side a ray can hit, so one quad serves for
 * front hits, back-side misses and mirrored scales. Later tests put several colliders on one ray,
 * take the mesh from a MeshFilter and run overlap queries.
 */
#include <array>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "tests/support/TestHost.h"

namespace MeshColliderTestsLocal {

// A 2 x 2 quad in the x-z plane facing up (+y), corners at -1 and +1, with
// texture coordinates 0..1 across it: triangle 0 is (-1,-1) (1,-1) (1,1),
// triangle 1 is (-1,-1) (1,1) (-1,1).
std::shared_ptr<Engine::Mesh> UpQuad() {
    auto mesh = std::make_shared<Engine::Mesh>("Quad");
    mesh->SetVertices({{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}});
    mesh->SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    // Index order sets the facing: for 0, 2, 1 the edges (2,0,2) and (2,0,0) have the cross
    // product (0,4,0), which points up. Swapping two indices of a triangle would turn it face down
    // and break the tests that cast from above.
    mesh->SetTriangles({0, 2, 1, 0, 3, 2});
    mesh->RecalculateBounds();
    return mesh;
}

class MeshColliderTest : public ::testing::Test {
protected:
    // With the default scale and rotation the quad covers -1 to 1 in x and z around the position.
    // Each call builds its own mesh, so no two colliders share one.
    Engine::MeshCollider* Ground(const std::string& name, glm::vec3 position, glm::vec3 scale = glm::vec3(1.0f),
                                 glm::vec3 euler = {}) {
        auto* object = Engine::GameObject::Create(name);
        object->GetTransform().SetPosition(position);
        object->GetTransform().SetLocalScale(scale);
        object->GetTransform().SetRotation(Engine::Math::Euler(euler));
        auto* collider = object->AddComponent<Engine::MeshCollider>();
        collider->SetSharedMesh(UpQuad());
        return collider;
    }
    // A hit without a collider gives an empty name, so a wrong result shows as a failed comparison
    // instead of a null dereference.
    static std::string NameOf(const Engine::RaycastHit& hit) {
        return hit.GetCollider() ? hit.GetCollider()->GetGameObject()->GetName() : "";
    }

    Tests::TestHost host;
};

TEST_F(MeshColliderTest, ARayDownHitsTheTriangleAndReportsWhereOnItAndItsTextureCoordinate) {
    Ground("Ground", {10, 2, 0});
    Engine::RaycastHit hit;
    // Over local (0.5, -0.5): triangle 0, texture coordinate (0.75, 0.25).
    ASSERT_TRUE(Engine::Physics::Raycast(Engine::Ray({10.5f, 7, -0.5f}, {0, -1, 0}), hit));
    EXPECT_EQ(NameOf(hit), "Ground");
    // The ray starts at y = 7 and the quad lies at y = 2, hence 5.
    EXPECT_FLOAT_EQ(hit.distance, 5.0f);
    EXPECT_NEAR(hit.point.x, 10.5f, 1e-5f);
    EXPECT_NEAR(hit.point.y, 2.0f, 1e-5f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-5f);
    EXPECT_EQ(hit.triangleIndex, 0);
    // Texture coordinates run 0..1 over local -1..1: (0.5 + 1) / 2 = 0.75 and (-0.5 + 1) / 2 =
    // 0.25.
    EXPECT_NEAR(hit.textureCoord.x, 0.75f, 1e-5f);
    EXPECT_NEAR(hit.textureCoord.y, 0.25f, 1e-5f);
    EXPECT_NEAR(hit.barycentricCoordinate.x + hit.barycentricCoordinate.y + hit.barycentricCoordinate.z, 1.0f, 1e-5f);
    // Over local (-0.5, 0.5): the second triangle.
    ASSERT_TRUE(Engine::Physics::Raycast(Engine::Ray({9.5f, 7, 0.5f}, {0, -1, 0}), hit));
    EXPECT_EQ(hit.triangleIndex, 1);
    EXPECT_NEAR(hit.textureCoord.x, 0.25f, 1e-5f);
    EXPECT_NEAR(hit.textureCoord.y, 0.75f, 1e-5f);
}

TEST_F(MeshColliderTest, AScaledAndTurnedMeshIsHitWhereItsTransformPutsIt) {
    // Four times as wide, turned 90 degrees about y: local (0.5, 0, 0.25)
    // lands at world (1, 0, -2) (x' = z * 4, z' = -x * 4).
    Ground("Ground", {0, 0, 0}, {4, 1, 4}, {0, 90, 0});
    Engine::RaycastHit hit;
    ASSERT_TRUE(Engine::Physics::Raycast(Engine::Ray({1, 3, -2}, {0, -1, 0}), hit));
    EXPECT_FLOAT_EQ(hit.distance, 3.0f);
    EXPECT_NEAR(hit.textureCoord.x, 0.75f, 1e-4f);
    // Local z = 0.25 gives (0.25 + 1) / 2 = 0.625 while local x gives 0.75; the two differ so that
    // swapped axes would be noticed.
    EXPECT_NEAR(hit.textureCoord.y, 0.625f, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-5f);
    // Scaled by 4, the quad reaches 4 from the origin along x and z, so x = 4.5 lies outside it.
    EXPECT_FALSE(Engine::Physics::Raycast(Engine::Ray({4.5f, 3, 0}, {0, -1, 0}), hit)) << "beyond the turned quad";
}

struct MissCase {
    const char* name;
    glm::vec3 origin;
    glm::vec3 direction;
    float maxDistance;
    glm::vec3 scale;
    // GoogleTest finds this by argument-dependent lookup and prints the case's name in its
    // messages instead of raw bytes.
    friend void PrintTo(const MissCase& c, std::ostream* out) { *out << c.name; }
};

// WithParamInterface adds just the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the fixture's.
class MeshColliderMissTest : public MeshColliderTest, public ::testing::WithParamInterface<MissCase> {};

TEST_P(MeshColliderMissTest, TheRayMissesTheMesh) {
    Ground("Ground", {0, 0, 0}, GetParam().scale);
    EXPECT_FALSE(Engine::Physics::Raycast(Engine::Ray(GetParam().origin, GetParam().direction),
                                          GetParam().maxDistance));
}

// Each case has one reason to miss: the ray meets the back of the face, the quad is 3 away with a
// limit of 2.5, x = 1.5 is past the edge at 1, the ray runs inside the plane and never crosses it,
// or the mirrored scale has turned the front downwards. The names become test names, so they must
// be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, MeshColliderMissTest,
    ::testing::Values(MissCase{"FromBelowTheBackSide", {0, -3, 0}, {0, 1, 0}, Engine::Physics::Infinity, {1, 1, 1}},
                      MissCase{"BeyondTheMaximumDistance", {0, 3, 0}, {0, -1, 0}, 2.5f, {1, 1, 1}},
                      MissCase{"BesideTheMesh", {1.5f, 3, 0}, {0, -1, 0}, Engine::Physics::Infinity, {1, 1, 1}},
                      MissCase{"AlongThePlane", {-3, 0, 0.2f}, {1, 0, 0}, Engine::Physics::Infinity, {1, 1, 1}},
                      MissCase{"FromAboveAMeshMirroredOnX", {0, 3, 0}, {0, -1, 0},
                               Engine::Physics::Infinity, {-1, 1, 1}}),
    [](const ::testing::TestParamInfo<MissCase>& info) { return std::string(info.param.name); });

TEST_F(MeshColliderTest, AMeshMirroredOnXIsHitFromBelowWhereItsWindingNowFaces) {
    Ground("Ground", {0, 0, 0}, {-1, 1, 1});
    Engine::RaycastHit hit;
    // Negating x reverses the winding, so the front now faces down. A ray going up from y = -3
    // meets it after 3 units, and the reported normal points back towards the ray's start.
    ASSERT_TRUE(Engine::Physics::Raycast(Engine::Ray({0.5f, -3, 0.2f}, {0, 1, 0}), hit));
    EXPECT_FLOAT_EQ(hit.distance, 3.0f);
    EXPECT_NEAR(hit.normal.y, -1.0f, 1e-5f);
}

TEST_F(MeshColliderTest, TheNearestOfStackedMeshesComesFirstAndOtherCollidersNameNoTriangle) {
    Ground("Low", {0, 0, 0});
    Ground("High", {0, 1, 0});
    auto* box = Engine::GameObject::Create("Box");
    box->GetTransform().SetPosition({0, -2, 0});
    box->AddComponent<Engine::BoxCollider>();
    // From y = 5 this ray meets High after 4 units and Low after 5, with the box below both.
    const Engine::Ray down({0.2f, 5, 0.3f}, {0, -1, 0});
    Engine::RaycastHit hit;
    ASSERT_TRUE(Engine::Physics::Raycast(down, hit));
    EXPECT_EQ(NameOf(hit), "High");
    // The array's length caps the result: three colliders lie on the ray, and the box, as the
    // farthest, is dropped.
    std::array<Engine::RaycastHit, 2> nearest;
    ASSERT_EQ(Engine::Physics::RaycastNonAlloc(down, nearest), 2);
    EXPECT_EQ(NameOf(nearest[0]), "Low");  // collider order, the nearest two kept
    EXPECT_EQ(NameOf(nearest[1]), "High");
    const std::vector<Engine::RaycastHit> all = Engine::Physics::RaycastAll(down);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(NameOf(all[2]), "Box");
    EXPECT_EQ(all[2].triangleIndex, -1);
    EXPECT_EQ(all[2].textureCoord, glm::vec2(0.0f));
    EXPECT_EQ(all[0].triangleIndex, 1);  // z above x: the second triangle
}

TEST_F(MeshColliderTest, WithoutAMeshOfItsOwnItTakesTheMeshFiltersAndWithNoneItIsNeverHit) {
    auto* filtered = Engine::GameObject::Create("Filtered");
    // The object stays inactive while its components are added, so the MeshFilter already holds
    // its quad when the collider is activated.
    filtered->SetActive(false);
    filtered->AddComponent<Engine::MeshFilter>()->SetSharedMesh(UpQuad());
    auto* collider = filtered->AddComponent<Engine::MeshCollider>();
    filtered->SetActive(true);
    EXPECT_NE(collider->GetSharedMesh(), nullptr);
    EXPECT_TRUE(Engine::Physics::Raycast(Engine::Ray({0.1f, 2, 0.1f}, {0, -1, 0}), 10.0f));

    // Takes the filtered quad out of the ray's way; otherwise it would be hit again and hide what
    // the bare collider does.
    filtered->SetActive(false);
    auto* bare = Engine::GameObject::Create("Bare")->AddComponent<Engine::MeshCollider>();
    EXPECT_EQ(bare->GetSharedMesh(), nullptr);
    EXPECT_FALSE(Engine::Physics::Raycast(Engine::Ray({0.1f, 2, 0.1f}, {0, -1, 0}), 10.0f));
    // A mesh with indices past its vertices is skipped, not read out of bounds.
    auto broken = std::make_shared<Engine::Mesh>("Broken");
    broken->SetVertices({{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}});
    broken->SetTriangles({0, 2, 7});
    broken->RecalculateBounds();
    bare->SetSharedMesh(broken);
    // The ray passes inside the outline of the three real vertices, so a miss here comes from
    // index 7 being refused, not from aiming beside the mesh.
    EXPECT_FALSE(Engine::Physics::Raycast(Engine::Ray({0.5f, 2, -0.5f}, {0, -1, 0}), 10.0f));
}

TEST_F(MeshColliderTest, OverlapsSeeTheMeshsBox) {
    Ground("Ground", {0, 0, 0}, {3, 1, 3});
    std::vector<Engine::Collider*> found;
    // At scale 3 the quad reaches x = z = 3. The first sphere is centred over it at height 0.2,
    // less than its radius of 0.3; the second leaves a gap of 0.5 in x.
    EXPECT_EQ(Engine::Physics::OverlapSphere({2.5f, 0.2f, 2.5f}, 0.3f, found), 1);
    EXPECT_EQ(Engine::Physics::OverlapSphere({3.5f, 0.2f, 0}, 0.3f, found), 0);
}

}  // namespace MeshColliderTestsLocal
