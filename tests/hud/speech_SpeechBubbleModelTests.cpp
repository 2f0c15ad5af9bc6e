/*
 * Tests when speech bubbles open, what replaces or closes them, and how the view shows their
 * settings. The avatar's own remarks depend on temperature and idle time, while other bubbles
 * follow the interaction events; both reach the model, which takes views from the world-space
 * pool. The fixture builds pools, avatar and models in the order they depend on each other, and
 * each test then calls Make for the bubble model. Open and close requests travel through static
 * events, so the fixture clears them after each test. Timing is counted in frames of an eighth of
 * a second, and the log shows which texts appeared.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/BraskLogCapture.h"
#include "framework/RegisterFrameworkTypes.h"
#include "framework/pools/EffectObjectPool.h"
#include "framework/pools/TypesPool.h"
#include "hud/RegisterHudTypes.h"
#include "hud/speech/ICompanionNoGoZone.h"
#include "hud/speech/SpeechBubbleBase.h"
#include "hud/speech/SpeechBubbleInteractable.h"
#include "hud/speech/SpeechBubbleModel.h"
#include "hud/speech/SpeechBubblePlayer.h"
#include "hud/speech/SpeechBubbleSettings.h"
#include "hud/speech/SpeechBubbleView.h"
#include "hud/worldspace/WorldSpaceUIModel.h"
#include "hud/worldspace/WorldSpaceUIOwner.h"
#include "platform/core/ContentError.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RegisterPlatformUiTypes.h"
#include "platform/ui/Text.h"
#include "player/character/CharacterInteractionModel.h"
#include "player/character/CharacterMovementModel.h"
#include "player/character/CharacterSettings.h"
#include "player/character/InputModel.h"
#include "spine/models/IModelsHolder.h"
#include "tests/player/player_fixture.h"
#include "tests/support/ShippedContent.h"
#include "world/temperature/TemperatureModel.h"
#include "world/temperature/TemperatureSettings.h"

namespace HudTests {
namespace SpeechBubbleModelTestsLocal {

using Tundralis::UI::SpeechBubbleBase;
using Tundralis::UI::SpeechBubbleInteractable;
using Tundralis::UI::SpeechBubbleInteractableTemporary;
using Tundralis::UI::SpeechBubbleModel;
using Tundralis::UI::SpeechBubblePlayer;
using Tundralis::UI::SpeechBubbleSettings;
using Tundralis::UI::SpeechBubbleView;
using Tundralis::UI::WorldSpaceUIModel;

// An exact binary fraction: 80 frames are 10 s, 24 frames 3 s.
constexpr float kFrame = 0.125f;

// A holder in which each lookup fails, so the bubble model is tested without any other gameplay
// model to be found.
class NoModels : public Tundralis::IModelsHolder {
public:
    Tundralis::IModel* GetModelByType(std::type_index, bool) override { return nullptr; }
    bool HasModelOfType(std::type_index) const override { return false; }
    std::vector<Tundralis::IModel*> EnumerateModels() const override { return {}; }
    float GetProgress() const override { return 1.0f; }
};

// Both an interactable and a no-go zone, so it can be raised through the ordinary interaction
// event and still be recognised as a zone.
class NoGoZone : public Engine::Component, public Tundralis::Gameplay::IInteractable,
                 public Tundralis::Gameplay::ICompanionNoGoZone {
public:
    bool IsInteractable() const override { return true; }
};

// Fills a component from a JSON string in the way content is read. Malformed JSON throws from
// parse, while content that the target refuses throws from ReadFields. The document is a local
// that the reader points to, so nothing may keep the reader.
template <typename T>
void Read(T& target, const std::string& fields) {
    const nlohmann::json document = nlohmann::json::parse(fields);
    Engine::FieldReader reader(&document, nullptr, "Test");
    target.ReadFields(reader);
}

// The avatar with its six remarks (start -5, max -20), the effect pool's
// bubble canvas, the world-space pool with the bubble view, and the models
// a gameplay state makes before the bubble model.
class SpeechBubbleTest : public ::testing::Test, public PlayerTests::PlayerFixture {
protected:
    // The character comes from the PlayerFixture base, and the settings and input are declared
    // before movement, so all three exist when movement is initialised.
    SpeechBubbleTest() : movement(characterSettings, input, *character, {}) {
        auto& types = Engine::TypeRegistry::Global();
        // The global registry keeps its types from test to test, so each group is registered only
        // once.
        if (!types.Contains("Engine.RectTransform")) Engine::RegisterPlatformUiTypes(types);
        if (!types.Contains("Brask.TypesPool")) Brask::RegisterFrameworkTypes(types);
        if (!types.Contains("Tundralis.UI.SpeechBubbleView")) Tundralis::UI::RegisterHudTypes(types);
        host.WriteContent("templates/BubbleCanvas.json", R"({"name": "BubbleCanvas",
            "components": [{"$type": "Tundralis.UI.WorldSpaceCanvas"}]})");
        // The root carries the background image, which is why _background is a dot. The Icon child
        // starts inactive, and the sprites Balloon and Snowflake let a test see whether the view
        // kept the template's picture or replaced it.
        host.WriteContent("templates/Bubble.json", R"({"name": "Bubble", "components": [
            {"$type": "Tundralis.UI.SpeechBubbleView", "fields": {"_label": "Label", "_icon": "Icon",
             "_background": ".", "_arrow": "Arrow", "_decoration": "Decoration",
             "_backgroundColorableElements": ["Frame"]}},
            {"$type": "Engine.RectTransform"}, {"$type": "Engine.Image", "fields": {"sprite": "Balloon"}}],
            "children": [
              {"name": "Label", "components": [{"$type": "Engine.Text"}]},
              {"name": "Icon", "active": false, "components": [{"$type": "Engine.Image", "fields": {"sprite": "Snowflake"}}]},
              {"name": "Arrow", "components": [{"$type": "Engine.Image"}]},
              {"name": "Decoration", "components": [{"$type": "Engine.Image"}]},
              {"name": "Frame", "components": [{"$type": "Engine.Image"}]}]})");
        Engine::Runtime& runtime = host.GetRuntime();
        // Has to exist before a bubble component is added: without this pool a bubble disables
        // itself and gets no owner for its view.
        effectPool = Engine::GameObject::Create("EffectObjectPool")->AddComponent<Brask::EffectObjectPool>();
        effectPool->SetWorldSpaceCanvasBottomAnchor(&runtime.LoadTemplate("BubbleCanvas"));
        typesPool = Engine::GameObject::Create("WorldSpaceUIPool")->AddComponent<Brask::TypesPool>();
        typesPool->SetPrototypes({&runtime.LoadTemplate("Bubble")});
        worldUi = std::make_unique<WorldSpaceUIModel>(typesPool, nullptr);
        // Stocks the pool now, so views exist before the first bubble asks for one.
        worldUi->LoadSync();

        avatar->SetActive(true);
        character->Init(100.0f);
        player = avatar->AddComponent<SpeechBubblePlayer>();
        // Six different texts, so the text of a bubble alone tells which remark was chosen.
        Read(*player, R"({"_position": [0, 2.5, 0],
            "_settingsFreezing": {"Text": "freezing"}, "_settingsWarming": {"Text": "warming"},
            "_settingsCold": {"Text": "cold"}, "_settingsWarm": {"Text": "warm"},
            "_settingsCompanionWillWaitHere": {"Text": "stay"}, "_settingsNoLootCachesLeft": {"Text": "empty"}})");

        // The default temperature and the cold range are set before the temperature model is built
        // from these settings.
        temperatureSettings.SetDefaultTemperature(std::make_shared<Tundralis::Gameplay::TemperatureInfo>());
        temperatureSettings.ColdVisualConfig = {-5.0f, -20.0f};
        temperature = std::make_unique<Tundralis::Gameplay::TemperatureModel>(
            temperatureSettings, Tundralis::Scene::DevTesting, *character, movement,
            Tundralis::Gameplay::TemperatureModel::Collaborators{});
        interaction = std::make_unique<Tundralis::Gameplay::CharacterInteractionModel>(*character);
    }

    // The model goes first, as it still uses the world UI. The static events are cleared last,
    // because listeners left on them would be called in the next test.
    ~SpeechBubbleTest() override {
        if (model) model->Dispose();
        worldUi->Dispose();
        SpeechBubbleBase::ClearBubbleEvents();
    }

    // Not part of the constructor because some tests need to act first, for example by subscribing
    // to the shared events or removing the effect pool.
    SpeechBubbleModel& Make() {
        model = std::make_unique<SpeechBubbleModel>(*interaction, *temperature, *worldUi, holder);
        return *model;
    }

    // Frames as a gameplay state runs them: the scene's updates, then the model passes.
    void Frames(int count) {
        // The bubble model has no call of its own here, so a test that needs time to pass must go
        // through both of these steps.
        for (int i = 0; i < count; ++i) {
            host.StepFrames(1, kFrame);
            worldUi->Update();
        }
    }

    // The fields are read after the component is added, so a bubble sets itself up before it knows
    // its text or target.
    SpeechBubbleInteractable* MakeBubble(const std::string& name, bool temporary, const std::string& fields) {
        auto* object = Engine::GameObject::Create(name);
        SpeechBubbleInteractable* bubble = temporary ? object->AddComponent<SpeechBubbleInteractableTemporary>()
                                                     : object->AddComponent<SpeechBubbleInteractable>();
        Read(*bubble, fields);
        return bubble;
    }

    // The texts the model logged as shown, in order.
    std::vector<std::string> Shown() {
        // Keeps the lines that begin with the prefix and cuts it off. The log is never cleared
        // here, so the list covers the whole test and grows with each opening, including a
        // repeated one.
        std::vector<std::string> texts;
        for (const std::string& line : host.GetLog().Messages(Engine::LogLevel::Info))
            if (line.rfind(SpeechBubbleModel::ShownLogPrefix, 0) == 0)
                texts.push_back(line.substr(std::string(SpeechBubbleModel::ShownLogPrefix).size()));
        return texts;
    }

    // Requires Make to have been called. The marker separates a bubble without a view from one
    // whose label is empty.
    std::string ViewText(const SpeechBubbleBase& bubble) const {
        SpeechBubbleView* view = model->ViewOf(bubble);
        return view != nullptr ? view->Label()->GetText() : std::string("<none>");
    }

    // The order of the members matters: the settings and input come before the models built from
    // them, and destruction runs the other way, so the bubble model goes before interaction,
    // temperature and world UI.
    Tundralis::Gameplay::CharacterSettings characterSettings;
    Tundralis::Gameplay::InputModel input;
    Tundralis::Gameplay::CharacterMovementModel movement;
    Tundralis::Gameplay::TemperatureSettings temperatureSettings;
    NoModels holder;
    Brask::EffectObjectPool* effectPool = nullptr;
    Brask::TypesPool* typesPool = nullptr;
    std::unique_ptr<WorldSpaceUIModel> worldUi;
    SpeechBubblePlayer* player = nullptr;
    std::unique_ptr<Tundralis::Gameplay::TemperatureModel> temperature;
    std::unique_ptr<Tundralis::Gameplay::CharacterInteractionModel> interaction;
    std::unique_ptr<SpeechBubbleModel> model;
};

struct RemarkCase {
    const char* name;
    float temperature;
    const char* remark;  // null: none
};

class RemarkTest : public SpeechBubbleTest, public ::testing::WithParamInterface<RemarkCase> {};

// The last shown temperature starts at 0.
TEST_P(RemarkTest, AfterTenIdleSecondsTheTemperatureChoosesTheRemark) {
    const RemarkCase& c = GetParam();
    Make();
    temperature->UpdateTemperature(c.temperature);
    // 79 x 0.125 = 9.875 s, one frame short of ten seconds; the next frame completes it.
    Frames(79);
    EXPECT_TRUE(Shown().empty());
    Frames(1);
    if (c.remark == nullptr) {
        EXPECT_TRUE(Shown().empty());
        EXPECT_FALSE(player->AnyOpen());
        return;
    }
    EXPECT_EQ(Shown(), std::vector<std::string>{c.remark});
    EXPECT_EQ(ViewText(*player), c.remark);
    EXPECT_TRUE(player->AnyOpen());
}

// The cold range runs from -5 to -20. -10 lies inside it and gives freezing, -25 lies beyond it
// and gives cold, and -5 is only at its edge and gives nothing. 0 equals the last shown
// temperature and counts as warming, not cooling.
INSTANTIATE_TEST_SUITE_P(Cases, RemarkTest,
                         ::testing::Values(RemarkCase{"CoolingToMinus10IsFreezing", -10.0f, "freezing"},
                                           RemarkCase{"CoolingToMinus25IsCold", -25.0f, "cold"},
                                           RemarkCase{"CoolingToMinus5SaysNothing", -5.0f, nullptr},
                                           RemarkCase{"StayingAt0IsWarming", 0.0f, "warming"},
                                           RemarkCase{"WarmingToPlus5IsWarm", 5.0f, "warm"}),
                         [](const ::testing::TestParamInfo<RemarkCase>& info) { return std::string(info.param.name); });

TEST_F(SpeechBubbleTest, ARemarkStaysThreeSecondsIsNotRepeatedAndAColderOneFollows) {
    Make();
    temperature->UpdateTemperature(-10.0f);
    Frames(80);
    ASSERT_EQ(Shown(), std::vector<std::string>{"freezing"});
    // 2.875 s after opening, so the bubble must still be there; the next frame makes it 3 s.
    Frames(23);
    EXPECT_TRUE(model->AlreadyOpen(*player));
    Frames(1);  // 3 s open
    EXPECT_FALSE(model->AlreadyOpen(*player));
    EXPECT_FALSE(player->AnyOpen());

    // Colder than when it last spoke, but the freezing remark again: not repeated.
    temperature->UpdateTemperature(-12.0f);
    // 15 s, more than the ten idle seconds, so only the rule against repeating a remark keeps it
    // quiet.
    Frames(120);
    EXPECT_EQ(Shown(), std::vector<std::string>{"freezing"});
    // The idle timer stops at its cap instead of growing, and a full timer means the next suitable
    // temperature is answered at once.
    EXPECT_FLOAT_EQ(player->LastShowTimer(), SpeechBubblePlayer::IdleCap);

    // Long idle: one qualifying frame is enough.
    temperature->UpdateTemperature(-25.0f);
    Frames(1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"freezing", "cold"}));
}

TEST_F(SpeechBubbleTest, TheIdleCountStartsAgainOnlyOnceABubbleHasClosed) {
    Make();
    temperature->UpdateTemperature(-10.0f);
    // 80 frames until the remark opens and 24 until it closes. If idle time were counted from the
    // opening, the cold remark would come after 80 - 24 = 56 more frames; the checks below show
    // that it takes the full 80.
    Frames(80 + 24);
    temperature->UpdateTemperature(-25.0f);
    Frames(79);
    EXPECT_EQ(Shown().size(), 1u);
    Frames(1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"freezing", "cold"}));
}

TEST_F(SpeechBubbleTest, WhileDisabledNothingOpensAndReEnablingReopensNothing) {
    Make();
    temperature->UpdateTemperature(-10.0f);
    Frames(80);
    ASSERT_TRUE(model->AlreadyOpen(*player));
    SpeechBubbleInteractable* sign = MakeBubble("Sign", false, R"({"_settings": {"Text": "a sign"}})");

    // Disabling closes the bubble that is open and refuses new ones, both those the avatar asks
    // for and those raised by an interaction.
    model->SetEnabled(false);
    EXPECT_FALSE(model->AlreadyOpen(*player));
    EXPECT_FALSE(player->TryOpen(player->SettingsCold()));
    interaction->InteractionStarted.Raise(*sign);
    EXPECT_FALSE(model->AlreadyOpen(*sign));

    // The refused requests were not stored: neither the avatar's nor the sign's bubble appears
    // until something asks again.
    model->SetEnabled(true);
    EXPECT_FALSE(model->AlreadyOpen(*player));
    EXPECT_FALSE(model->AlreadyOpen(*sign));
    // A direct request is answered right away, without the ten idle seconds that the temperature
    // remarks need.
    EXPECT_TRUE(player->TryOpen(player->SettingsCold()));
    EXPECT_EQ(ViewText(*player), "cold");
}

TEST_F(SpeechBubbleTest, AnInteractableBubbleOpensOverItsObjectWhileTheAvatarStaysAndIsReplacedOnReentry) {
    Make();
    SpeechBubbleInteractable* sign = MakeBubble("Sign", false, R"({"_settings": {"Text": "a sign"}})");
    ASSERT_NE(sign->WorldUiOwner(), nullptr);
    // The canvas hangs under the sign, so the bubble moves with it, and it is active only while it
    // holds a view.
    Engine::GameObject* canvas = sign->WorldUiOwner()->Canvas();
    EXPECT_EQ(canvas->GetTransform().GetParent(), sign->GetTransform());
    EXPECT_FALSE(canvas->IsActiveSelf());

    interaction->InteractionStarted.Raise(*sign);
    SpeechBubbleView* first = model->ViewOf(*sign);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ViewText(*sign), "a sign");
    EXPECT_TRUE(canvas->IsActiveSelf());
    // The sign's target is itself by default, so its bubble is not counted among those over the
    // avatar.
    EXPECT_EQ(model->PlayerBubbleCount(), 0u);

    // A second start without an end between: the old view is given up and a different one takes
    // its place, so the owner never holds two.
    interaction->InteractionStarted.Raise(*sign);
    EXPECT_NE(model->ViewOf(*sign), first);
    EXPECT_FALSE(first->IsAlive());
    EXPECT_EQ(sign->WorldUiOwner()->ViewCount(), 1u);

    interaction->InteractionEnded.Raise(*sign);
    EXPECT_FALSE(model->AlreadyOpen(*sign));
    EXPECT_FALSE(canvas->IsActiveSelf());
    // Logged twice, since a replacement counts as a new opening.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"a sign", "a sign"}));
}

TEST_F(SpeechBubbleTest, ATemporaryBubbleClosesAfterItsDurationOrWhenTheAvatarLeaves) {
    Make();
    SpeechBubbleInteractable* tracks = MakeBubble("Tracks", true, R"({"_settings": {"Text": "tracks"}})");
    // Five seconds with nothing open. The three seconds must be counted from the moment of
    // entering, or the bubble below would close too early.
    Frames(40);  // its timer ran out before anyone came
    interaction->InteractionStarted.Raise(*tracks);
    Frames(23);
    EXPECT_TRUE(model->AlreadyOpen(*tracks));
    Frames(1);
    EXPECT_FALSE(model->AlreadyOpen(*tracks));

    // Leaving after the bubble has timed out does no harm, and the next entry opens it again.
    interaction->InteractionEnded.Raise(*tracks);
    interaction->InteractionStarted.Raise(*tracks);
    // One second of three, so what closes the bubble here is the avatar leaving and not the timer.
    Frames(8);
    interaction->InteractionEnded.Raise(*tracks);
    EXPECT_FALSE(model->AlreadyOpen(*tracks));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"tracks", "tracks"}));
}

TEST_F(SpeechBubbleTest, APlayerTargetedBubbleReplacesTheRemarkAndTheRemarkTimerClosesNothing) {
    Make();
    temperature->UpdateTemperature(-10.0f);
    Frames(80);
    ASSERT_TRUE(model->AlreadyOpen(*player));
    // PLAYER places the sign's bubble over the avatar, where it competes with the avatar's own
    // remark.
    SpeechBubbleInteractable* call =
        MakeBubble("Call", false, R"({"Target": "PLAYER", "_settings": {"Text": "over here"}})");
    interaction->InteractionStarted.Raise(*call);
    EXPECT_FALSE(model->AlreadyOpen(*player));
    ASSERT_TRUE(model->AlreadyOpen(*call));
    // The view belongs to the avatar's owner although the bubble that asked for it is the other
    // object.
    EXPECT_EQ(model->ViewOf(*call)->Owner(), player->WorldUiOwner());
    EXPECT_EQ(model->PlayerBubbleCount(), 1u);
    // 3.75 s. When the remark's time runs out it must not close the bubble that now stands in its
    // place.
    Frames(30);  // the remark's 3 s are over
    EXPECT_FALSE(player->AnyOpen());
    EXPECT_EQ(ViewText(*call), "over here");
}

TEST_F(SpeechBubbleTest, TheDogNoGoZoneMakesTheAvatarSayTheDogWaits) {
    Make();
    auto* zone = Engine::GameObject::Create("NoGo")->AddComponent<NoGoZone>();
    // The zone has no bubble of its own; the model answers with the avatar's waiting remark, even
    // though the holder has no models to offer.
    interaction->InteractionStarted.Raise(*zone);
    EXPECT_EQ(ViewText(*player), "stay");
    // Replaces the waiting remark at once, without waiting for it to close, and leaves a single
    // bubble over the avatar.
    player->ShowNoLootCachesLeftHint();
    EXPECT_EQ(ViewText(*player), "empty");
    EXPECT_EQ(model->PlayerBubbleCount(), 1u);
}

TEST_F(SpeechBubbleTest, OnlyTheLiveModelAnswersTheSharedEvents) {
    int stale = 0;
    // Stands for a listener left from an earlier model. It is added before Make, and the count of
    // 0 below shows that building a model drops what was subscribed before.
    SpeechBubbleBase::RequestOpen.Subscribe([&stale](SpeechBubbleBase&, const SpeechBubbleSettings&) { ++stale; });
    Make();
    SpeechBubbleInteractable* sign = MakeBubble("Sign", false, R"({"_settings": {"Text": "a sign"}})");
    // Goes through the bubble's own request event instead of the interaction model, which is the
    // path this test is about.
    sign->PlayerEnter();
    EXPECT_EQ(stale, 0);
    EXPECT_TRUE(model->AlreadyOpen(*sign));
    sign->PlayerExit();

    // The fixture's destructor calls Dispose again on the same model, so a second call has to be
    // harmless.
    model->Dispose();
    EXPECT_FALSE(SpeechBubbleBase::RequestOpen.HasListeners());
    EXPECT_FALSE(SpeechBubbleBase::RequestClose.HasListeners());
    // With no listener left the request reaches nobody, and raising it must still work.
    sign->PlayerEnter();
    EXPECT_FALSE(model->AlreadyOpen(*sign));
}

TEST_F(SpeechBubbleTest, WithoutTheEffectPoolABubbleDisablesItself) {
    Engine::Destroy(effectPool->GetGameObject());
    // Lets the destruction take effect before a bubble looks for the pool.
    host.StepFrames(1, kFrame);
    // Started just before the sign is made, so the messages checked below come from the sign.
    Brask::BraskLogCapture braskLog;
    SpeechBubbleInteractable* sign = MakeBubble("Sign", false, R"({"_settings": {"Text": "a sign"}})");
    EXPECT_FALSE(sign->IsEnabled());
    EXPECT_EQ(sign->WorldUiOwner(), nullptr);
    EXPECT_TRUE(braskLog.ContainsSubstring(Engine::LogLevel::Error, "no EffectObjectPool"));
    EXPECT_TRUE(braskLog.Contains(Engine::LogLevel::Warning, SpeechBubbleBase::DisableMessage));
    // The model comes after the bubble here; it has to cope with one that has no owner and neither
    // open nor log anything for it.
    Make();
    interaction->InteractionStarted.Raise(*sign);
    EXPECT_FALSE(model->AlreadyOpen(*sign));
    EXPECT_TRUE(Shown().empty());
}

TEST_F(SpeechBubbleTest, TheViewTakesTheSettingsLookAndKeepsTheTemplatesWhereASpriteIsEmpty) {
    Make();
    // Overrides with empty sprites. The icon and background keep the template's sprites, but the
    // icon stays hidden. An empty Decoration hides its object, while a named Arrow is set and
    // shown.
    SpeechBubbleInteractable* sign = MakeBubble("Sign", false, R"({"_settings": {"Text": "look",
        "LocalOffset": [10, 30], "OverrideIcon": true, "Icon": "",
        "OverrideBackgroundColor": true, "BackgroundColor": "#336699",
        "OverrideBackground": true, "Background": "", "Arrow": "Pointy", "Decoration": ""}})");
    interaction->InteractionStarted.Raise(*sign);
    SpeechBubbleView* view = model->ViewOf(*sign);
    ASSERT_NE(view, nullptr);
    Engine::Transform& root = view->GetGameObject()->GetTransform();
    auto image = [&root](const char* path) { return root.Find(path)->GetGameObject()->GetComponent<Engine::Image>(); };
    EXPECT_EQ(view->RectTransform()->GetAnchoredPosition(), glm::vec2(10.0f, 30.0f));
    EXPECT_EQ(image("Icon")->GetSprite(), "Snowflake");
    EXPECT_FALSE(image("Icon")->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(view->GetComponent<Engine::Image>()->GetSprite(), "Balloon");
    // With the background overridden as well, the colourable frame turns fully transparent instead
    // of taking the colour; the second bubble below shows the tint without that override.
    EXPECT_FLOAT_EQ(image("Frame")->GetColor().a, 0.0f);
    EXPECT_EQ(image("Arrow")->GetSprite(), "Pointy");
    EXPECT_TRUE(image("Arrow")->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(image("Decoration")->GetGameObject()->IsActiveSelf());

    // Here the icon has a sprite, so it is set and shown. The colour #336699 has red 0x33 = 51, 51
    // / 255 = 0.2, and blue 0x99 = 153, 153 / 255 = 0.6. It reaches both the frame and the root
    // image.
    SpeechBubbleInteractable* flag = MakeBubble("Flag", false, R"({"_settings": {"Text": "icon",
        "OverrideIcon": true, "Icon": "Paw", "OverrideBackgroundColor": true, "BackgroundColor": "#336699"}})");
    interaction->InteractionStarted.Raise(*flag);
    SpeechBubbleView* second = model->ViewOf(*flag);
    Engine::Transform& other = second->GetGameObject()->GetTransform();
    EXPECT_EQ(other.Find("Icon")->GetGameObject()->GetComponent<Engine::Image>()->GetSprite(), "Paw");
    EXPECT_TRUE(other.Find("Icon")->GetGameObject()->IsActiveSelf());
    EXPECT_NEAR(other.Find("Frame")->GetGameObject()->GetComponent<Engine::Image>()->GetColor().b, 0.6f, 1e-3f);
    EXPECT_NEAR(second->GetComponent<Engine::Image>()->GetColor().r, 0.2f, 1e-3f);
}

TEST_F(SpeechBubbleTest, TheViewPopsOpenEachTimeItIsShown) {
    Make();
    SpeechBubbleInteractable* sign = MakeBubble("Sign", false, R"({"_settings": {"Text": "a sign"}})");
    interaction->InteractionStarted.Raise(*sign);
    SpeechBubbleView* view = model->ViewOf(*sign);
    EXPECT_FLOAT_EQ(view->GetTransform()->GetLocalScale().x, 0.0f);
    // 0.375 s, by which time the pop has reached full size.
    Frames(3);
    EXPECT_FLOAT_EQ(view->GetTransform()->GetLocalScale().x, 1.0f);
    // Returns the view to the pool at scale 1, the state that the next opening has to reset.
    interaction->InteractionEnded.Raise(*sign);
    // The pool hands the same view out again once the others were used.
    for (int i = 0; i < 4 && model->ViewOf(*sign) != view; ++i) {
        interaction->InteractionStarted.Raise(*sign);
    }
    // The loop gives up after four tries, so this makes sure the same view really came round again
    // before its scale is checked.
    ASSERT_EQ(model->ViewOf(*sign), view);
    EXPECT_FLOAT_EQ(view->GetTransform()->GetLocalScale().x, 0.0f);
}

TEST_F(SpeechBubbleTest, APooledViewShowsItsFirstTextOfFullLengthInTheStorageItWokeWith) {
    Make();
    // Stocked at load: every pooled view's label already has its room.
    std::vector<const char*> storage;
    // Remembers where each label's text is stored, to compare addresses after a text has been set.
    for (Engine::Component* entity : typesPool->Entities())
        if (auto* view = dynamic_cast<SpeechBubbleView*>(entity)) {
            ASSERT_GE(view->Label()->TextCapacity(), SpeechBubbleView::LabelCapacity);
            storage.push_back(view->Label()->GetText().data());
        }
    // Guards the loop above, which would check nothing if the pool held no bubble views.
    ASSERT_FALSE(storage.empty());
    // Exactly as long as the capacity, the largest text that has to fit without new storage.
    const std::string longest(SpeechBubbleView::LabelCapacity, 'a');
    SpeechBubbleInteractable* sign =
        MakeBubble("Sign", false, R"({"_settings": {"Text": ")" + longest + R"("}})");
    interaction->InteractionStarted.Raise(*sign);
    SpeechBubbleView* view = model->ViewOf(*sign);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Label()->GetText(), longest);
    // Not moved to a larger block: the text was copied into the room it had.
    EXPECT_NE(std::find(storage.begin(), storage.end(), view->Label()->GetText().data()), storage.end());
}

// Bubble settings anywhere in a document: members named "_settings..." holding a "Text".
void CollectBubbleTexts(const nlohmann::json& value, std::vector<std::string>& texts, int depth) {
    // Limits the recursion for deeply nested documents; the root is depth 0, and anything below
    // level 64 is ignored.
    if (depth > 64) return;
    if (value.is_array()) {
        for (const nlohmann::json& item : value) CollectBubbleTexts(item, texts, depth + 1);
        return;
    }
    // Ends at plain values and also at the discarded value that stands for a file that could not
    // be parsed, so such a file adds no texts.
    if (!value.is_object()) return;
    for (auto member = value.begin(); member != value.end(); ++member) {
        // For example {"_settingsCold": {"Text": "cold"}} adds "cold". A matching member without a
        // string Text is passed over.
        if (member.key().rfind("_settings", 0) == 0 && member->is_object() && member->contains("Text") &&
            (*member)["Text"].is_string())
            texts.push_back((*member)["Text"].get<std::string>());
        // Goes into each member, matched or not, so settings nested inside other settings are
        // found too.
        CollectBubbleTexts(*member, texts, depth + 1);
    }
}

TEST(SpeechBubbleContent, EveryShippedBubbleTextFitsTheRoomALabelWakesWith) {
    std::vector<std::string> texts;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Tests::ShippedContentDir())) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream file(entry.path());
        // The last argument turns exceptions off, so malformed JSON gives a discarded value
        // instead of ending the test.
        CollectBubbleTexts(nlohmann::json::parse(file, nullptr, false), texts, 0);
    }
    // Without a lower bound a wrong folder or a renamed member would find nothing and the test
    // would pass.
    ASSERT_GE(texts.size(), 7u);  // the avatar's six remarks and the tracks' bubble at least
    // The size is in bytes, so a character outside ASCII takes more than one. A text as long as
    // the capacity still fits.
    for (const std::string& text : texts)
        EXPECT_LE(text.size(), SpeechBubbleView::LabelCapacity) << "raise SpeechBubbleView::LabelCapacity for: " << text;
}

// The fields are the whole JSON given to the bubble, so an empty object tests the default.
struct TargetCase {
    const char* name;
    const char* fields;
    std::optional<SpeechBubbleBase::TargetType> target;  // none: the content is refused
};

class BubbleTargetTest : public SpeechBubbleTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(BubbleTargetTest, TheTargetIsReadByNameOrNumberAndAnythingElseIsRefused) {
    const TargetCase& c = GetParam();
    // Added without MakeBubble so that the read itself can stand inside EXPECT_THROW.
    auto* bubble = Engine::GameObject::Create("Sign")->AddComponent<SpeechBubbleInteractable>();
    if (!c.target) {
        EXPECT_THROW(Read(*bubble, c.fields), Engine::ContentError);
        return;
    }
    Read(*bubble, c.fields);
    EXPECT_EQ(bubble->Target(), *c.target);
}

// The name PLAYER and the number 1 mean the same target, and a missing one means SELF. An unknown
// name or number such as 5 must throw instead of falling back to SELF.
INSTANTIATE_TEST_SUITE_P(
    Cases, BubbleTargetTest,
    ::testing::Values(TargetCase{"MissingIsSelf", "{}", SpeechBubbleBase::TargetType::SELF},
                      TargetCase{"NamedPlayer", R"({"Target": "PLAYER"})", SpeechBubbleBase::TargetType::PLAYER},
                      TargetCase{"NumberOneIsPlayer", R"({"Target": 1})", SpeechBubbleBase::TargetType::PLAYER},
                      TargetCase{"NamedSelf", R"({"Target": "SELF"})", SpeechBubbleBase::TargetType::SELF},
                      TargetCase{"UnknownName", R"({"Target": "ENEMY"})", std::nullopt},
                      TargetCase{"NumberOutOfRange", R"({"Target": 5})", std::nullopt}),
    [](const ::testing::TestParamInfo<TargetCase>& info) { return std::string(info.param.name); });

}  // namespace SpeechBubbleModelTestsLocal
}  // namespace HudTests
