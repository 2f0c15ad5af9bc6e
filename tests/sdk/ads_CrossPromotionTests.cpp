/*
 * Covers cross-promotion from its data to the button. Store links come from a remote JSON
 * document, which gives way to a built-in one when its shape is wrong; icons come from a local
 * settings table. Both look a game up by type and take the first match. The second half loads a
 * full settings model from content files and checks that the button's view model joins the two
 * sources: the icon from the local table, the tapped link from the remote document.
 */
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/RemoteGameConfig.h"
#include "platform/core/FieldReader.h"
#include "sdk/ads/GameAdSettings.h"
#include "sdk/ads/GameAdsConfigCollection.h"
#include "spine/settings/remote/RemoteJsonDocument.h"

namespace CrossPromotionTestsLocal {

using Tundralis::GameAdsConfigCollection;
using Tundralis::GameAdType;
using Tundralis::RemoteJsonDocument;

// Passed to Parse as the fallback. Its links differ from the ones in the test documents, so a
// result shows which document it came from.
constexpr const char* kBuiltIn =
    R"({"ads": [{"type": 0, "iosUrl": "https://ios.example/built-in", "androidUrl": "https://play.example/built-in"}]})";

TEST(CrossPromotionConfigs, TheFirstEntryOfATypeGivesTheLinks) {
    const RemoteJsonDocument document = RemoteJsonDocument::Parse(
        R"({"ads": [{"type": 0, "iosUrl": "ios-first", "androidUrl": "play-first"},
                    {"type": 0, "iosUrl": "ios-second", "androidUrl": "play-second"}]})",
        kBuiltIn);
    const GameAdsConfigCollection& collection = document.As<GameAdsConfigCollection>();
    // The duplicate is kept in the list; it is the lookup that settles on the first entry.
    ASSERT_EQ(collection.Ads().size(), 2u);
    const Tundralis::GameAdConfig* saltmere = collection.Get(GameAdType::Saltmere);
    ASSERT_NE(saltmere, nullptr);
    // Url() picks the link for the running platform, which in these tests is the Android one; the
    // iOS link stays readable beside it.
    EXPECT_EQ(saltmere->Url(), "play-first");
    EXPECT_EQ(saltmere->iosUrl, "ios-first");
    // A type without an entry gives null, so callers have to check before reading a link.
    EXPECT_EQ(collection.Get(static_cast<GameAdType>(7)), nullptr);
}

TEST(CrossPromotionConfigs, ADocumentOfAnotherShapeFallsBackToTheBuiltInLinks) {
    // The cases go from the outside in: no JSON at all, a list that is a number, an array at the
    // top, an entry without a type, an unknown type name, and an entry that is no object. One bad
    // entry is enough to drop the whole document in favour of the built-in one.
    for (const char* text : {"not json", R"({"ads": 5})", R"([1, 2])", R"({"ads": [{"iosUrl": "no type"}]})",
                             R"({"ads": [{"type": "Elsewhere"}]})", R"({"ads": [7]})"}) {
        SCOPED_TRACE(text);
        const RemoteJsonDocument document = RemoteJsonDocument::Parse(text, kBuiltIn);
        const Tundralis::GameAdConfig* saltmere = document.As<GameAdsConfigCollection>().Get(GameAdType::Saltmere);
        ASSERT_NE(saltmere, nullptr);
        EXPECT_EQ(saltmere->Url(), "https://play.example/built-in");
    }
}

TEST(CrossPromotionConfigs, TheTypeMayBeANumberItsTextOrTheGamesName) {
    // The texts are spliced into the JSON as they stand, so the string forms carry their own
    // quotes: 0, "0" and "Saltmere" must all give the same type.
    for (const char* type : {"0", R"("0")", R"("Saltmere")"}) {
        SCOPED_TRACE(type);
        const RemoteJsonDocument document = RemoteJsonDocument::Parse(
            std::string(R"({"ads": [{"type": )") + type + R"(, "iosUrl": "ios", "androidUrl": "play"}]})", kBuiltIn);
        const Tundralis::GameAdConfig* saltmere = document.As<GameAdsConfigCollection>().Get(GameAdType::Saltmere);
        ASSERT_NE(saltmere, nullptr);
        EXPECT_EQ(saltmere->Url(), "play");
    }
}

