/*
 * Builds a small UI world for tests and writes down, in one shared journal, what happens in it and
 * in which order. UiWorld registers the test types, writes JSON templates, fills a pool from them
 * and connects a window layer and a panel layer to their controllers through one callbacks bridge.
 * A test calls Show or Hide, steps frames so that the driver component updates the window
 * controller, then compares the journal or the Stack snapshots with what it expects. Entries come
 * from bridge events and from RecordingTransition, which can also hold its finish callback until
 * the test releases it.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ClassBase.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RegisterPlatformUiTypes.h"
#include "platform/ui/Screen.h"
#include "tests/support/TestHost.h"
#include "ui_framework/RegisterUiFrameworkTypes.h"
#include "ui_framework/controllers/FlatLayerController.h"
#include "ui_framework/controllers/FlatShowStrategy.h"
#include "ui_framework/controllers/HideInHierarchyStrategy.h"
#include "ui_framework/controllers/HierarchicalLayerController.h"
#include "ui_framework/controllers/ShowInHierarchyStrategy.h"
#include "ui_framework/entity/UICallbacksBridge.h"
#include "ui_framework/entity/UIEntitiesHolder.h"
#include "ui_framework/entity/Window.h"
#include "ui_framework/layers/FlatLayer.h"
#include "ui_framework/layers/HierarchicalLayer.h"
#include "ui_framework/pool/UIPoolSimple.h"
#include "ui_framework/transitions/UITransitionNone.h"

namespace UiTests {

using namespace Brask::UICore;

// What happened, in order: bridge events ("Released C"), transition plays
// ("C.hide") and window hooks the tests add.
inline std::vector<std::string>& Journal() {
    // A static inside an inline function is one object for the whole program, so each source file
    // including this header writes to the same list. It outlives single tests, which is why
    // UiWorld clears it on construction.
    static std::vector<std::string> journal;
    return journal;
}

// This class and the ones after it add no behaviour. They exist to be distinct types, because
// entities are shown and hidden by their type T.
class WindowA : public Window {
public:
    ENGINE_CLASS(WindowA, Window)
};
class WindowB : public Window {
public:
    ENGINE_CLASS(WindowB, Window)
};
class WindowC : public Window {
public:
    ENGINE_CLASS(WindowC, Window)
};
class WindowD : public Window {
public:
    ENGINE_CLASS(WindowD, Window)
};
class FadingWindow : public Window {
public:
    ENGINE_CLASS(FadingWindow, Window)
};
class PanelP : public UIEntity {
public:
    ENGINE_CLASS(PanelP, UIEntity)
};
// Derives from PanelP, so code that accepts a PanelP in a cast accepts this panel too.
class PanelQ : public PanelP {
public:
    ENGINE_CLASS(PanelQ, PanelP)
};

// Notes "<object>.<label>" when played; finishes at once unless it holds,
// then when the test says.
class RecordingTransition : public UITransitionBase {
public:
    ENGINE_CLASS(RecordingTransition, UITransitionBase)
    void ReadFields(Engine::FieldReader& fields) override {
        // Both fields may be left out of a template: the transition is then labelled "play" and
        // finishes at once.
        _label = fields.String("label", "play");
        _hold = fields.Bool("hold", false);
    }
    void Play(FinishCallback finishCallback) override {
        ++plays;
        // The entry is written before the callback runs, so whatever the callback sets off is
        // journalled after it.
        Journal().push_back(EntityName() + "." + _label);
        if (_hold) {
            // Only one callback is kept: playing again while one is held replaces it, and the
            // earlier one is not called.
            _pending = std::move(finishCallback);
            return;
        }
        if (finishCallback) finishCallback();
    }
    // Drops a held callback without calling it, so a later Finish does nothing.
    void Interrupt() override { _pending = nullptr; }
    // Ends a held play.
    void Finish() {
        // The callback is taken out and the member cleared before the call, so a callback that
        // starts a new held play keeps its new pending entry. A second Finish with nothing held
        // has no effect.
        FinishCallback callback = std::move(_pending);
        _pending = nullptr;
        if (callback) callback();
    }
    bool IsHolding() const { return static_cast<bool>(_pending); }

    int plays = 0;

private:
    // Transitions sit on child objects, so this climbs to the nearest object that carries a
    // UIEntity: from the "Hide" child of C it returns "C", which gives "C.hide". Without such an
    // entity it ends at the root object.
    std::string EntityName() const {
        const Engine::GameObject* object = GetGameObject();
        while (object->GetParent() != nullptr && object->GetComponent<UIEntity>() == nullptr) object = object->GetParent();
        return object->GetName();
    }

    std::string _label = "play";
    bool _hold = false;
    FinishCallback _pending;
};

// Runs for each UiWorld against the global registry, so the same names are registered again and
// again within one program. The strings must match the $type values in the templates below.
inline void RegisterTestTypes() {
    auto& types = Engine::TypeRegistry::Global();
    Engine::RegisterPlatformUiTypes(types);
    RegisterUiFrameworkTypes(types);
    types.Register<WindowA>("UiTests.WindowA");
    types.Register<WindowB>("UiTests.WindowB");
    types.Register<WindowC>("UiTests.WindowC");
    types.Register<WindowD>("UiTests.WindowD");
    types.Register<FadingWindow>("UiTests.FadingWindow");
    types.Register<PanelP>("UiTests.PanelP");
    types.Register<PanelQ>("UiTests.PanelQ");
    types.Register<RecordingTransition>("UiTests.RecordingTransition");
}

// A UI template: a stretched rectangle with its own canvas, the entity, and
// optionally recording show and hide transitions on child objects.
inline std::string EntityTemplate(const std::string& name, const std::string& type, bool recording,
                                  bool holdHide = false, bool prewarm = false) {
    // Fields are collected as text and spliced into the JSON at the end, so each optional part
    // brings its own leading comma.
    std::string fields = "\"_canvas\": \".\"";
    if (prewarm) fields += ", \"_prewarm\": true";
    std::string children;
    // The transition fields refer to the children by name, so "Show" and "Hide" have to match in
    // both places. holdHide only matters inside this branch; without recording there is no
    // transition to hold.
    if (recording) {
        fields += ", \"_showTransitions\": [\"Show\"], \"_hideTransitions\": [\"Hide\"]";
        children = R"(, "children": [
            {"name": "Show", "components": [{"$type": "UiTests.RecordingTransition", "fields": {"label": "show"}}]},
            {"name": "Hide", "components": [{"$type": "UiTests.RecordingTransition", "fields": {"label": "hide", "hold": )" +
                   std::string(holdHide ? "true" : "false") + "}}]}]";
    }
    // Name and type are inserted as they are, without escaping, so neither may contain quotes or
    // backslashes.
    return R"({"name": ")" + name + R"(", "components": [
        {"$type": "Engine.RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [10, 10]}},
        {"$type": "Engine.Canvas"},
        {"$type": ")" + type + R"(", "fields": {)" + fields + "}}]" + children + "}";
}

// A fading window: a canvas group faded in and out by the stock transitions.
inline std::string FadingTemplate() {
    // "In" and "Out" in the window's fields are the names of the two child objects. The canvas
    // group that both transitions fade is a component of the root, next to the window itself.
    return R"({"name": "F", "components": [
        {"$type": "Engine.RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1]}},
        {"$type": "Engine.Canvas"},
        {"$type": "Engine.CanvasGroup"},
        {"$type": "UiTests.FadingWindow",
         "fields": {"_canvas": ".", "_showTransitions": ["In"], "_hideTransitions": ["Out"]}}],
      "children": [
        {"name": "In", "components": [{"$type": "Brask.UICore.UITransitionFadeIn", "fields": {"_canvasGroup": "."}}]},
        {"name": "Out", "components": [{"$type": "Brask.UICore.UITransitionFadeOut", "fields": {"_canvasGroup": "."}}]}]})";
}

// Calls the controller from a component's per-frame step, as the facade does.
class ControllerDriver : public Engine::Component {
public:
    // Not owned. It is null between AddComponent and the assignment in UiWorld, which the check in
    // Update covers.
    HierarchicalLayerController* controller = nullptr;

protected:
    void Update() override {
        if (controller != nullptr) controller->Update();
    }
};

// A screen with a canvas, a window holder, a panel holder and the UI pool
// with templates A (no transitions), B, C, D (recording), F (fading), P and Q
// (panels, Q holding its hide), driven once per frame.
class UiWorld {
public:
    // The order matters: types before templates, templates before the pool, holders before layers,
    // and the pool before the controllers that take it. Screen state is global, so it is reset
    // here and again in the destructor to keep one test from affecting the next.
    UiWorld() {
        Engine::Screen::Reset();
        RegisterTestTypes();
        Journal().clear();
        host.WriteContent("templates/A.json", EntityTemplate("A", "UiTests.WindowA", false));
        host.WriteContent("templates/B.json", EntityTemplate("B", "UiTests.WindowB", true));
        host.WriteContent("templates/C.json", EntityTemplate("C", "UiTests.WindowC", true));
        host.WriteContent("templates/D.json", EntityTemplate("D", "UiTests.WindowD", true));
        host.WriteContent("templates/F.json", FadingTemplate());
        host.WriteContent("templates/P.json", EntityTemplate("P", "UiTests.PanelP", false));
        host.WriteContent("templates/Q.json", EntityTemplate("Q", "UiTests.PanelQ", true, true));

        Engine::Runtime& runtime = host.GetRuntime();
        runtime.SetActiveScene(&runtime.CreateScene("UI"));
        Engine::GameObject* canvasObject = Engine::GameObject::Create("Canvas");
        canvasObject->AddComponent<Engine::RectTransform>();
        // Must come before MakeHolder, which looks up this canvas on the object to hand it to the
        // holder.
        canvasObject->AddComponent<Engine::Canvas>();
        windowsHolder = MakeHolder("Windows", canvasObject);
        panelsHolder = MakeHolder("Panels", canvasObject);

        pool = Engine::GameObject::Create("Pool")->AddComponent<UIPoolSimple>();
        // Prototypes are handed over before Init; a new template needs both a WriteContent call
        // above and an entry in this list.
        pool->SetPrototypes({&Template("A"), &Template("B"), &Template("C"), &Template("D"), &Template("F"),
                             &Template("P"), &Template("Q")});
        pool->Init();

        windows = std::make_unique<HierarchicalLayer>(windowsHolder);
        panels = std::make_unique<FlatLayer>(panelsHolder);
        controller = std::make_unique<HierarchicalLayerController>(pool, &bridge);
        flat = std::make_unique<FlatLayerController>(pool, &bridge);
        // Only the window controller is driven by frames; nothing here updates the flat one.
        Engine::GameObject::Create("Driver")->AddComponent<ControllerDriver>()->controller = controller.get();

        // The labels are the first word of journal entries, so tests compare against strings such
        // as "ShowingStarted C". Subscribing last keeps bridge events raised during set-up out of
        // the journal.
        Record(bridge.UIEntityShowingStarted, "ShowingStarted");
        Record(bridge.UIEntityShowingCompleted, "ShowingCompleted");
        Record(bridge.UIEntityHidingStarted, "HidingStarted");
        Record(bridge.UIEntityHidingCompleted, "HidingCompleted");
        Record(bridge.UIEntityReleased, "Released");
    }

    ~UiWorld() { Engine::Screen::Reset(); }

    const Engine::Template& Template(const char* name) { return host.GetRuntime().LoadTemplate(name); }

    // Shortcut for the window layer with UITransitionNone for both transition arguments. Panels
    // have no such helper, so a test calls flat with panels itself.
    template <typename T>
    void Show(const ShowInHierarchyStrategy& strategy, std::function<void(T*)> onCreated = nullptr) {
        controller->ShowEntity<T, UITransitionNone, UITransitionNone>(*windows, strategy, false, false,
                                                                      std::move(onCreated));
    }
    template <typename T>
    void Hide(const HideInHierarchyStrategy& strategy) {
        controller->HideEntity<T>(*windows, strategy);
    }
    void Frames(int count = 1) { host.StepFrames(count); }

    // The journal from here on.
    void Mark() { Journal().clear(); }

    // A live reference that changes as entities come and go. The Stack functions below return
    // copies taken in this same order, so index i means the same entity in each of them as long as
    // nothing changes in between.
    const HierarchicalEntitiesStorage& Stack() const { return windows->Hierarchy(); }
    std::vector<std::string> StackNames() const {
        std::vector<std::string> names;
        for (UIEntity* entity : Stack()) names.push_back(entity->GetName());
        return names;
    }
    // Reports the object's own active flag; StackVisible asks the entity instead, and the two are
    // kept apart so a test can check them separately.
    std::vector<bool> StackActive() const {
        std::vector<bool> flags;
        for (UIEntity* entity : Stack()) flags.push_back(entity->GetGameObject()->IsActiveSelf());
        return flags;
    }
    std::vector<bool> StackVisible() const {
        std::vector<bool> flags;
        for (UIEntity* entity : Stack()) flags.push_back(entity->IsVisible());
        return flags;
    }
    std::vector<int> StackOrders() const {
        std::vector<int> orders;
        // Relies on the entity having a canvas. Both template builders set _canvas for that
        // reason, and a new template has to do the same.
        for (UIEntity* entity : Stack()) orders.push_back(entity->GetCanvas()->GetSortingOrder());
        return orders;
    }

    // Declared first, so it is destroyed last: the layers and controllers below hold pointers to
    // objects living in this host, and the controllers also point to the bridge.
    Tests::TestHost host;
    UICallbacksBridge bridge;
    UIEntitiesHolder* windowsHolder = nullptr;
    UIEntitiesHolder* panelsHolder = nullptr;
    UIPoolSimple* pool = nullptr;
    std::unique_ptr<HierarchicalLayer> windows;
    std::unique_ptr<FlatLayer> panels;
    std::unique_ptr<HierarchicalLayerController> controller;
    std::unique_ptr<FlatLayerController> flat;

private:
    static UIEntitiesHolder* MakeHolder(const char* name, Engine::GameObject* canvasObject) {
        Engine::GameObject* object = Engine::GameObject::Create(name, &canvasObject->GetTransform());
        auto* rect = object->AddComponent<Engine::RectTransform>();
        // Anchors from 0 to 1 with a size delta of 0 stretch the holder over its whole parent; an
        // 800 by 600 canvas gives an 800 by 600 holder.
        rect->SetAnchorMin(glm::vec2(0.0f));
        rect->SetAnchorMax(glm::vec2(1.0f));
        rect->SetSizeDelta(glm::vec2(0.0f));
        auto* holder = object->AddComponent<UIEntitiesHolder>();
        holder->SetRectTransform(rect);
        holder->SetCanvas(canvasObject->GetComponent<Engine::Canvas>());
        return holder;
    }
    static void Record(Engine::Event<UIEntity*>& event, std::string label) {
        // The lambda owns its copy of the label, and the entity's name is copied into the journal
        // while the event runs, so entries stay readable after the entity is gone.
        event.Subscribe([label](UIEntity* entity) { UiTests::Journal().push_back(label + " " + entity->GetName()); });
    }
};

// GoogleTest creates a new fixture object for each test, so each one starts with its own world and
// an empty journal.
class UiFixture : public ::testing::Test, public UiWorld {};

}  // namespace UiTests
