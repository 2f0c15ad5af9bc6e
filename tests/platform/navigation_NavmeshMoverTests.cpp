/*
 * Walks a mover over a navigation mesh scanned from box colliders and checks where it ends up, how
 * fast it went, how often it asked for a path and how it crosses links. The base fixture lays the
 * floor and wall, scans, then adds the walker; the second fixture turns the wall off, adds a
 * raised floor and a link, and scans again. A test gives a destination and then steps the host in
 * frames of 0.05 s, since walking happens in those frames, while a teleport or a move shows at
 * once. Changes to colliders need a new scan, but a link's changes reach the graph without one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "platform/async/Routine.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/navigation/NavigationService.h"
#include "platform/navigation/NavmeshLink.h"
#include "platform/navigation/NavmeshMover.h"
#include "platform/navigation/RecastGraph.h"
#include "platform/physics/BoxCollider.h"
#include "tests/support/TestHost.h"

namespace NavmeshMoverTestsLocal {

// A 24 x 24 floor with a wall across x 0..16 at z 12, and a mover at (4, 0, 6).
class NavmeshMoverTest : public ::testing::Test {
protected:
    // The order matters: the boxes stand and a frame has run before the scan reads them, and the
    // walker comes last, onto a finished mesh. The floor box is centred at y -0.5 with height 1,
    // so its top is y 0.
    NavmeshMoverTest() {
        Box("Floor", {12, -0.5f, 12}, {24, 1, 24});
        wall = Box("Wall", {8, 1, 12}, {16, 2, 0.6f});
        auto* navigation = Engine::GameObject::Create("Navigation")->AddComponent<Engine::NavigationService>();
        Engine::RecastGraphSettings settings;
        settings.forcedBoundsCenter = {12, 0, 12};
        // Centred on y 0, a height of 8 spans y -4..4, which also takes in the upper floor at y 2
        // that the derived fixture adds.
        settings.forcedBoundsSize = {24, 8, 24};
        settings.tileSize = 12.0f;
        settings.cellSize = 0.25f;
        navigation->SetGraphSettings(settings);
        host.StepFrames(1);
        navigation->Scan();
        auto* object = Engine::GameObject::Create("Walker");
        object->GetTransform().SetPosition({4, 0, 6});
        mover = object->AddComponent<Engine::NavmeshMover>();
        mover->SetMaxSpeed(3.0f);
        mover->SetAcceleration(30.0f);
        mover->SetEndReachedDistance(0.3f);
    }
    // The position is the box's centre and the size goes to the collider, so the transform's scale
    // is left alone.
    Engine::GameObject* Box(const std::string& name, glm::vec3 position, glm::vec3 size) {
        auto* object = Engine::GameObject::Create(name);
        object->GetTransform().SetPosition(position);
        object->AddComponent<Engine::BoxCollider>()->SetSize(size);
        return object;
    }
    // Frames until the destination is reached or `limit` ran; the largest speed seen.
    float Walk(int limit, int& frames) {
        float fastest = 0.0f;
        // The answer is read before each step, so a mover that already counts as arrived runs no
        // frame and gives speed 0. A test that sends it on to a second goal therefore steps one
        // frame before calling this.
        for (frames = 0; frames < limit && !mover->ReachedDestination(); ++frames) {
            host.StepFrames(1, 0.05f);
            fastest = std::max(fastest, glm::length(mover->GetVelocity()));
        }
        return fastest;
    }

    Tests::TestHost host;
    Engine::NavmeshMover* mover = nullptr;
    Engine::GameObject* wall = nullptr;
};

TEST_F(NavmeshMoverTest, WalksRoundTheWallToItsDestinationAtItsSpeedAndStops) {
    const glm::vec3 goal{4, 0, 18};
    mover->SetDestination(goal);
    int frames = 0;
    // 400 frames of 0.05 s are 20 s, enough for 60 m at 3 m/s.
    const float fastest = Walk(400, frames);
    ASSERT_TRUE(mover->ReachedDestination()) << "after " << frames << " frames at " << mover->GetPosition().x << ", "
                                             << mover->GetPosition().z;
    EXPECT_LE(std::hypot(mover->GetPosition().x - goal.x, mover->GetPosition().z - goal.z), 0.35f);
    EXPECT_LE(fastest, 3.0f + 1e-3f);
    // Round the wall's end at x 16: well over the 12 m straight line.
    EXPECT_GT(frames * 0.05f * 3.0f, 20.0f);
    EXPECT_NEAR(mover->GetPosition().y, 0.0f, 0.3f);
    const glm::vec3 stopped = mover->GetPosition();
    // Half a second more: at full speed it would cover 1.5 m, so a drift within 0.05 m means that
    // it stands.
    host.StepFrames(10, 0.05f);
    EXPECT_LE(glm::distance(mover->GetPosition(), stopped), 0.05f);
}

TEST_F(NavmeshMoverTest, WithItsRotationSwitchedOffItWalksButKeepsFacingWhereItFaced) {
    const glm::quat facing = mover->GetTransform()->GetRotation();
    mover->SetUpdateRotation(false);
    mover->SetDestination({10, 0, 6});
    host.StepFrames(10, 0.05f);
    // At 3 m/s half a second is at most 1.5 m from x 4, so x 5 is passed only if it really walked.
    EXPECT_GT(mover->GetPosition().x, 5.0f);
    // Two unit quaternions with a dot product of 1 are the same rotation.
    EXPECT_NEAR(glm::dot(mover->GetTransform()->GetRotation(), facing), 1.0f, 1e-5f);
    // Back on, it turns towards its motion (along +x).
    mover->SetUpdateRotation(true);
    host.StepFrames(10, 0.05f);
    const glm::vec3 forward = mover->GetTransform()->GetRotation() * glm::vec3(0, 0, 1);
    // An x part over 0.9 puts the facing within about 26 degrees of +x.
    EXPECT_GT(forward.x, 0.9f);
}

TEST_F(NavmeshMoverTest, TheSameDestinationAgainAsksForNoNewPath) {
    mover->SetDestination({20, 0, 6});
    host.StepFrames(1, 0.05f);
    // Sends the same goal again on ten frames; the count must stay at the one request of the
    // first. Moving the goal by 2 m afterwards asks for the second.
    for (int i = 0; i < 10; ++i) {
        mover->SetDestination({20, 0, 6});
        host.StepFrames(1, 0.05f);
    }
    EXPECT_EQ(mover->PathRequests(), 1);
    mover->SetDestination({20, 0, 8});
    host.StepFrames(1, 0.05f);
    EXPECT_EQ(mover->PathRequests(), 2);
}

TEST_F(NavmeshMoverTest, AMoverThatMayNotMoveStaysAndATeleportPlacesItAtOnce) {
    mover->SetCanMove(false);
    mover->SetDestination({20, 0, 6});
    host.StepFrames(20, 0.05f);
    EXPECT_EQ(mover->GetPosition(), glm::vec3(4, 0, 6));
    // A teleport works although movement is off, and needs no frame to take effect. The
    // destination set earlier outlives it: the walk below reaches x 20 without being told again.
    mover->Teleport({10, 0, 4}, true);
    EXPECT_EQ(mover->GetPosition(), glm::vec3(10, 0, 4));
    mover->SetCanMove(true);
    int frames = 0;
    Walk(200, frames);
    EXPECT_TRUE(mover->ReachedDestination());
    EXPECT_NEAR(mover->GetPosition().x, 20.0f, 0.35f);
}

TEST_F(NavmeshMoverTest, AMoveIsPutBackOnTheMesh) {
    // No frame is stepped, so the call itself brings the height back: from (4, 0, 6) the 2 m along
    // x stay and the 3 m upwards are lost.
    mover->Move({2, 3, 0});
    EXPECT_NEAR(mover->GetPosition().x, 6.0f, 1e-4f);
    EXPECT_NEAR(mover->GetPosition().y, 0.0f, 0.3f);
}

// A mover that stopped at its path's end repeats its last step's answers
// while it stands; each change here must set it going (or answering) again.
TEST_F(NavmeshMoverTest, AMoverAtRestTakesUpAnyChangeToWhatItsStepReads) {
    // Lambdas without captures turn into these plain function pointers, so each case works only
    // through the mover it is handed.
    struct Case {
        const char* name;
        void (*before)(Engine::NavmeshMover&);  // then it stands a few frames
        void (*change)(Engine::NavmeshMover&);
    };
    const auto nothing = [](Engine::NavmeshMover&) {};
    const Case cases[] = {
        {"put aside with its path kept", nothing, [](Engine::NavmeshMover& m) { m.Teleport({8, 0, 6}, false); }},
        {"pushed", nothing, [](Engine::NavmeshMover& m) { m.SetVelocity({0, 0, 2}); }},
        {"its end distance shrunk while it stood short of the end",
         [](Engine::NavmeshMover& m) { m.Teleport({10.2f, 0, 6}, false); },
         [](Engine::NavmeshMover& m) { m.SetEndReachedDistance(0.05f); }},
    };
    const glm::vec3 goal{10, 0, 6};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes what the case before left behind: its position, its movement and, after the last
        // kind of change, an end distance of 0.05.
        mover->Teleport({4, 0, 6}, true);
        mover->ResetMovementState();
        mover->SetEndReachedDistance(0.3f);
        mover->SetDestination(goal);
        int frames = 0;
        Walk(200, frames);
        host.StepFrames(3, 0.05f);
        c.before(*mover);
        host.StepFrames(3, 0.05f);
        // Still the same three frames later, the mover is proven to be at rest, so movement seen
        // afterwards comes from the change.
        const glm::vec3 stopped = mover->GetPosition();
        host.StepFrames(3, 0.05f);
        ASSERT_EQ(mover->GetPosition(), stopped) << "it stands";
        ASSERT_TRUE(mover->ReachedEndOfPath());
        c.change(*mover);
        // Taken after the change, because a teleport moves the walker by itself; the comparison
        // below must show what the next step did. In the last case the walker stands at x 10.2,
        // 0.2 m past the goal: within 0.3, but not within 0.05.
        const glm::vec3 changed = mover->GetPosition();
        host.StepFrames(1, 0.05f);
        EXPECT_NE(mover->GetPosition(), changed) << "it moves again";
        host.StepFrames(40, 0.05f);
        EXPECT_LE(std::hypot(mover->GetPosition().x - goal.x, mover->GetPosition().z - goal.z), 0.35f);
    }
}

// A destination in the wall ends the path short of it; moved by less than
// the re-plan distance, it keeps the path but may no longer count as reached.
TEST_F(NavmeshMoverTest, AStandingMoverSeesItsDestinationMovedWithinTheRepathDistance) {
    // The middle of the wall's thickness, which runs z 11.7..12.3.
    const glm::vec3 goal{8, 0, 12};
    mover->SetDestination(goal);
    int frames = 0;
    Walk(200, frames);
    host.StepFrames(3, 0.05f);
    ASSERT_TRUE(mover->ReachedEndOfPath());
    const glm::vec3 at = mover->GetPosition();
    const float off = std::hypot(at.x - goal.x, at.z - goal.z);
    ASSERT_GT(off, 0.4f) << "the path ends short of the wall";
    // The end distance is set 0.045 m below the real gap, and the goal must still count as
    // reached, so the mover allows at least that much slack.
    mover->SetEndReachedDistance(off - 0.045f);
    host.StepFrames(3, 0.05f);
    ASSERT_EQ(mover->GetPosition(), at);
    ASSERT_TRUE(mover->ReachedDestination());
    // The gap was just asserted to be over 0.4 m, so there is a length to normalize by.
    const glm::vec3 away = glm::normalize(glm::vec3(goal.x - at.x, 0, goal.z - at.z));
    // Pushing the goal straight away from the mover widens the gap by the full 0.009 m. It is then
    // 0.054 m over the end distance, which is past the slack, while the request count shows that
    // the path was kept.
    mover->SetDestination(goal + away * 0.009f);
    host.StepFrames(1, 0.05f);
    EXPECT_EQ(mover->PathRequests(), 1);
    EXPECT_FALSE(mover->ReachedDestination());
}

TEST_F(NavmeshMoverTest, AStandingMoverOnACrowdedDestinationCountsItReachedAgainOnceCleared) {
    const nlohmann::json fields = {{"crowdedDestination", true}};
    Engine::FieldReader reader(&fields, nullptr, "Walker");
    mover->ReadFields(reader);
    mover->SetDestination({10, 0, 6});
    int frames = 0;
    Walk(200, frames);
    host.StepFrames(3, 0.05f);
    ASSERT_TRUE(mover->CrowdedReached());
    // The mover stands still here, so the one frame that follows has to work the flag out afresh
    // and not repeat an earlier answer.
    mover->ClearCrowdedReached();
    host.StepFrames(1, 0.05f);
    EXPECT_TRUE(mover->CrowdedReached());
}

// A lower floor (y 0, z 0..14) and an upper one (y 2, z 14..24) across the
// whole width, so only the link from (6, 0, 11) up to (6, 2, 15) joins them;
// its two ends lie in neighbouring 12 m tiles. The walker starts at (6, 0, 4).
class TwoFloorsTest : public NavmeshMoverTest {
protected:
    // The base has already scanned with the wall, so this scans again once the wall is off and the
    // new box and link are in. The upper box is centred at y 1 with height 2, which puts its top
    // at y 2. The link's end is turned by 90 degrees so that its rotation can be told from the
    // start's.
    TwoFloorsTest() {
        wall->SetActive(false);
        Box("Upper", {12, 1, 19}, {24, 2, 10});
        auto* start = Engine::GameObject::Create("LinkStart");
        start->GetTransform().SetPosition({6, 0, 11});
        auto* end = Engine::GameObject::Create("LinkEnd");
        end->GetTransform().SetPositionAndRotation({6, 2, 15}, Engine::Math::Euler({0, 90, 0}));
        link = start->AddComponent<Engine::NavmeshLink>();
        link->SetEnd(&end->GetTransform());
        service = Engine::NavigationService::Active();
        service->Scan();
        mover->Teleport({6, 0, 4}, true);
    }
    // Asks the service on each call, so a query after saved bytes are read goes to the graph the
    // service holds by then.
    Engine::RecastGraph& Graph() const { return *service->Graph(); }
    // The corner that enters a link, or -1; `links` as the path gave them.
    int LinkCorner(const glm::vec3& from, const glm::vec3& to, std::vector<glm::vec3>& corners,
                   std::vector<Engine::NavCornerLink>& links) const {
        // On failure the vectors are no use to the caller, who has to check for -1 before
        // indexing.
        if (!Graph().FindPath(from, to, corners, &links)) return -1;
        // Leaves out the last corner, since a link entered at corner i comes out at corner i + 1.
        // Adding to i instead of subtracting from the size also keeps an empty list from wrapping
        // round.
        for (size_t i = 0; i + 1 < links.size(); ++i)
            if (links[i].link != 0) return static_cast<int>(i);
        return -1;
    }
    // Leaves the height out; the tests check y by itself with a wider margin.
    float FlatGap(const glm::vec3& a, const glm::vec3& b) const { return std::hypot(a.x - b.x, a.z - b.z); }

    Engine::NavigationService* service = nullptr;
    Engine::NavmeshLink* link = nullptr;
    const glm::vec3 bottom{6, 0, 4};
    const glm::vec3 top{6, 2, 20};
};

TEST_F(TwoFloorsTest, TheLinkJoinsTheFloorsBothWaysWhileEnabledAndOneWayWhenToldSo) {
    std::vector<glm::vec3> corners;
    std::vector<Engine::NavCornerLink> links;
    EXPECT_EQ(Graph().LinkCount(), 1);
    int at = LinkCorner(bottom, top, corners, links);
    ASSERT_GE(at, 0) << "no path over the link";
    EXPECT_EQ(links.size(), corners.size());
    EXPECT_EQ(links[at].link, link->Id());
    EXPECT_FALSE(links[at].reverse);
    EXPECT_LE(FlatGap(corners[at], {6, 0, 11}), 0.6f);
    EXPECT_LE(FlatGap(corners[at + 1], {6, 2, 15}), 0.6f);
    EXPECT_NEAR(corners[at + 1].y, 2.0f, 0.3f);

    at = LinkCorner(top, bottom, corners, links);
    ASSERT_GE(at, 0) << "no path back down";
    // The way down enters at the link's end point, so the same link is reported as reversed and
    // the corner lies at z 15.
    EXPECT_TRUE(links[at].reverse);
    EXPECT_LE(FlatGap(corners[at], {6, 2, 15}), 0.6f);

    // Neither a scan nor a frame comes between this and the queries, so the graph must follow the
    // link's setting at once. The same holds for switching its object off and on below.
    link->SetBidirectional(false);
    EXPECT_FALSE(Graph().IsPathPossible(top, bottom));
    EXPECT_TRUE(Graph().IsPathPossible(bottom, top));

    link->GetGameObject()->SetActive(false);
    EXPECT_FALSE(Graph().IsPathPossible(bottom, top));
    EXPECT_EQ(Graph().LinkCount(), 0);
    // A graph scanned while the link is away has none; enabling it puts it in.
    service->Scan();
    EXPECT_FALSE(Graph().IsPathPossible(bottom, top));
    link->GetGameObject()->SetActive(true);
    EXPECT_TRUE(Graph().IsPathPossible(bottom, top));
}

// Saved graph bytes hold no links: a graph read back takes the scene's
// links as its tiles go in, and so drops one that has left the scene.
TEST_F(TwoFloorsTest, ASavedGraphReadBackTakesTheLinksOfTheSceneAsItIsThen) {
    const std::vector<std::uint8_t> bytes = service->SerializeGraphs();
    service->DeserializeGraphs(bytes);
    EXPECT_TRUE(Graph().IsPathPossible(bottom, top));
    EXPECT_EQ(Graph().LinkCount(), 1);
    // The same bytes are read a second time; only the scene differs, so the missing link must come
    // from there.
    link->GetGameObject()->SetActive(false);
    service->DeserializeGraphs(bytes);
    EXPECT_FALSE(Graph().IsPathPossible(bottom, top));
    EXPECT_EQ(Graph().LinkCount(), 0);
}

// The handler's routine holds the walker for half a second at the link's
// foot, then puts it on the far end; the walker goes on to its destination.
TEST_F(TwoFloorsTest, AWalkerHandsTheLinkToItsHandlerAndArrivesUpstairs) {
    std::vector<Engine::NavLinkCrossing> crossings;
    Engine::Transform* body = mover->GetTransform();
    // The handler is an ordinary function that starts an inner coroutine. The walker and the end
    // point go in as parameters, which the coroutine keeps by value; captures would belong to a
    // temporary lambda that is gone before the routine resumes.
    mover->SetLinkHandler([&crossings, body](const Engine::NavLinkCrossing& crossing) -> Engine::Routine {
        crossings.push_back(crossing);
        return [](Engine::Transform* walker, glm::vec3 end) -> Engine::Routine {
            co_yield Engine::WaitForSeconds(0.5f);
            walker->SetPosition(end);
        }(body, crossing.secondPosition);
    });
    mover->SetDestination(top);
    int frames = 0;
    for (; frames < 200 && !mover->IsCrossingLink(); ++frames) host.StepFrames(1, 0.05f);
    ASSERT_TRUE(mover->IsCrossingLink()) << "at " << mover->GetPosition().z;
    ASSERT_EQ(crossings.size(), 1u);
    const Engine::NavLinkCrossing& crossing = crossings.front();
    EXPECT_EQ(crossing.link, link);
    EXPECT_FALSE(crossing.reverse);
    EXPECT_LE(FlatGap(crossing.firstPosition, {6, 0, 11}), 0.6f);
    EXPECT_LE(FlatGap(crossing.secondPosition, {6, 2, 15}), 0.6f);
    EXPECT_EQ(crossing.firstRotation, link->StartPoint()->GetRotation());
    EXPECT_EQ(crossing.secondRotation, link->EndPoint()->GetRotation());
    const glm::vec3 held = mover->GetPosition();
    // Eight frames are 0.4 s, still inside the routine's half second.
    host.StepFrames(8, 0.05f);
    EXPECT_TRUE(mover->IsCrossingLink());
    EXPECT_EQ(mover->GetPosition(), held) << "the walker keeps still while the handler has it";
    Walk(200, frames);
    ASSERT_TRUE(mover->ReachedDestination()) << "at " << mover->GetPosition().x << ", " << mover->GetPosition().z;
    EXPECT_NEAR(mover->GetPosition().y, 2.0f, 0.3f);
    EXPECT_LE(FlatGap(mover->GetPosition(), top), 0.35f);
    EXPECT_EQ(crossings.size(), 1u);
    EXPECT_EQ(mover->LinkCrossings(), 1);
}

TEST_F(TwoFloorsTest, WithoutAHandlerTheWalkerCrossesTheLinkItselfBothWays) {
    int frames = 0;
    mover->SetDestination(top);
    Walk(300, frames);
    ASSERT_TRUE(mover->ReachedDestination()) << "at " << mover->GetPosition().x << ", " << mover->GetPosition().z;
    EXPECT_NEAR(mover->GetPosition().y, 2.0f, 0.3f);
    mover->SetDestination(bottom);
    // Lets the mover take in the new destination; otherwise Walk could stop at once on the arrival
    // upstairs.
    host.StepFrames(1, 0.05f);
    Walk(300, frames);
    ASSERT_TRUE(mover->ReachedDestination()) << "at " << mover->GetPosition().x << ", " << mover->GetPosition().z;
    EXPECT_NEAR(mover->GetPosition().y, 0.0f, 0.3f);
    EXPECT_EQ(mover->LinkCrossings(), 2);
}

// A handler replaced mid-crossing (its owner going away) takes its routine
// along; the walker plans again and crosses on its own.
TEST_F(TwoFloorsTest, ReplacingTheHandlerEndsItsRoutineAndTheWalkerGoesOn) {
    bool routineAlive = false;
    // Lives as a local of the routine below, so the flag tells whether that coroutine's frame
    // still exists.
    struct Alive {
        bool& flag;
        explicit Alive(bool& f) : flag(f) { flag = true; }
        ~Alive() { flag = false; }
    };
    mover->SetLinkHandler([&routineAlive](const Engine::NavLinkCrossing&) -> Engine::Routine {
        return [](bool& flag) -> Engine::Routine {
            Alive alive(flag);
            // Never finishes by itself, so the flag can fall only when the routine is destroyed.
            for (;;) co_yield nullptr;
        }(routineAlive);
    });
    mover->SetDestination(top);
    for (int i = 0; i < 200 && !mover->IsCrossingLink(); ++i) host.StepFrames(1, 0.05f);
    ASSERT_TRUE(mover->IsCrossingLink());
    host.StepFrames(5, 0.05f);
    EXPECT_TRUE(routineAlive);
    // An empty handler takes the old one's place while the walker is still crossing; the flag is
    // read one frame later.
    mover->SetLinkHandler({});
    host.StepFrames(1, 0.05f);
    EXPECT_FALSE(routineAlive);
    int frames = 0;
    Walk(300, frames);
    EXPECT_TRUE(mover->ReachedDestination());
    EXPECT_NEAR(mover->GetPosition().y, 2.0f, 0.3f);
    // The crossing that was broken off counts as well as the one the walker then made itself.
    EXPECT_EQ(mover->LinkCrossings(), 2);
}

}  // namespace NavmeshMoverTestsLocal
