/*
 * Checks the countdown to the next unit of a renewable item, first on the view model and then
 * through its view. Each test sets the amount and the time already elapsed, builds the view model
 * with Make and moves time with Tick. The texts follow the ticks, so a change to the inventory is
 * checked after one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/reactive/ComponentReactiveObserver.h"
#include "hud/strips/RegenerationTimerView.h"
#include "hud/strips/RegenerationTimerViewModel.h"
#include "platform/core/GameObject.h"
#include "tests/hud/HudItemsFixture.h"

namespace HudTests {
namespace RegenerationTimerTestsLocal {

using Tundralis::ItemId;
using Tundralis::UI::RegenerationTimerView;
using Tundralis::UI::RegenerationTimerViewModel;

class Observer : public Brask::Reactive::ComponentReactiveObserver {};

class RegenerationTimerTest : public HudItemsFixture {
protected:
    // Subscribes once the model is built, so the list holds later changes only and not the initial
    // empty text. The lambda takes a raw pointer, since a shared one would keep the model alive
    // for as long as the fixture holds the subscription.
    std::shared_ptr<RegenerationTimerViewModel> Make() {
        auto model = std::make_shared<RegenerationTimerViewModel>(ItemId::Fuel, time, *inventory, *renewables);
        _texts = Engine::Subscription(model->TimeLeft()->Changed, [this, raw = model.get()] {
            texts.push_back(raw->TimeLeft()->Value());
        });
        return model;
    }

    std::vector<std::string> texts;

private:
    Engine::Subscription _texts;
};

TEST_F(RegenerationTimerTest, CountsDownInWholeSecondsAndSetsEachTextOnce) {
    SetFuel(10, RegenSeconds - 66);  // 66 s to the next unit
    auto timer = Make();
    EXPECT_TRUE(timer->IsTimerActive()->Value());
    EXPECT_EQ(timer->TimeLeft()->Value(), "");  // nothing until the first tick
    EXPECT_EQ(timer->ToAddText(), "+1");
    EXPECT_EQ(timer->Icon(), "Sprites/Fuel");

    Tick();       // 65
    Tick();       // 64
    Tick(0);      // still 64: no new text
    // 59 s pass and leave 5. Below a minute the minutes part is dropped, giving "5s".
    Tick(64 - 5); // 5
    EXPECT_EQ(texts, (std::vector<std::string>{"1m 5s", "1m 4s", "5s"}));
}

TEST_F(RegenerationTimerTest, AFullItemStopsTheTimerAndKeepsTheLastText) {
    SetFuel(29, RegenSeconds - 70);
    auto timer = Make();
    Tick();
    // 70 s were left and one tick makes it 69, written "1m 9s" without padding the seconds.
    ASSERT_EQ(timer->TimeLeft()->Value(), "1m 9s");
    inventory->Add(ItemId::Fuel, 1, "Test");  // 30 of 30
    Tick();
    EXPECT_FALSE(timer->IsTimerActive()->Value());
    EXPECT_EQ(timer->TimeLeft()->Value(), "1m 9s");

    timer->Dispose();
    // Leaves 25 of 30, which would start the timer again if the disposed model still reacted.
    inventory->Remove(ItemId::Fuel, 5, "Test");
    Tick();
    EXPECT_FALSE(timer->IsTimerActive()->Value());  // no longer listening
}

TEST_F(RegenerationTimerTest, TheViewShowsItselfOrTheFullMarkAndTheFixedTexts) {
    auto* root = Engine::GameObject::Create("Item");
    auto* observer = root->AddComponent<Observer>();
    auto* badge = Engine::GameObject::Create("Timer", &root->GetTransform());
    auto* view = badge->AddComponent<RegenerationTimerView>();
    auto* icon = Engine::GameObject::Create("Icon", &badge->GetTransform())->AddComponent<Engine::Image>();
    auto* addition = Engine::GameObject::Create("Addition", &badge->GetTransform())->AddComponent<Engine::Text>();
    auto* label = Engine::GameObject::Create("Label", &badge->GetTransform())->AddComponent<Engine::Text>();
    // A sibling of the badge, not a child: the badge turns itself off when the item is full, and
    // would hide the mark with it.
    auto* full = Engine::GameObject::Create("Full", &root->GetTransform());
    view->SetViews(icon, addition, label, full);

    SetFuel(30, 0);
    auto timer = Make();
    view->Init(timer, *observer);
    EXPECT_FALSE(badge->IsActiveSelf());
    EXPECT_TRUE(full->IsActiveSelf());
    EXPECT_EQ(addition->GetText(), "+1");
    EXPECT_EQ(icon->GetSprite(), "Sprites/Fuel");

    inventory->Remove(ItemId::Fuel, 1, "Test");
    // Set after the removal, so this is the start the tick reads: all but 42 s have elapsed.
    renewables->Data().SetStart(ItemId::Fuel, Engine::Clock::UtcNowSeconds() - (RegenSeconds - 42));
    // Refreshes without moving time on, so the label reads exactly 42 s.
    Tick(0);
    EXPECT_TRUE(badge->IsActiveSelf());
    EXPECT_FALSE(full->IsActiveSelf());
    EXPECT_EQ(label->GetText(), "42s");
}

}  // namespace RegenerationTimerTestsLocal
}  // namespace HudTests
