/*
 * Opens the shipped skip-time window on a working window stack and checks what a player would see
 * and click. A call on the UI facade looks up the model it needs in LentModels and shows the
 * window; frames then let the stack open, refresh or close it. The fixture starts a 1200 s Water
 * cycle, lends its models, and destroys the facade before anything the windows read. Tests reach
 * labels and buttons by their path in the template, so a renamed node there breaks them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "crafting/RegisterCraftingTypes.h"
#include "crafting/idleloot/IIdleLootButtonViewModel.h"
#include "crafting/idleloot/IdleLootModel.h"
#include "crafting/idleloot/IdleLootWindow.h"
#include "crafting/idleloot/IdleLootWindowItemView.h"
#include "hud/gameplay/GameplayWindowViewModel.h"
#include "hud/RegisterHudTypes.h"
#include "hud/UIModelPersistentAdapter.h"
#include "hud/bar/ResourcesPanelItemView.h"
#include "hud/bar/ResourcesPanelView.h"
#include "hud/facade/UIFacadeModel.h"
#include "items/inventory/InventoryModel.h"
#include "platform/ui/Image.h"
#include "platform/ui/RegisterPlatformUiInputTypes.h"
#include "platform/ui/Text.h"
#include "spine/models/IModelsHolder.h"
#include "spine/time/TimeModel.h"
#include "tests/crafting/IdleLootTestSupport.h"
#include "tests/support/ShippedContent.h"
#include "tests/ui_framework/facade_Fixture.h"
#include "ui_framework/widgets/UIButton.h"
#include "upgrades/skiptime/ISkipTimeWindowViewModel.h"
#include "upgrades/skiptime/SkipTimeTypes.h"
#include "upgrades/skiptime/SkipTimeWindow.h"

namespace UpgradesTests {
namespace SkipTimeWindowsTestsLocal {

using namespace Tundralis;
using CraftingTests::IdleT0;

constexpr auto Water = IdleLootGeneratorGroupId::Water;

// Called while the FacadeWorld base is being given its arguments, so the types are registered
// before that world receives the templates. It is a free function because the fixture's own
// members don't exist at that point.
std::vector<std::pair<std::string, std::string>> SkipWindowTemplate() {
    auto& types = Engine::TypeRegistry::Global();
    Engine::RegisterPlatformUiInputTypes(types);
    UI::RegisterHudTypes(types);
    RegisterSkipTimeTypes(types);
    RegisterCraftingTypes(types);
    return {{"SkipTimeWindow", Tests::RequiredShippedText("templates/SkipTimeWindow.json")},
            {"IdleLootWindow", Tests::RequiredShippedText("templates/IdleLootWindow.json")}};
}

// The gameplay state's models as the skip windows find them, lent by the test.
class LentModels : public IModelsHolder {
public:
    template <typename T>
    void Lend(T& model) {
        // The key is the static type of the argument, so a model is found under the type it was
        // lent as and not under an interface. Lend once per type: the map keeps one entry, while
        // _order grows with each call.
        _models[typeid(T)] = &model;
        _order.push_back(&model);
    }
    void Take(std::type_index type) {
        auto found = _models.find(type);
        if (found == _models.end()) return;
        // The list entry goes first, because erasing the map entry invalidates found. The model
        // itself is left alone, as the holder doesn't own it.
        std::erase(_order, found->second);
        _models.erase(found);
    }
    IModel* GetModelByType(std::type_index type, bool) override {
        auto found = _models.find(type);
        return found != _models.end() ? found->second : nullptr;
    }
    bool HasModelOfType(std::type_index type) const override { return _models.contains(type); }
    std::vector<IModel*> EnumerateModels() const override { return _order; }
    float GetProgress() const override { return 1.0f; }

private:
    std::map<std::type_index, IModel*> _models;
    std::vector<IModel*> _order;
};

// The shipped skip-time window on a real window stack, opened through the UI
// facade over a running 1200-s Water cycle.
class SkipTimeWindowsTest : public CraftingTests::IdleLootFixture, public FacadeTests::FacadeWorld {
protected:
    SkipTimeWindowsTest() : FacadeWorld(SkipWindowTemplate()) {
        // The window's currency panel is built from these when the window is made.
        FacadeWorld::host.WriteContent("templates/ResourcesPanel.json", Tests::RequiredShippedText("templates/ResourcesPanel.json"));
        FacadeWorld::host.WriteContent("templates/ResourcesPanelItemView.json", Tests::RequiredShippedText("templates/ResourcesPanelItemView.json"));
        for (const char* name : {"IdleLootWindowItemView", "IdleLootItemView", "IdleLootGeneratorGroupInfoView"})
            FacadeWorld::host.WriteContent(std::string("templates/") + name + ".json",
                                           Tests::RequiredShippedText(std::string("templates/") + name + ".json"));
        WaterGroup(1200, 12);
        Make().StartGenerating(Water);
        adapter = std::make_unique<UI::UIModelPersistentAdapter>(*ui);
        // The holder is still empty here, so the facade can't pick up models when it is built; it
        // has to look them up when a window is asked for. It is then lent itself, so that view
        // models can reach it.
        facade = std::make_unique<UI::UIFacadeModel>(models);
        models.Lend(*adapter);
        models.Lend(*inventory);
        models.Lend(time);
        models.Lend(*facade);
        models.Lend(*model);
    }
    // The facade closes its skip windows as it goes, so it goes first, while the stack, the time
    // model and the loot model are still alive.
    ~SkipTimeWindowsTest() override { facade.reset(); }

    SkipTimeWindow* Window() const { return ui->GetWindow<SkipTimeWindow>(); }
    // The path starts below the window's root object. A window must be open, since Window() is
    // used without a null check; Label and Click likewise need the path to exist.
    Engine::GameObject* Child(const std::string& path) const {
        Engine::Transform* found = Window()->GetGameObject()->GetTransform().Find(path);
        return found != nullptr ? found->GetGameObject() : nullptr;
    }
    std::string Label(const std::string& path) const { return Child(path)->GetComponent<Engine::Text>()->GetText(); }
    void Click(const std::string& path) const { Child(path)->GetComponent<Brask::UICore::UIButton>()->onClick().Invoke(); }
    // The device clock moved, then a frame of the time model and of the stack.
    void Pass(std::int64_t seconds) {
        // The clock moves before the tick, so what the tick runs already sees the new time.
        // Pass(0) moves no time and just lets pending changes reach the stack.
        Engine::Clock::Advance(static_cast<double>(seconds));
        time.FrameTick.Raise(1);
        Frames(2);
    }

    TimeModel time;
    LentModels models;
    std::unique_ptr<UI::UIModelPersistentAdapter> adapter;
    std::unique_ptr<UI::UIFacadeModel> facade;
};

// After 300 s the bar stands at 300 / 1200 = 0.25 with 900 s left, exactly one chunk. The click
// pays 30 of the 45 gems and moves the end from IdleT0 + 1200 to IdleT0 + 300, which is now, so
// the next frames close the window.
TEST_F(SkipTimeWindowsTest, AnIdleLootSkipOpensTheWindowOnTopBoundToTheGroupsCycle) {
    inventory->Add(ItemId::Gems, 45, "Test");
    facade->ShowIdleLootSkip(Water);
    Frames(3);
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(ui->GetWindowOnTop(), Window());
    EXPECT_EQ(Label("Panel/TimeLeft"), "20m 0s");
    EXPECT_FLOAT_EQ(Child("Panel/Bar/Fill")->GetComponent<Engine::Image>()->GetFillAmount(), 0.0f);
    EXPECT_EQ(Label("Panel/Offer/Root/Gems/Label"), "SKIP <color=#42D78C><lowercase>15m</lowercase></color>");
    EXPECT_EQ(Label("Panel/Offer/Root/Gems/Price"), "30");

    Pass(300);
    EXPECT_EQ(Label("Panel/TimeLeft"), "15m 0s");
    EXPECT_FLOAT_EQ(Child("Panel/Bar/Fill")->GetComponent<Engine::Image>()->GetFillAmount(), 0.25f);

    // The chunk's price button runs the real offer: the group's done time moves.
    Click("Panel/Offer/Root/Gems");
    EXPECT_EQ(inventory->GetAmount(ItemId::Gems), 15);
    EXPECT_EQ(model->GetGeneratorGroup(Water)->DoneTime(), IdleT0 + 300);
    Pass(0);
    EXPECT_EQ(Window(), nullptr) << "a cycle skipped to its end closes the window";
}

TEST_F(SkipTimeWindowsTest, TheCurrencyPanelShowsGemsAtZeroAndLeavesCoinsOut) {
    facade->ShowIdleLootSkip(Water);
    Frames(3);
    ASSERT_NE(Window(), nullptr);
    auto* panel = Child("Panel/ResourcesPanel")->GetComponent<UI::ResourcesPanelView>();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->StaticView(ItemId::Gems), nullptr);
    EXPECT_EQ(panel->StaticView(ItemId::Gems)->AmountLabel()->GetText(), "0");
    EXPECT_EQ(panel->StaticView(ItemId::Coins), nullptr);
    // No frame runs between this change and the check, so the panel must update its label from the
    // inventory event itself.
    inventory->Add(ItemId::Gems, 7, "Test");
    EXPECT_EQ(panel->StaticView(ItemId::Gems)->AmountLabel()->GetText(), "7");
}

TEST_F(SkipTimeWindowsTest, TheCloseButtonClosesTheWindow) {
    facade->ShowIdleLootSkip(Water);
    Frames(3);
    ASSERT_NE(Window(), nullptr);
    Click("Panel/Close");
    Frames(3);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(ui->GetWindowOnTop(), nullptr);
}

TEST_F(SkipTimeWindowsTest, AGroupWithoutACycleOpensAWindowThatClosesAtOnce) {
    facade->ShowIdleLootSkip(IdleLootGeneratorGroupId::Defense);
    Frames(4);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(ui->GetWindowOnTop(), nullptr);
}

// CraftModel is absent from the start and IdleLootModel is taken away before its call. Each
// warning must name the missing model, as nothing else tells the two failed calls apart.
TEST_F(SkipTimeWindowsTest, AKindWhoseModelTheStateLacksOpensNothingAndSaysWhich) {
    Engine::LogCapture log;
    facade->ShowCraftSkip(WorkshopId::MechanicCraft_Nails);
    models.Take(typeid(IdleLootModel));
    facade->ShowIdleLootSkip(Water);
    Frames(3);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_TRUE(log.ContainsSubstring(Engine::LogLevel::Warning, "the state has no CraftModel"));
    EXPECT_TRUE(log.ContainsSubstring(Engine::LogLevel::Warning, "the state has no IdleLootModel"));
}

TEST_F(SkipTimeWindowsTest, TheStateGoingClosesItsSkipWindowsSoNoneReadsItsModels) {
    facade->ShowIdleLootSkip(Water);
    Frames(3);
    ASSERT_NE(Window(), nullptr);
    // The order is the point: the facade goes while the model still exists, then the model is
    // freed. The holder keeps the old address, so nothing may look the model up afterwards.
    facade.reset();
    model->Dispose();
    model.reset();
    // The window's timer no longer runs: a frame reads no freed model (ASan).
    time.FrameTick.Raise(2);
    Frames(3);
    EXPECT_EQ(Window(), nullptr);
}

TEST_F(SkipTimeWindowsTest, WithoutRegisteredSkipWindowsTheFacadeWarnsAndOpensNothing) {
    // This registration is static and not tied to one facade, so clearing it also affects a facade
    // built afterwards.
    UI::UIFacadeModel::RegisterSkipTimeWindows(nullptr);
    Engine::LogCapture log;
    UI::UIFacadeModel bare(models);
    bare.ShowLootDeliverySkip(SerializableGuid{});
    Frames(3);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_TRUE(log.ContainsSubstring(Engine::LogLevel::Warning, "SkipTimeWindow cannot be opened"));
    // Puts the static registration back for whatever runs later in the process. The checks above
    // are EXPECTs, which don't leave the test early, so this line is reached even when one fails.
    RegisterSkipTimeTypes(Engine::TypeRegistry::Global());
}

TEST_F(SkipTimeWindowsTest, TheHudButtonOpensTheIdleLootWindowWhoseSkipButtonOpensTheSkipWindowOnTop) {
    UI::GameplayWindowViewModel hud(models);
    std::shared_ptr<IIdleLootButtonViewModel> button = hud.IdleLootButtonViewModel();
    ASSERT_NE(button, nullptr);
    button->HandleButtonClick();
    Frames(3);
    auto* idleLoot = ui->GetWindow<IdleLootWindow>();
    ASSERT_NE(idleLoot, nullptr);
    // Water is the one group set up, so the first entry is the running cycle.
    ASSERT_EQ(idleLoot->Entries().size(), 1u);
    idleLoot->Entries()[0]->HandleSkipTimeButtonClick();
    Frames(3);
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(ui->GetWindowOnTop(), Window()) << "the skip window opens over the idle-loot window";
    EXPECT_EQ(Label("Panel/TimeLeft"), "20m 0s");
    Click("Panel/Close");
    Frames(3);
    EXPECT_EQ(ui->GetWindowOnTop(), idleLoot);
    hud.Dispose();
}

TEST_F(SkipTimeWindowsTest, APooledWindowShownAgainByAnotherFacadeStaysWhenTheFirstGoes) {
    facade->ShowIdleLootSkip(Water);
    Frames(3);
    SkipTimeWindow* first = Window();
    ASSERT_NE(first, nullptr);
    Click("Panel/Close");
    Frames(3);
    ASSERT_EQ(Window(), nullptr);
    // Both facades have now shown the same pooled window object, so the first may not close it
    // merely because it once opened it. The view model tells the two showings apart, and it must
    // be the same after the first facade is gone.
    UI::UIFacadeModel other(models);
    other.ShowIdleLootSkip(Water);
    Frames(3);
    ASSERT_EQ(Window(), first) << "the pool hands out the same window";
    ISkipTimeWindowViewModel* shown = Window()->ViewModel();
    facade.reset();
    Pass(300);
    ASSERT_NE(Window(), nullptr) << "the window the other facade showed stays open";
    EXPECT_EQ(Window()->ViewModel(), shown);
    EXPECT_EQ(Label("Panel/TimeLeft"), "15m 0s") << "and its timer still runs";
}

}  // namespace SkipTimeWindowsTestsLocal
}  // namespace UpgradesTests
