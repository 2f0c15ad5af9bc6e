/*
 * Checks that a transform's cached world values stay right when its own pose, an ancestor's pose
 * or its place in the hierarchy changes. Each case fills the caches of a small hierarchy, makes
 * one change and compares the leaf with a matrix multiplied afresh from the local poses. The
 * watcher tests then check when a change is reported: a transform that has been told of one is not
 * told again until its world values are read.
 */
#include <functional>
#include <string>

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "tests/support/TestHost.h"

namespace TransformCacheTestsLocal {

// The world matrix composed afresh from the local poses up the chain.
glm::mat4 Composed(const Engine::Transform& transform) {
    // Scale applies first, then rotation, then translation. Only local values are read, so a stale
    // world cache cannot leak into the expected result.
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), transform.GetLocalPosition()) *
                            glm::mat4_cast(transform.GetLocalRotation()) *
                            glm::scale(glm::mat4(1.0f), transform.GetLocalScale());
    const Engine::Transform* parent = transform.GetParent();
    return parent ? Composed(*parent) * local : local;
}

void ExpectMatrixNear(const glm::mat4& actual, const glm::mat4& expected) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_NEAR(actual[c][r], expected[c][r], 1e-4f) << "column " << c << " row " << r;
}

// Root -> Middle -> Leaf, each read once so that every cache is filled.
struct Chain {
    // The pointers are not owned here. The tests have a TestHost in place before they make a
    // Chain.
    Chain() {
        root = &Engine::GameObject::Create("Root")->GetTransform();
        middle = &Engine::GameObject::Create("Middle", root)->GetTransform();
        leaf = &Engine::GameObject::Create("Leaf", middle)->GetTransform();
        other = &Engine::GameObject::Create("Other")->GetTransform();
        root->SetPosition({1, 2, 3});
        middle->SetLocalPosition({0, 0, 2});
        middle->SetLocalEulerAngles({0, 45, 0});
        leaf->SetLocalPosition({1, 0, 0});
        other->SetPosition({-5, 0, 0});
        other->SetLocalScale({2, 2, 2});
        // Must come last: a cache that was never filled would be computed fresh after the change,
        // and a missed invalidation would go unnoticed.
        ReadAll();
    }
    void ReadAll() const {
        for (const Engine::Transform* t : {root, middle, leaf, other}) {
            (void)t->LocalToWorldMatrix();
            (void)t->WorldToLocalMatrix();
            (void)t->GetRotation();
            (void)t->GetLossyScale();
        }
    }
    Engine::Transform* root;
    Engine::Transform* middle;
    Engine::Transform* leaf;
    Engine::Transform* other;
};

struct ChangeCase {
    std::string name;
    std::function<void(Chain&)> change;
};

class TransformCacheTest : public ::testing::TestWithParam<ChangeCase> {
protected:
    Tests::TestHost host;
};

