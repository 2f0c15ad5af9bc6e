/*
 * Builds a complete UI world for the facade tests: component types, JSON templates, a canvas with
 * its holders, a pool, a camera and the UI model. The template functions return documents as text,
 * which the world's constructor writes to the test host, loads and hands to the pool as
 * prototypes. Types must be registered before the templates that name them are loaded, and the
 * model is activated last, once everything it needs is wired. After that, tests step frames and
 * read the shared journal, the pool counts and the counters on the test types.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/camera/Camera.h"
#include "platform/camera/RegisterPlatformCameraTypes.h"
#include "platform/camera/Renderer.h"
#include "platform/core/ClassBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Touches.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "tests/support/StretchedEntitiesHolder.h"
#include "tests/ui_framework/UiFixture.h"
#include "ui_framework/facade/IHudInputBlocker.h"
#include "ui_framework/facade/UIModel.h"
#include "ui_framework/hints/PressHint.h"
#include "ui_framework/tooltips/Tooltip.h"
#include "ui_framework/world/UIOwner.h"
#include "ui_framework/world/WorldWindow.h"

namespace FacadeTests {

using namespace Brask::UICore;
using UiTests::Journal;

// Counts the owner-visibility hooks.
class TestWorldWindow : public WorldWindow {
public:
    ENGINE_CLASS(TestWorldWindow, WorldWindow)
    int becameVisible = 0;
    // Counted apart from becameVisible, so a test can tell a repeated hook from a change back and
    // forth.
    int becameInvisible = 0;

protected:
    void OnBecomeVisible() override { ++becameVisible; }
    void OnBecomeInvisible() override { ++becameInvisible; }
};
// A second world window type, so that pool counts by type can tell two kinds of world window
// apart.
class OtherWorldWindow : public WorldWindow {
public:
    ENGINE_CLASS(OtherWorldWindow, WorldWindow)
};

class TestTooltip : public Tooltip {
public:
    ENGINE_CLASS(TestTooltip, Tooltip)
    bool HasDynamicLayout() const override { return false; }
    float CustomWidth() const override { return customWidth; }
    // Returned by CustomWidth; a test sets it on the instance, and it is 0 until then.
    float customWidth = 0.0f;
};
// Its show transition holds until the test finishes it.
class SlowTooltip : public TestTooltip {
public:
    ENGINE_CLASS(SlowTooltip, TestTooltip)
};

// The HUD window: remembers each input block it was given.
class HudWindow : public Window, public Tundralis::UI::IHudInputBlocker {
public:
    ENGINE_CLASS(HudWindow, Window)
    void BlockInputOnGameplayWindowElements(bool block) override { blocks.push_back(block); }
    // One entry per call, in call order, so repeated calls with the same value remain visible.
    std::vector<bool> blocks;
};

// The names registered here must match the $type strings in the templates exactly, since that text
// is the link between a document and its class.
inline void RegisterFacadeTestTypes() {
    UiTests::RegisterTestTypes();
    auto& types = Engine::TypeRegistry::Global();
    Engine::RegisterPlatformCameraTypes(types);
    types.Register<TestWorldWindow>("FacadeTests.TestWorldWindow");
    types.Register<OtherWorldWindow>("FacadeTests.OtherWorldWindow");
    types.Register<TestTooltip>("FacadeTests.TestTooltip");
    types.Register<SlowTooltip>("FacadeTests.SlowTooltip");
    types.Register<HudWindow>("FacadeTests.HudWindow");
}

// A world window: a stretched root and the 100 x 50 panel that is moved, 20 units above its anchor.
inline std::string WorldWindowTemplate(const std::string& name, const std::string& type) {
    // The name and type are pasted in unescaped, so they must not contain quotes or backslashes.
    // In the fields, a dot refers to the object itself and Panel to the child of that name.
    return R"({"name": ")" + name + R"(", "components": [
        {"$type": "Engine.RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
        {"$type": "Engine.Canvas"},
        {"$type": ")" + type + R"(", "fields": {"_canvas": ".", "_rectTransform": "Panel", "_offset": [0, 20, 0]}}],
      "children": [{"name": "Panel", "components": [{"$type": "Engine.RectTransform", "fields": {"sizeDelta": [100, 50]}}]}]})";
}

// A tooltip: a 200 x 100 body with a 20 x 20 arrow per direction (optionally
// only one), and a show transition that may hold.
inline std::string TooltipTemplate(const std::string& name, const std::string& type, bool holdShow,
                                   bool allArrows = true) {
    // Directions are 0 up, 1 down, 2 right and 3 left. With allArrows off, only direction 0 is
    // listed, though the four arrow objects are still created under Body.
    std::string arrows = R"({"_direction": 0, "_arrow": "Body/Up"})";
    if (allArrows)
        arrows += R"(, {"_direction": 1, "_arrow": "Body/Down"}, {"_direction": 2, "_arrow": "Body/Right"},
                    {"_direction": 3, "_arrow": "Body/Left"})";
    auto arrow = [](const char* arrowName) {
        return std::string(R"({"name": ")") + arrowName +
               R"(", "components": [{"$type": "Engine.RectTransform", "fields": {"sizeDelta": [20, 20]}}]})";
    };
    std::string fields = R"("_canvas": ".", "_rectTransform": "Body", "_arrows": [)" + arrows + "]";
    std::string show;
    // Without this the tooltip lists no show transition, and an entity without one falls back to
    // an instant transition. With it, the Show child holds the transition open.
    if (holdShow) {
        fields += R"(, "_showTransitions": ["Show"])";
        // Begins with a comma because it is appended after the closing brace of Body in the list
        // of children.
        show = R"(, {"name": "Show", "components": [{"$type": "UiTests.RecordingTransition",
                   "fields": {"label": "show", "hold": true}}]})";
    }
    return R"({"name": ")" + name + R"(", "components": [
        {"$type": "Engine.RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
        {"$type": "Engine.Canvas"},
        {"$type": ")" + type + R"(", "fields": {)" + fields + R"(}}],
      "children": [{"name": "Body", "components": [{"$type": "Engine.RectTransform", "fields": {"sizeDelta": [200, 100]}}],
                    "children": [)" + arrow("Up") + "," + arrow("Down") + "," + arrow("Right") + "," + arrow("Left") +
           "]}" + show + "]}";
}

// The press hint: a 50 x 50 finger with its two poses and the press flash.
inline std::string PressHintTemplate() {
    // The flag is written as JSON text, because streaming a C++ bool into the string would not
    // give true or false.
    auto image = [](const char* name, bool active) {
        return std::string(R"({"name": ")") + name + R"(", "active": )" + (active ? "true" : "false") +
               R"(, "components": [{"$type": "Engine.RectTransform"}, {"$type": "Engine.Image"}]})";
    };
    // The three images start active, so one found inactive in a test was switched off by code and
    // not by the template.
    return R"({"name": "PH", "components": [
        {"$type": "Engine.RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
        {"$type": "Engine.Canvas"},
        {"$type": "Brask.UICore.PressHint", "fields": {"_canvas": ".", "_rectTransform": "Finger",
            "_iconPressing": "Finger/Pressing", "_iconReleased": "Finger/Released", "_pressArea": "Finger/Area"}}],
      "children": [{"name": "Finger", "components": [{"$type": "Engine.RectTransform", "fields": {"sizeDelta": [50, 50]}}],
                    "children": [)" + image("Pressing", true) + "," + image("Released", true) + "," +
           image("Area", true) + "]}]}";
}

// The persistent UI of the game as a test builds it: a screen-overlay canvas
// (1080 x 1920, scale 1) with the six holders, the pool, the facade stepped
// by the frame, and a gameplay camera at the origin looking along +Z.
class FacadeWorld {
public:
    // extraTemplates: (name, document) pairs the pool holds besides the test ones.
    explicit FacadeWorld(const std::vector<std::pair<std::string, std::string>>& extraTemplates = {}) {
        // Screen, touches and time scale are static state shared by the tests in a process, so
        // they are reset before anything reads them.
        Engine::Screen::Reset();
        Engine::Touches::Reset();
        Engine::Time::SetTimeScale(1.0f);
        RegisterFacadeTestTypes();
        // The journal is shared as well; entries from an earlier test would spoil the counts.
        Journal().clear();
        host.WriteContent("templates/A.json", UiTests::EntityTemplate("A", "UiTests.WindowA", false));
        host.WriteContent("templates/B.json", UiTests::EntityTemplate("B", "UiTests.WindowB", true));
        host.WriteContent("templates/C.json", UiTests::EntityTemplate("C", "UiTests.WindowC", true));
        host.WriteContent("templates/D.json", UiTests::EntityTemplate("D", "UiTests.WindowD", true, true));
        host.WriteContent("templates/P.json", UiTests::EntityTemplate("P", "UiTests.PanelP", false));
        host.WriteContent("templates/HUD.json", UiTests::EntityTemplate("HUD", "FacadeTests.HudWindow", false));
        host.WriteContent("templates/W.json", WorldWindowTemplate("W", "FacadeTests.TestWorldWindow"));
        host.WriteContent("templates/W2.json", WorldWindowTemplate("W2", "FacadeTests.OtherWorldWindow"));
        host.WriteContent("templates/T.json", TooltipTemplate("T", "FacadeTests.TestTooltip", false));
        host.WriteContent("templates/TS.json", TooltipTemplate("TS", "FacadeTests.SlowTooltip", true));
        host.WriteContent("templates/PH.json", PressHintTemplate());
        // Written before the loading below, which looks the templates up by name.
        for (const auto& [name, document] : extraTemplates) host.WriteContent("templates/" + name + ".json", document);

        Engine::Runtime& runtime = host.GetRuntime();
        // The scene is made active before the first object is created, so that the objects below
        // have a scene to go into.
        runtime.SetActiveScene(&runtime.CreateScene("Persistent"));
        Engine::GameObject* canvasObject = Engine::GameObject::Create("Canvas");
        canvasRect = canvasObject->AddComponent<Engine::RectTransform>();
        canvas = canvasObject->AddComponent<Engine::Canvas>();
        auto holder = [canvasObject](const char* name) {
            return Tests::MakeStretchedEntitiesHolder(canvasObject, name);
        };
        // The holders are created in the same order in which SetHolders takes them. All six
        // arguments have one pointer type, so a swapped pair would still compile.
        worldWindowsHolder = holder("WorldWindows");
        UIEntitiesHolder* underlying = holder("UnderlyingPanels");
        windowsHolder = holder("Windows");
        tooltipsHolder = holder("Tooltips");
        hintsHolder = holder("Hints");
        UIEntitiesHolder* overlaying = holder("OverlayingPanels");

        pool = Engine::GameObject::Create("Pool")->AddComponent<UIPoolSimple>();
        // Holds addresses of templates that the runtime returns by reference, so they have to stay
        // loaded as long as the pool uses them.
        std::vector<const Engine::Template*> prototypes;
        // Repeats the file names written above without folder and extension. A template missing
        // from this list is written but does not become a prototype of the pool.
        for (const char* name : {"A", "B", "C", "D", "P", "HUD", "W", "W2", "T", "TS", "PH"})
            prototypes.push_back(&runtime.LoadTemplate(name));
        for (const auto& extra : extraTemplates) prototypes.push_back(&runtime.LoadTemplate(extra.first));
        pool->SetPrototypes(prototypes);

        Engine::GameObject* cameraObject = Engine::GameObject::Create("GameplayCamera");
        gameplayCamera = cameraObject->AddComponent<Engine::Camera>();

        // Wired while inactive; its set-up runs as it becomes active.
        Engine::GameObject* modelObject = Engine::GameObject::Create("UI");
        modelObject->SetActive(false);
        ui = modelObject->AddComponent<UIModel>();
        // Canvas, holders and pool must be set before SetActive(true) below, because that call
        // triggers the set-up that uses them.
        ui->SetMainCanvas(canvas, canvasRect);
        ui->SetHolders(worldWindowsHolder, underlying, windowsHolder, tooltipsHolder, hintsHolder, overlaying);
        ui->SetUIPool(pool);
        modelObject->SetActive(true);

        // Subscribed once the model is active. Entries read like "ShowingStarted T", the label
        // followed by the name of the entity.
        Record(ui->Events(), "ShowingStarted", &IUICallbacksBridge::SubscribeUIEntityShowingStarted);
        Record(ui->Events(), "Released", &IUICallbacksBridge::SubscribeUIEntityReleased);
    }

    // Resets the same static state again, so that a following test that does not build this world
    // is not affected by changes made here.
    ~FacadeWorld() {
        Engine::Screen::Reset();
        Engine::Touches::Reset();
        Engine::Time::SetTimeScale(1.0f);
    }

    void Frames(int count = 1) { host.StepFrames(count); }
    // Converts at 90 frames per second and rounds to the nearest frame: 0.25 s is 22.5 frames,
    // plus 0.5 gives 23.
    void Seconds(float seconds) { host.StepFrames(static_cast<int>(seconds * 90.0f + 0.5f)); }

    // An owner with a visible renderer at the world position, in view of the gameplay camera.
    UIOwner* MakeOwner(const char* name, const glm::vec3& position) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        // Kept inactive while it is assembled, so the owner already has its position and renderer
        // when it becomes active.
        object->SetActive(false);
        object->GetTransform().SetPosition(position);
        auto* renderer = object->AddComponent<Engine::Renderer>();
        auto* owner = object->AddComponent<UIOwner>();
        owner->AddRenderer(renderer);
        object->SetActive(true);
        return owner;
    }

    size_t Active(std::type_index type) const { return pool->ActiveCount(type); }
    // Compares whole lines, so the text must include the entity name, as in "Released T".
    int Count(const std::string& line) const {
        int count = 0;
        for (const std::string& entry : Journal()) count += entry == line ? 1 : 0;
        return count;
    }

    // Declared first, so it is constructed before the members below and destroyed after them; the
    // constructor body relies on it being ready.
    Tests::TestHost host;
    // This and the pointers below do not own anything; they refer to objects created in the
    // constructor.
    Engine::Canvas* canvas = nullptr;
    Engine::RectTransform* canvasRect = nullptr;
    UIEntitiesHolder* worldWindowsHolder = nullptr;
    UIEntitiesHolder* windowsHolder = nullptr;
    UIEntitiesHolder* tooltipsHolder = nullptr;
    UIEntitiesHolder* hintsHolder = nullptr;
    UIPoolSimple* pool = nullptr;
    Engine::Camera* gameplayCamera = nullptr;
    UIModel* ui = nullptr;

private:
    using SubscribeFn = Engine::SubscriptionId (IUICallbacksBridge::*)(IUICallbacksBridge::Handler);
    // The label is copied into the handler, which goes on being called after this function has
    // returned.
    static void Record(IUICallbacksBridge& bridge, std::string label, SubscribeFn subscribe) {
        (bridge.*subscribe)([label](UIEntity* entity) { Journal().push_back(label + " " + entity->GetName()); });
    }
};

// GoogleTest creates a new fixture for each test, so each one gets its own world, without extra
// templates. A test that needs those has to construct a FacadeWorld itself.
class FacadeFixture : public ::testing::Test, public FacadeWorld {};

}  // namespace FacadeTests
