/*
 * Feeds a single touch through begin, move and end and checks what a swipe controller reports
 * through its event and its swipe count. The controller is a plain local object that has to be
 * updated by its owner, so Frame steps the host and then calls Update. The constructor's flag
 * selects one swipe on release or a swipe for each movement.
 */
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/ui_framework/widgets_Fixture.h"
#include "ui_framework/widgets/SwipeController.h"

namespace SwipeTestsLocal {

using namespace WidgetTests;
using Brask::UICore::Direction;
using Brask::UICore::SwipeController;

class Swipes : public WidgetWorld {
protected:
    // The handler writes into the fixture, which outlives the controllers that tests hold as
    // locals.
    void Attach(SwipeController& controller) {
        controller.Swiped.Subscribe([this](Direction direction, float distance) {
            swipes.emplace_back(direction, distance);
        });
    }
    // One frame, then the owner's step.
    void Frame(SwipeController& controller) {
        host.StepFrames(1);
        controller.Update();
        counts.push_back(controller.SwipesCount());
    }

    std::vector<std::pair<Direction, float>> swipes;
    std::vector<int> counts;
};

TEST_F(Swipes, AfterReleaseTheWholeMovementIsOneSwipe) {
    SwipeController controller(nullptr, true);
    Attach(controller);
    Engine::Touches::Begin(0, {100.0f, 100.0f});
    Frame(controller);
    Engine::Touches::Move(0, {160.0f, 110.0f});
    Frame(controller);
    Engine::Touches::Move(0, {220.0f, 130.0f});
    Frame(controller);
    EXPECT_TRUE(swipes.empty());
    Engine::Touches::End(0);
    Frame(controller);
    // The whole movement is (120, 30). The larger axis gives the direction, and the distance is
    // the movement along that axis, not the length of the path.
    EXPECT_EQ(swipes, (std::vector<std::pair<Direction, float>>{{Direction::Right, 120.0f}}));
    Frame(controller);
    // The count is 1 in the step of the release and back to 0 in the next.
    EXPECT_EQ(counts, (std::vector<int>{0, 0, 0, 1, 0}));
}

TEST_F(Swipes, WhileMovingEachMovementSinceTheLastReportIsASwipe) {
    SwipeController controller(nullptr, false);
    Attach(controller);
    Engine::Touches::Begin(0, {500.0f, 500.0f});
    Frame(controller);
    for (glm::vec2 to : {glm::vec2(500.0f, 440.0f), glm::vec2(530.0f, 470.0f), glm::vec2(450.0f, 480.0f)}) {
        Engine::Touches::Move(0, to);
        Frame(controller);
    }
    Engine::Touches::End(0);
    Frame(controller);
    // Down 60; a diagonal (30, 30) raises nothing and is measured again from
    // the same point: (-50, 40) is a left swipe; the lift adds no movement.
    EXPECT_EQ(swipes, (std::vector<std::pair<Direction, float>>{{Direction::Down, -60.0f}, {Direction::Left, -50.0f}}));
    // The count stays at 1 through the diagonal and the lift, though neither raises an event.
    EXPECT_EQ(counts, (std::vector<int>{0, 1, 1, 1, 1}));
}

TEST_F(Swipes, OnlyTouchesStartingInTheDetectionAreaCount) {
    SwipeController controller(nullptr, true);
    Attach(controller);
    Engine::GameObject* area = MakeInactive("Area", canvas, glm::vec2(200.0f));  // 440..640 x 860..1060
    area->SetActive(true);
    controller.SetDetectionArea(area->GetComponent<Engine::RectTransform>());
    struct Case {
        glm::vec2 start;
        bool counted;
    };
    // The area includes its lower left corner (440, 860) but not its right edge at x = 640.
    for (const Case& c : {Case{{100.0f, 100.0f}, false}, Case{{640.0f, 960.0f}, false}, Case{{440.0f, 860.0f}, true}}) {
        swipes.clear();
        counts.clear();
        Engine::Touches::Begin(0, c.start);
        Frame(controller);
        Engine::Touches::Move(0, c.start + glm::vec2(0.0f, 90.0f));
        Frame(controller);
        Engine::Touches::End(0);
        Frame(controller);
        EXPECT_EQ(swipes.size(), c.counted ? 1u : 0u);
        EXPECT_EQ(counts.back(), c.counted ? 1 : 0);
        // Lets the ended touch pass before the next case begins one with the same id.
        host.StepFrames(1);
    }
}

}  // namespace SwipeTestsLocal