TEST(CrossPromotionConfigs, TheShippedBuiltInConfigurationLinksSaltmere) {
    const Brask::RemoteGameConfig builtIn;
    // The shipped text serves as document and as fallback, so no other source can supply the link
    // if the text itself is faulty.
    const RemoteJsonDocument document = RemoteJsonDocument::Parse(builtIn.gameAdsConfig, builtIn.gameAdsConfig);
    const Tundralis::GameAdConfig* saltmere = document.As<GameAdsConfigCollection>().Get(GameAdType::Saltmere);
    ASSERT_NE(saltmere, nullptr);
    EXPECT_TRUE(saltmere->Url().starts_with("https://play.google.com/")) << saltmere->Url();
}

TEST(CrossPromotionIcons, TheFirstRowOfATypeGivesTheIcon) {
    // The same first-match rule as for the links, here for the local table, whose field names
    // begin with an underscore.
    const nlohmann::json fields = nlohmann::json::parse(
        R"({"_ads": [{"_type": 0, "_icon": "UI/Promo/Saltmere"}, {"_type": 0, "_icon": "UI/Promo/Other"}]})");
    Tundralis::GameAdSettings settings;
    // The reader is given the address of the parsed fields, so they are declared first and outlive
    // it.
    Engine::FieldReader reader(&fields, nullptr, "", "fields");
    settings.ReadFields(reader);
    ASSERT_NE(settings.Get(GameAdType::Saltmere), nullptr);
    EXPECT_EQ(settings.Get(GameAdType::Saltmere)->Icon(), "UI/Promo/Saltmere");
    EXPECT_EQ(settings.Get(static_cast<GameAdType>(3)), nullptr);
}

}  // namespace CrossPromotionTestsLocal

// ---- the cross-promotion button over the settings model ----

#include "platform/core/GameObject.h"
#include "platform/io/Application.h"
#include "platform/ui/Image.h"
#include "sdk/ads/GameAdButtonView.h"
#include "sdk/ads/GameAdButtonViewModel.h"
#include "tests/sdk/ads_PellumoModelFixture.h"
#include "ui_framework/widgets/UIButton.h"

namespace CrossPromotionTestsLocal {

using Tundralis::UI::GameAdButtonView;
using Tundralis::UI::GameAdButtonViewModel;

// The loaded settings model with a local cross-promotion table (or none) and
// the remote links the test sets.
class CrossPromotionButtonTest : public AdsModelTests::PellumoModelTest {
protected:
    // Writes the content files and then builds the settings model from them. Null means no
    // cross-promotion table at all: no file, no catalogue entry and no reference to it. Tests set
    // the remote links on Config() before calling this.
    void BuildSettings(const char* gameAdsFields) {
        // Registered before Build, so that the type name written in the files below can be
        // resolved while they load.
        Engine::TypeRegistry::Global().Register<Tundralis::GameAdSettings>(Tundralis::GameAdSettings::kTypeName);
        std::string local = R"("Tasks": "Settings/Tasks", "GlobalProgress": "Settings/Story")";
        std::string entries = R"(
            {"address": "Settings/Story", "type": "Tundralis.GlobalProgressSettings", "file": "settings/Story.json"},
            {"address": "Settings/Tasks", "type": "AdsModelTests.FixedNumbering", "file": "settings/Tasks.json"},
            {"address": "Settings/Local", "type": "Tundralis.LocalSettingsCollection", "file": "settings/Local.json"})";
        if (gameAdsFields != nullptr) {
            // A table takes three matching pieces: the file, the reference in the local
            // collection, and the catalogue entry that ties the address to the file. The two
            // appended strings begin with a comma because they continue lists that already have
            // entries.
            host.WriteContent("settings/GameAds.json",
                              std::string(R"({"$type": "Tundralis.GameAdSettings", "fields": )") + gameAdsFields + "}");
            local += R"(, "GameAds": "Settings/GameAds")";
            entries += R"(, {"address": "Settings/GameAds", "type": "Tundralis.GameAdSettings", "file": "settings/GameAds.json"})";
        }
        host.WriteContent("settings/Local.json",
                          R"({"$type": "Tundralis.LocalSettingsCollection", "fields": {)" + local + "}}");
        host.WriteContent("catalogue.json", "{\"entries\": [" + entries + "]}");
        Build();
        // The last opened URL is static state, so it is cleared here to keep an earlier test's tap
        // from being taken for this one's.
        Engine::Application::ResetOpenedURL();
    }