// After any change above it, the leaf's cached world values match the ones
// composed afresh, and so do the inverse, rotation and scale.
TEST_P(TransformCacheTest, LeafFollowsTheChange) {
    Chain chain;
    const glm::vec3 before = chain.leaf->GetPosition();
    GetParam().change(chain);
    const Engine::Transform& leaf = *chain.leaf;
    const glm::mat4 expected = Composed(leaf);
    ExpectMatrixNear(leaf.LocalToWorldMatrix(), expected);
    ExpectMatrixNear(leaf.WorldToLocalMatrix(), glm::inverse(expected));
    // Rotation times scale can rebuild the 3x3 part only while there is no shear, which holds
    // because every scale used here is uniform.
    ExpectMatrixNear(glm::mat4_cast(leaf.GetRotation()) * glm::scale(glm::mat4(1.0f), leaf.GetLossyScale()),
                     glm::mat4(glm::mat3(expected)) * glm::mat4(1.0f));
    const glm::vec3 worldPoint = leaf.TransformPoint({0, 1, 0});
    // The fourth component of 1 makes the translation count, as it must for a point.
    const glm::vec3 expectedPoint = glm::vec3(expected * glm::vec4(0, 1, 0, 1));
    EXPECT_NEAR(glm::length(worldPoint - expectedPoint), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::length(leaf.InverseTransformPoint(worldPoint) - glm::vec3(0, 1, 0)), 0.0f, 1e-4f);
    // Guards the cases themselves: with a leaf that stayed put, a stale cache would pass too. This
    // is why LeafLookAt also translates, as turning alone keeps the position.
    EXPECT_GT(glm::length(leaf.GetPosition() - before), 1e-3f) << "the change moves the leaf";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, TransformCacheTest,
    ::testing::Values(
        ChangeCase{"RootPosition", [](Chain& c) { c.root->SetPosition({4, 0, 0}); }},
        ChangeCase{"RootRotation", [](Chain& c) { c.root->SetEulerAngles({0, 90, 0}); }},
        ChangeCase{"RootScale", [](Chain& c) { c.root->SetLocalScale({3, 3, 3}); }},
        ChangeCase{"MiddleLocalRotation", [](Chain& c) { c.middle->Rotate({20, 30, 0}); }},
        ChangeCase{"MiddleTranslate", [](Chain& c) { c.middle->Translate({0, 5, 0}); }},
        ChangeCase{"LeafOwnPosition", [](Chain& c) { c.leaf->SetLocalPosition({0, 0, 7}); }},
        ChangeCase{"LeafLookAt", [](Chain& c) { c.leaf->LookAt(glm::vec3(0, 10, 0)); c.leaf->Translate({1, 0, 0}); }},
        ChangeCase{"MiddleMovedKeepingLocalPose",
                   [](Chain& c) { c.middle->SetParent(c.other, false); }},
        ChangeCase{"LeafMovedToTheScaledRoot", [](Chain& c) {
                       // Local (1, 0, 0) under a parent at (-5, 0, 0) scaled by 2 puts the leaf at
                       // (-3, 0, 0).
                       c.leaf->SetParent(c.other, false);
                   }},
        ChangeCase{"RootMovedUnderOtherThenOtherMoved", [](Chain& c) {
                       c.root->SetParent(c.other, true);
                       // Fills the caches again under the new parent, so the move that follows has
                       // to reach the leaf through root and middle.
                       c.ReadAll();
                       c.other->SetPosition({0, -9, 0});
                   }}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return info.param.name; });

class CountingWatcher : public Engine::TransformWatcher {
public:
    int notices = 0;
    void OnTransformChanged(Engine::Transform&) override { ++notices; }
};

TEST(TransformWatcherTest, ToldOfAncestorChangesOncePerRead) {
    Tests::TestHost host;
    Chain chain;
    CountingWatcher watcher;
    // Chain has already read the leaf, so the first real change is reported without another read.
    chain.leaf->AddWatcher(watcher);

    chain.leaf->SetLocalPosition(chain.leaf->GetLocalPosition());
    EXPECT_EQ(watcher.notices, 0) << "setting the same value is no change";
    chain.root->SetPosition({0, 0, 0});
    EXPECT_EQ(watcher.notices, 1);
    chain.middle->SetLocalScale({2, 2, 2});
    EXPECT_EQ(watcher.notices, 1) << "not read since the last notice";
    (void)chain.middle->GetPosition();
    chain.middle->SetLocalScale({1, 1, 1});
    EXPECT_EQ(watcher.notices, 1) << "only the parent was read";
    (void)chain.leaf->GetPosition();
    // The leaf was read just before, so this change three lines of ancestry below the root is
    // reported again, bringing the count to 2.
    chain.middle->SetLocalScale({2, 2, 2});
    EXPECT_EQ(watcher.notices, 2);
    (void)chain.leaf->GetLossyScale();
    chain.root->SetParent(chain.other, false);
    EXPECT_EQ(watcher.notices, 3) << "a new parent changes the world pose";

    // The leaf is read after the removal, so the next change would raise the count if the watcher
    // were still registered.
    chain.leaf->RemoveWatcher(watcher);
    (void)chain.leaf->LocalToWorldMatrix();
    chain.root->SetPosition({1, 1, 1});
    EXPECT_EQ(watcher.notices, 3);
}

TEST(TransformWatcherTest, SeveralWatchersAreAllTold) {
    Tests::TestHost host;
    Chain chain;
    CountingWatcher first;
    CountingWatcher second;
    chain.middle->AddWatcher(first);
    chain.middle->AddWatcher(second);
    chain.root->Translate({1, 0, 0});
    EXPECT_EQ(first.notices, 1);
    EXPECT_EQ(second.notices, 1);
    chain.middle->RemoveWatcher(first);
    (void)chain.middle->GetRotation();
    // One read of the transform is enough to make it report again, and removing the first watcher
    // must not cost the second its notice.
    chain.root->Translate({1, 0, 0});
    EXPECT_EQ(first.notices, 1);
    EXPECT_EQ(second.notices, 2);
}

}  // namespace TransformCacheTestsLocal
