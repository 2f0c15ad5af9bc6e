/*
 * Gives widget tests a world to run in: a runtime with an active scene, registered UI types,
 * installed pointer events and one canvas to parent widgets to. A test builds a widget on an
 * inactive object, configures it, activates it, then drives it with touches and stepped frames.
 * Time scale, touches, screen and the current click sound are static state, so the fixture resets
 * them as it is set up or torn down.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Touches.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InstallUiEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RegisterPlatformUiInputTypes.h"
#include "platform/ui/RegisterPlatformUiTypes.h"
#include "platform/ui/Screen.h"
#include "tests/support/TestHost.h"
#include "tests/support/TouchSteps.h"
#include "ui_framework/RegisterUiFrameworkTypes.h"
#include "ui_framework/widgets/IUiClickSound.h"

namespace WidgetTests {

// Counts the clicks buttons play and notes them in a journal.
class FakeClickSound : public KorvaneAudio::IUiClickSound {
public:
    // The journal is borrowed and may be null, in which case plays are only counted; a given
    // journal has to outlive this object.
    explicit FakeClickSound(std::vector<std::string>* journal = nullptr) : _journal(journal) {}
    void PlayClick(const Engine::Object& context) override {
        ++plays;
        lastContext = &context;
        if (_journal != nullptr) _journal->push_back("sound");
    }
    int plays = 0;
    const Engine::Object* lastContext = nullptr;

private:
    std::vector<std::string>* _journal;
};

inline const glm::vec2 ScreenCentre(540.0f, 960.0f);

// A test world with pointer events, an overlay canvas and helpers for
// widgets built in code (configured before they wake).
class WidgetWorld : public ::testing::Test {
protected:
    WidgetWorld() {
        // Screen and time scale are static, so values left by an earlier test in the same process
        // would otherwise carry over.
        Engine::Screen::Reset();
        Engine::Time::SetTimeScale(1.0f);
        auto& types = Engine::TypeRegistry::Global();
        Engine::RegisterPlatformUiTypes(types);
        Engine::RegisterPlatformUiInputTypes(types);
        Brask::UICore::RegisterUiFrameworkTypes(types);
        Engine::InstallUiEvents(host.GetRuntime());
        host.GetRuntime().SetActiveScene(&host.GetRuntime().CreateScene("UI"));
        canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::RectTransform>();
        canvas->AddComponent<Engine::Canvas>();
    }
    ~WidgetWorld() override {
        // A test may have installed a sound object that is a local of its body and is gone by now;
        // clearing the pointer keeps later code from calling into it.
        KorvaneAudio::IUiClickSound::SetCurrent(nullptr);
        Engine::Time::SetTimeScale(1.0f);
        Engine::Touches::Reset();
    }

    // An inactive object with a rectangle of `size` centred `offset` from
    // its parent's centre; activate it once configured.
    Engine::GameObject* MakeInactive(const std::string& name, Engine::GameObject* parent, glm::vec2 size = glm::vec2(200.0f),
                                     glm::vec2 offset = glm::vec2(0.0f)) {
        Engine::GameObject* object = Engine::GameObject::Create(name, &parent->GetTransform());
        // Comes before the first component is added, so neither the rectangle nor what the caller
        // adds wakes before the object is activated.
        object->SetActive(false);
        auto* rect = object->AddComponent<Engine::RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(offset);
        return object;
    }

    // A raycast-target widget of type T, configured before it wakes.
    template <typename T>
    T* MakeWidget(const std::string& name, Engine::GameObject* parent, const std::function<void(T&)>& configure = {},
                  glm::vec2 offset = glm::vec2(0.0f)) {
        Engine::GameObject* object = MakeInactive(name, parent, glm::vec2(200.0f), offset);
        object->AddComponent<Engine::Image>();
        T* widget = object->AddComponent<T>();
        // Runs after T exists but before activation, so it can set whatever T reads on waking.
        if (configure) configure(*widget);
        object->SetActive(true);
        return widget;
    }

    void Press(glm::vec2 at = ScreenCentre) { Tests::PressAt(host, at); }
    void MoveTo(glm::vec2 at) { Tests::MoveTouchTo(host, at); }
    void Release() { Tests::ReleaseTouch(host); }
    // Frames of 1/90 s covering at least `seconds`.
    void Wait(float seconds) { host.StepFrames(static_cast<int>(seconds * 90.0f) + 2); }

    Tests::TestHost host;
    Engine::GameObject* canvas = nullptr;
};

}  // namespace WidgetTests