    // An inactive object gets its parts before it is enabled, as a template would.
    GameAdButtonView& MakeView(std::shared_ptr<GameAdButtonViewModel> viewModel) {
        Engine::GameObject* object = Engine::GameObject::Create("GameAdButton");
        object->SetActive(false);
        auto* button = object->AddComponent<Brask::UICore::UIButton>();
        auto* icon = object->AddComponent<Engine::Image>();
        auto* view = object->AddComponent<GameAdButtonView>();
        view->SetParts(button, icon);
        // The view model is handed over before activation, so the view has its parts and its model
        // by the time it is enabled.
        view->Init(std::move(viewModel));
        object->SetActive(true);
        return *view;
    }
    // Raises the click event directly, whether or not the object is active. What happens after a
    // disable therefore depends on the view having stopped listening.
    static void Tap(GameAdButtonView& view) { view.Button()->onClick().Invoke(); }
};

TEST_F(CrossPromotionButtonTest, TheButtonShowsTheLocalIconAndATapOpensTheFirstRemoteStoreLink) {
    // Two links for the same type: the tap has to open the first.
    Config().gameAdsConfig = R"({"ads": [{"type": 0, "iosUrl": "ios-first", "androidUrl": "https://play.example/saltmere"},
                                         {"type": 0, "iosUrl": "ios-second", "androidUrl": "https://play.example/other"}]})";
    BuildSettings(R"({"_ads": [{"_type": 0, "_icon": "Sprites/CrossPromo/Saltmere"}]})");
    GameAdButtonView& view =
        MakeView(std::make_shared<GameAdButtonViewModel>(Tundralis::GameAdType::Saltmere, settings.get()));
    EXPECT_EQ(view.Icon()->GetSprite(), "Sprites/CrossPromo/Saltmere");

    Tap(view);
    EXPECT_EQ(Engine::Application::LastOpenedURL(), "https://play.example/saltmere");

    // Cleared first, or the link from the earlier tap would still be there and hide whether the
    // disabled button opened anything.
    Engine::Application::ResetOpenedURL();
    view.GetGameObject()->SetActive(false);
    Tap(view);  // a disabled button forwards nothing
    EXPECT_EQ(Engine::Application::LastOpenedURL(), "");
    // Enabling again has to restore the listener that disabling took away.
    view.GetGameObject()->SetActive(true);
    Tap(view);
    EXPECT_EQ(Engine::Application::LastOpenedURL(), "https://play.example/saltmere") << "listening once more";
}

TEST_F(CrossPromotionButtonTest, WithoutARowOrALinkTheButtonHasNoIconAndATapOnlyWarns) {
    // The document is well formed but links type 3 only, so the lookup for the promoted game finds
    // nothing and the built-in links do not step in.
    Config().gameAdsConfig = R"({"ads": [{"type": 3, "iosUrl": "ios", "androidUrl": "https://play.example/another"}]})";
    // Has to come before the loop, whose second row reads the settings pointer built here.
    BuildSettings(nullptr);
    struct Row {
        const char* name;
        // May be null: the view model has to cope without a settings model.
        const Tundralis::SettingsModel* settings;
    };
    for (const Row& row : {Row{"no settings model", nullptr},
                           Row{"no local table and only another game linked", settings.get()}}) {
        SCOPED_TRACE(row.name);
        // Without this the warning from the first row would still be in the log and satisfy the
        // check in the second.
        host.GetLog().Clear();
        GameAdButtonViewModel viewModel(Tundralis::GameAdType::Saltmere, row.settings);
        EXPECT_EQ(viewModel.Icon(), "");
        // Called on the view model directly; no view or button is needed to check the warning.
        viewModel.OnButtonClicked();
        EXPECT_EQ(Engine::Application::LastOpenedURL(), "");
        EXPECT_TRUE(host.GetLog().ContainsSubstring(Engine::LogLevel::Warning,
                                                    "[GameAd] no store link for the promoted game Saltmere"));
    }
}

}  // namespace CrossPromotionTestsLocal
