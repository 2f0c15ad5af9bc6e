/*
 * Checks the cloud save windows on their own, with hand-built parts and no run model. The conflict
 * window compares a cloud and a local save, marks the recommended side and reports the player's
 * pick through the payload's callbacks. The two-button windows are checked for what a tap
 * triggers, for how often it does so and for what switching their object off and on resets. Engine
 * objects are made only after a TestHost exists, and effects are read straight after each tap
 * because no frames are stepped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/cloud_ui/CloudSaveConfirmSelectionWindow.h"
#include "backend/cloud_ui/CloudSaveDataConflictSaveSection.h"
#include "backend/cloud_ui/CloudSaveDataConflictViewModel.h"
#include "backend/cloud_ui/CloudSaveDataConflictWindow.h"
#include "backend/cloud_ui/CloudSaveSignInConflictWindow.h"
#include "backend/cloudsave/CloudLoginWarningWindow.h"
#include "platform/core/GameObject.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Text.h"
#include "tests/backend/cloudsave_Fakes.h"
#include "tests/support/TestHost.h"
#include "ui_framework/widgets/UIButton.h"

namespace CloudSaveTests {
namespace WindowsTestsLocal {

using Brask::UICore::UIButton;
using namespace Tundralis::CloudSave;

void Tap(UIButton* button) {
    Engine::PointerEventData finger;
    button->OnPointerClick(finger);
}

// The button gets an object of its own without a parent, so it stays active while a window is off.
// A tap that has no effect then is down to the window not listening.
UIButton* MakeButton(const char* name) { return Engine::GameObject::Create(name)->AddComponent<UIButton>(); }

// One side of the conflict window with its labels, plate and button.
struct Side {
    CloudSaveDataConflictSaveSection* section = nullptr;
    Engine::Text* playTime = nullptr;
    Engine::Text* quest = nullptr;
    Engine::GameObject* plate = nullptr;
    UIButton* button = nullptr;

    // Creates engine objects, so a TestHost must already exist; the fixture declares its host
    // above both sides for this reason.
    explicit Side(const char* name) {
        Engine::GameObject* root = Engine::GameObject::Create(name);
        root->SetActive(false);  // wired before it wakes, as authored content is
        playTime = Engine::GameObject::Create("PlayTime")->AddComponent<Engine::Text>();
        quest = Engine::GameObject::Create("Quest")->AddComponent<Engine::Text>();
        plate = Engine::GameObject::Create("Plate");
        button = MakeButton("Select");
        section = root->AddComponent<CloudSaveDataConflictSaveSection>();
        section->SetParts(playTime, quest, plate, button);
        root->SetActive(true);
    }
};

class ConflictWindowTest : public ::testing::Test {
protected:
    ConflictWindowTest() {
        // The sides are authored in the other order on purpose: the window finds them by type.
        window->AddSection(DataSaveType::Cloud, cloud.section);
        window->AddSection(DataSaveType::Local, local.section);
    }

    // Takes the cloud save first and the local one second. An absent cloud save and an empty one
    // are different inputs: the first hides the cloud side, the second shows it as a fresh save.
    // The callbacks write to picks, so the order of taps can be read back.
    void Show(std::optional<Brask::DataByGroups> cloudSave, Brask::DataByGroups localSave) {
        auto payload = std::make_shared<CloudSaveDataConflictPayload>();
        payload->CloudData = std::move(cloudSave);
        payload->LocalData = std::move(localSave);
        payload->OnCloudClick = [this] { picks.push_back("cloud"); };
        payload->OnLocalClick = [this] { picks.push_back("local"); };
        window->Init(std::make_shared<CloudSaveDataConflictViewModel>(payload));
    }

    // The initialisers below create engine objects, and members are built in the order they are
    // declared, so the host has to stay first.
    Tests::TestHost host;
    Side local{"Local"};
    Side cloud{"Cloud"};
    CloudSaveDataConflictWindow* window =
        Engine::GameObject::Create("Conflict")->AddComponent<CloudSaveDataConflictWindow>();
    std::vector<std::string> picks;
};

TEST_F(ConflictWindowTest, EqualQuestsRecommendTheLongerPlayedSaveAndShowTheQuestInProgress) {
    // Twelve completed tasks mean that the thirteenth is in progress, hence Quest 13 on both
    // sides. With the tasks equal, play time decides: 7 * 3600 seconds against 5 * 3600 puts the
    // plate on the cloud side.
    Show(SaveWith(7 * 3600, Tasks(12)), SaveWith(5 * 3600, Tasks(12)));
    EXPECT_EQ(local.quest->GetText(), "Quest 13");
    EXPECT_EQ(cloud.quest->GetText(), "Quest 13");
    EXPECT_EQ(local.playTime->GetText(), "5h");
    EXPECT_EQ(cloud.playTime->GetText(), "7h");
    EXPECT_TRUE(cloud.plate->IsActiveSelf());
    EXPECT_FALSE(local.plate->IsActiveSelf());
}

// Times are in seconds and tasks are counts of completed ones. The two flags say which side's
// plate is expected; both are false for a tie.
struct RecommendCase {
    const char* name;
    std::int64_t localTime;
    int localTasks;
    std::int64_t cloudTime;
    int cloudTasks;
    bool localPlate;
    bool cloudPlate;
};

class Recommendation : public ConflictWindowTest, public ::testing::WithParamInterface<RecommendCase> {};

TEST_P(Recommendation, MoreCompletedTasksWinThenMorePlayTimeAndATieMarksNeither) {
    const RecommendCase& c = GetParam();
    // Show wants the cloud save first, while each case lists the local values first, so the
    // arguments cross over here.
    Show(SaveWith(c.cloudTime, Tasks(c.cloudTasks)), SaveWith(c.localTime, Tasks(c.localTasks)));
    EXPECT_EQ(local.plate->IsActiveSelf(), c.localPlate);
    EXPECT_EQ(cloud.plate->IsActiveSelf(), c.cloudPlate);
}

// In the first case 5 tasks beat 4 although the local save has only 100 seconds against 9000, so
// time is not weighed until the tasks are equal. The third has 2 tasks on each side, and 125
// seconds beat 120. The names become part of the test names, so they must be unique and hold only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Saves, Recommendation,
                         ::testing::Values(RecommendCase{"MoreTasksBeatMorePlayTime", 100, 5, 9000, 4, true, false},
                                           RecommendCase{"CloudFurtherInQuests", 9000, 4, 100, 5, false, true},
                                           RecommendCase{"LocalLongerPlayed", 125, 2, 120, 2, true, false},
                                           RecommendCase{"Tie", 125, 2, 125, 2, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConflictWindowTest, ASaveWithoutTasksOrGroupsReadsAsAFreshSave) {
    // The cloud save is present but holds no groups, so its side is shown with zero time and the
    // first quest. Both sides count no completed tasks, and the local 45 seconds against 0 earn
    // the plate.
    Show(Brask::DataByGroups(), SaveWith(45, ""));
    EXPECT_EQ(local.quest->GetText(), "Quest 1");
    EXPECT_EQ(local.playTime->GetText(), "45sec");
    EXPECT_EQ(cloud.quest->GetText(), "Quest 1");
    EXPECT_EQ(cloud.playTime->GetText(), "0sec");
    EXPECT_TRUE(local.plate->IsActiveSelf()) << "more play time, equal tasks";
}

TEST_F(ConflictWindowTest, WithoutACloudSnapshotOnlyTheLocalSideIsShown) {
    // With nullopt the cloud side is switched off entirely. The 125 seconds are shown as 2 * 60 +
    // 5, and three completed tasks give Quest 4.
    Show(std::nullopt, SaveWith(125, Tasks(3)));
    EXPECT_EQ(local.quest->GetText(), "Quest 4");
    EXPECT_EQ(local.playTime->GetText(), "2min 5sec");
    EXPECT_FALSE(cloud.section->GetGameObject()->IsActiveSelf());
    Tap(local.button);
    EXPECT_EQ(picks, std::vector<std::string>{"local"});
}

TEST_F(ConflictWindowTest, EachSidesButtonPicksItsSaveAndNothingHappensBeforeInit) {
    // No view model is bound yet, so the tap must be ignored without failing.
    Tap(cloud.button);
    EXPECT_TRUE(picks.empty());
    Show(SaveWith(1, ""), SaveWith(2, ""));
    Tap(cloud.button);
    Tap(local.button);
    EXPECT_EQ(picks, (std::vector<std::string>{"cloud", "local"}));
    // Switching the window off and on must drop the old button subscriptions before adding new
    // ones. Two picks are already listed, so one more tap gives three; a doubled subscription
    // would give four.
    window->GetGameObject()->SetActive(false);
    window->GetGameObject()->SetActive(true);
    Tap(local.button);
    EXPECT_EQ(picks.size(), 3u) << "subscribed once again after a re-enable, not twice";
}

TEST(CloudSaveDataConflictViewModel, AnUnknownSaveTypeRunsNeitherChoice) {
    auto payload = std::make_shared<CloudSaveDataConflictPayload>();
    int runs = 0;
    payload->OnCloudClick = [&runs] { ++runs; };
    payload->OnLocalClick = [&runs] { ++runs; };
    CloudSaveDataConflictViewModel viewModel(payload);
    // The cast makes a value that is neither Cloud nor Local, and it must not fall through to
    // either callback. The Cloud call after it shows that the callbacks were connected all along.
    viewModel.HandleDataSelection(static_cast<DataSaveType>(7));
    EXPECT_EQ(runs, 0);
    viewModel.HandleDataSelection(DataSaveType::Cloud);
    EXPECT_EQ(runs, 1);
}

// ---- two-button windows ----

struct TwoButtons {
    // The default initialisers create engine objects, so declare the TestHost before this struct
    // in each test.
    UIButton* confirm = MakeButton("Confirm");
    UIButton* decline = MakeButton("Decline");
    std::vector<std::string> answers;
};

TEST(CloudSaveSignInConflictWindow, TheFirstTapTurnsBothButtonsOffAndAMissingCallbackIsSkipped) {
    Tests::TestHost host;
    TwoButtons buttons;
    Engine::GameObject* object = Engine::GameObject::Create("SignInConflict");
    object->SetActive(false);
    auto* window = object->AddComponent<CloudSaveSignInConflictWindow>();
    window->SetButtons(buttons.confirm, buttons.decline);
    // The actions are set while the object is still inactive, so they are in place when the window
    // wakes. The decline action is null on purpose, to be met by the tap further down.
    window->Init([&] { buttons.answers.push_back("sign in"); }, nullptr);
    object->SetActive(true);

    Tap(buttons.confirm);
    Tap(buttons.decline);
    Tap(buttons.confirm);
    EXPECT_EQ(buttons.answers, std::vector<std::string>{"sign in"});
    EXPECT_FALSE(buttons.confirm->Interactable());
    EXPECT_FALSE(buttons.decline->Interactable());

    // The answer lock lasts only for one showing: becoming active again makes both buttons usable.
    // The decline tap then finds no action to run but still turns the buttons off.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_TRUE(buttons.decline->Interactable()) << "shown again, it asks again";
    Tap(buttons.decline);
    EXPECT_EQ(buttons.answers.size(), 1u) << "no decline action was given";
    EXPECT_FALSE(buttons.confirm->Interactable());
}

TEST(CloudSaveConfirmSelectionWindow, EachAnswerRaisesItsEventBeforeItsCallbackOnce) {
    Tests::TestHost host;
    TwoButtons buttons;
    Engine::GameObject* object = Engine::GameObject::Create("Confirm");
    object->SetActive(false);
    auto* text = Engine::GameObject::Create("Text")->AddComponent<Engine::Text>();
    auto* window = object->AddComponent<CloudSaveConfirmSelectionWindow>();
    window->SetParts(text, buttons.confirm, buttons.decline);
    // The subscriptions and the callbacks write to one list, so its order proves that the event
    // comes before the callback.
    Engine::Subscription confirmed(window->SelectionConfirmed, [&] { buttons.answers.push_back("confirmed event"); });
    Engine::Subscription declined(window->SelectionDeclined, [&] { buttons.answers.push_back("declined event"); });
    window->Init("Use the cloud save?", [&] { buttons.answers.push_back("confirmed"); },
                 [&] { buttons.answers.push_back("declined"); });
    object->SetActive(true);
    EXPECT_EQ(text->GetText(), "Use the cloud save?");

    Tap(buttons.confirm);
    Tap(buttons.confirm);
    EXPECT_EQ(buttons.answers, (std::vector<std::string>{"confirmed event", "confirmed"}));

    // SetActions replaces the two callbacks but leaves the event subscriptions as they were.
    // Switching the object off and on allows one more answer, which the decline tap uses up, so
    // the confirm tap after it adds neither its event nor "other".
    window->SetActions([&] { buttons.answers.push_back("other"); }, [&] { buttons.answers.push_back("no"); });
    object->SetActive(false);
    object->SetActive(true);
    Tap(buttons.decline);
    Tap(buttons.confirm);
    EXPECT_EQ(buttons.answers, (std::vector<std::string>{"confirmed event", "confirmed", "declined event", "no"}));
}

// Records the calls in order, so one comparison covers which button was heard and how often.
class WarningViewModel : public Tundralis::UI::ICloudLoginWarningWindowViewModel {
public:
    std::vector<std::string> clicks;
    void HandleLoginButtonClick() override { clicks.push_back("login"); }
    void HandleCloseButtonClick() override { clicks.push_back("close"); }
};

TEST(CloudLoginWarningWindow, ItsButtonsReachTheViewModelOnlyWhileEnabled) {
    Tests::TestHost host;
    UIButton* login = MakeButton("Login");
    UIButton* close = MakeButton("Close");
    Engine::GameObject* object = Engine::GameObject::Create("Warning");
    object->SetActive(false);
    auto* window = object->AddComponent<Tundralis::UI::CloudLoginWarningWindow>();
    window->SetButtons(login, close);
    auto viewModel = std::make_shared<WarningViewModel>();
    window->Init(viewModel);
    // Of the four taps, the first comes before the window is active and the last after it is
    // switched off. Both are dropped although the view model is already bound, leaving one login
    // and one close.
    Tap(login);
    object->SetActive(true);
    Tap(login);
    Tap(close);
    object->SetActive(false);
    Tap(close);
    EXPECT_EQ(viewModel->clicks, (std::vector<std::string>{"login", "close"}));
}

}  // namespace WindowsTestsLocal
}  // namespace CloudSaveTests
