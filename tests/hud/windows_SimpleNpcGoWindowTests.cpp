/*
 * Shows the NPC prompt window over an owner in a UI facade and checks its name label, button
 * caption, picture and click handling. The tests make a view model, pass it to Show, step three
 * frames and then read parts of the shipped template by path. A click travels from the widget's
 * event through the window to the view model, which raises its own event for the subscribers. The
 * npc owner is the key under which the window is shown and found again. A window can be given
 * another view model with Init, without being shown again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "hud/RegisterHudTypes.h"
#include "hud/windows/SimpleNpcGoWindow.h"
#include "hud/windows/SimpleNpcGoWindowViewModel.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RegisterPlatformUiInputTypes.h"
#include "platform/ui/Text.h"
#include "spine/RegisterSpineTypes.h"
#include "tests/support/ShippedContent.h"
#include "tests/ui_framework/facade_Fixture.h"
#include "ui_framework/widgets/UIButton.h"

namespace HudTests {
namespace SimpleNpcGoWindowTestsLocal {

using Tundralis::UI::ISimpleButtonGoWindowViewModel;
using Tundralis::UI::SimpleNpcGoWindow;
using Tundralis::UI::SimpleNpcGoWindowViewModel;

// Runs as the argument of the FacadeWorld constructor, so the types are in the global registry
// before that base is built with the template.
std::vector<std::pair<std::string, std::string>> NpcPromptTemplates() {
    auto& types = Engine::TypeRegistry::Global();
    Engine::RegisterPlatformUiInputTypes(types);
    Tundralis::RegisterSpineTypes(types);
    Tundralis::UI::RegisterHudTypes(types);
    return {{"SimpleNpcGoWindow", Tests::ShippedText("templates/SimpleNpcGoWindow.json")}};
}

// A prompt that names no NPC.
class PlainPrompt : public ISimpleButtonGoWindowViewModel {
public:
    Engine::Event<>& ButtonClicked() override { return clicked; }
    bool IsImageVisible() const override { return false; }
    const std::string& ImageSprite() const override { return sprite; }
    const std::string& ButtonText() const override { return text; }
    // Passes the click on to whoever subscribed to the event, which lets a test count clicks
    // without a construction action.
    void HandlButtonClick() override { clicked.Raise(); }
    void Dispose() override {}
    Engine::Event<> clicked;
    std::string sprite;
    std::string text = "GO";
};

// The shipped NPC prompt over an NPC's UI owner.
class SimpleNpcGoWindowTest : public ::testing::Test, public FacadeTests::FacadeWorld {
protected:
    // The owner is made in the constructor body because the default initializer of npc runs just
    // before it and would otherwise reset the pointer.
    SimpleNpcGoWindowTest() : FacadeWorld(NpcPromptTemplates()) { npc = MakeOwner("Huntress", {0, 0, 10}); }

    // The callback holds its own shared pointer to the view model, so it does not depend on the
    // caller's copy. The result is null when no window of this type is found on the owner, which
    // the tests assert against first.
    SimpleNpcGoWindow* Show(std::shared_ptr<ISimpleButtonGoWindowViewModel> viewModel) {
        ui->ShowWorldWindow<SimpleNpcGoWindow>(npc, [viewModel](SimpleNpcGoWindow* window) { window->Init(viewModel); });
        // The lookup follows the frames, so a window that takes a few frames to open is found.
        Frames(3);
        SimpleNpcGoWindow* window = nullptr;
        return ui->TryGetWorldWindow<SimpleNpcGoWindow>(npc, window) ? window : nullptr;
    }
    // The path is relative to the window's own transform. A path that does not match yields null,
    // and the callers dereference the result directly, so the paths have to agree with the shipped
    // template.
    template <typename T>
    static T* Part(SimpleNpcGoWindow* window, const char* path) {
        const Engine::Transform* part = window->GetGameObject()->GetTransform().Find(path);
        return part != nullptr ? part->GetGameObject()->GetComponent<T>() : nullptr;
    }
    // Invokes the button's event directly, so no pointer position or hit test is involved.
    static void Click(SimpleNpcGoWindow* window) { Part<Brask::UICore::UIButton>(window, "Panel/Button")->onClick().Invoke(); }

    Brask::UICore::UIOwner* npc = nullptr;
    // Counts runs of the construction action given to the view model.
    int opened = 0;
};

struct PictureCase {
    const char* name;
    const char* image;
    bool shown;
    // GoogleTest finds this overload by argument lookup and prints the case name in place of the
    // raw bytes.
    friend void PrintTo(const PictureCase& c, std::ostream* out) { *out << c.name; }
};

class NpcPromptPictures : public SimpleNpcGoWindowTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(NpcPromptPictures, ThePromptNamesTheNpcCaptionsItsButtonAndShowsThePictureOnlyWhenOneIsSet) {
    auto viewModel = std::make_shared<SimpleNpcGoWindowViewModel>("HUNTRESS", "Scavenge", GetParam().image, [this] { ++opened; });
    SimpleNpcGoWindow* window = Show(viewModel);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->NpcNameLabel(), nullptr);
    EXPECT_TRUE(window->NpcNameLabel()->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(window->NpcNameLabel()->GetText(), "HUNTRESS");
    EXPECT_EQ(Part<Engine::Text>(window, "Panel/Button/Label")->GetText(), "Scavenge");
    EXPECT_EQ(viewModel->IsImageVisible(), GetParam().shown);
    // The picture is switched by the component's enabled flag, whereas the name label is switched
    // by the active flag of its game object.
    EXPECT_EQ(Part<Engine::Image>(window, "Panel/Image")->IsEnabled(), GetParam().shown);
    // The sprite is compared only for a shown picture, so the test sets no rule for the sprite of
    // a hidden one.
    if (GetParam().shown) {
        EXPECT_EQ(Part<Engine::Image>(window, "Panel/Image")->GetSprite(), GetParam().image);
    }
    Click(window);
    EXPECT_EQ(opened, 1) << "the button runs the construction action";
}

// The generated names become part of the test names, so they have to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Pictures, NpcPromptPictures,
                         ::testing::Values(PictureCase{"WithPicture", "Sprites/Upgrades/Huntress", true},
                                           PictureCase{"WithoutPicture", "", false}),
                         [](const ::testing::TestParamInfo<PictureCase>& info) { return std::string(info.param.name); });

TEST_F(SimpleNpcGoWindowTest, APlainPromptHidesTheNameLabelAndAnNpcPromptShowsItAgain) {
    auto plain = std::make_shared<PlainPrompt>();
    SimpleNpcGoWindow* window = Show(plain);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->NpcNameLabel()->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(Part<Engine::Text>(window, "Panel/Button/Label")->GetText(), "GO");
    int plainClicks = 0;
    // Subscribed after the window is shown, so the count covers just the click below.
    plain->clicked.Subscribe([&plainClicks] { ++plainClicks; });
    Click(window);
    EXPECT_EQ(plainClicks, 1);

    // Reuses the open window: Init alone has to bring the label back. The null action is accepted,
    // and the button is not clicked after this.
    window->Init(std::make_shared<SimpleNpcGoWindowViewModel>("RUTH", "Talk", "", nullptr));
    EXPECT_TRUE(window->NpcNameLabel()->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(window->NpcNameLabel()->GetText(), "RUTH");
    EXPECT_EQ(Part<Engine::Text>(window, "Panel/Button/Label")->GetText(), "Talk");
}

TEST_F(SimpleNpcGoWindowTest, RemovingTheConstructionActionLeavesTheButtonDoingNothingWhileOtherListenersStillRun) {
    auto viewModel = std::make_shared<SimpleNpcGoWindowViewModel>("HUNTRESS", "Scavenge", "", [this] { ++opened; });
    SimpleNpcGoWindow* window = Show(viewModel);
    ASSERT_NE(window, nullptr);
    // A subscription number of 0 would mean that the constructor subscribed no action, and the
    // removal below would prove nothing.
    ASSERT_NE(viewModel->ActionSubscription(), 0u);
    EXPECT_TRUE(viewModel->ButtonClicked().Unsubscribe(viewModel->ActionSubscription()));
    Click(window);
    EXPECT_EQ(opened, 0);

    // The listener added after the removal shows that clicks still arrive: later becomes 1 while
    // opened stays at 0.
    int later = 0;
    viewModel->ButtonClicked().Subscribe([&later] { ++later; });
    Click(window);
    EXPECT_EQ(later, 1);
    EXPECT_EQ(opened, 0);

    viewModel->SetNpcName("THE HUNTRESS");
    viewModel->SetButtonText("Hunt");
    viewModel->SetImageSprite("Sprites/Huntress");
    EXPECT_TRUE(viewModel->IsImageVisible());
    // The labels are read after a second Init, so the test does not depend on setters refreshing
    // an open window.
    window->Init(viewModel);
    EXPECT_EQ(window->NpcNameLabel()->GetText(), "THE HUNTRESS");
    EXPECT_EQ(Part<Engine::Text>(window, "Panel/Button/Label")->GetText(), "Hunt");
    EXPECT_TRUE(Part<Engine::Image>(window, "Panel/Image")->IsEnabled());
}

}  // namespace SimpleNpcGoWindowTestsLocal
}  // namespace HudTests
