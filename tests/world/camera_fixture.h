/*
 * Builds a complete camera scene for tests of the gameplay camera model and records what the model
 * does. The constructor creates the cameras and avatar, hands them to the model with recording
 * fakes, and subscribes to the model's events. Tests then advance time through Step, Run or
 * RunUntil, which move the engine and the model together. Each event is stored with its scaled
 * time, so tests can check both order and duration.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "audio/modules/IDynamicListener.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "player/IVisionBlockPanel.h"
#include "player/character/Character.h"
#include "spine/connection/IGameplayClock.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/support/TestHost.h"
#include "world/camera/GameplayCameraModel.h"
#include "world/camera/GameplayCameras.h"
#include "world/camera/TriggerPoint.h"

namespace CameraTests {

using Tundralis::Gameplay::GameplayCameraModel;
using Tundralis::Gameplay::ICameraFocusable;
using Tundralis::Gameplay::LocationArea;

// The default step of 90 frames per second. Step and the loops in Run and RunUntil share it, so
// counted time and simulated time agree.
constexpr float Frame = 1.0f / 90.0f;

// The gameplay clock as the engine's scaled time, so tweens and holds agree.
class EngineClock : public Tundralis::IGameplayClock {
public:
    float Time() const override { return Engine::Time::ScaledTime(); }
};

// Remembers only where the listener was last sent; at is null before any focus and after a return.
class RecordingListener : public KorvaneAudio::IDynamicListener {
public:
    void MoveToFocusTarget(Engine::Transform* target) override { at = target; }
    void ReturnFromFocusTarget() override { at = nullptr; }
    void Init() override {}
    void SetMainFollowTarget(KorvaneAudio::DynamicListenerHelper*) override {}
    bool IsCurrentMainFollowTarget(const KorvaneAudio::DynamicListenerHelper*) const override { return false; }
    // The duration is ignored, so at stays on the target until ReturnFromFocusTarget is called.
    void MoveToFocusTargetAutoReturn(Engine::Transform* target, float) override { at = target; }
    Engine::Transform* at = nullptr;
};

// Opacity starts at -1 so that a test can tell a panel that was never given a value from one set
// to 0.
class RecordingPanel : public Tundralis::IVisionBlockPanel {
public:
    void Show() override { shown = true; }
    void Hide() override { shown = false; }
    void SetOpacity(float value) override { opacity = value; }
    bool shown = false;
    float opacity = -1.0f;
};

// A scene with the five cameras, an avatar at the origin and a camera model
// on them; Run advances frames and the model together.
class CameraFixture {
public:
    explicit CameraFixture(bool withCameras = true, const Tundralis::Gameplay::GameplayCameraSettings* settings = nullptr) {
        // The registry is static and outlives a single fixture, so entries left by an earlier test
        // are removed before this scene registers its own.
        Tundralis::SceneObjectsRegistry::Clear();
        auto* mainObject = Engine::GameObject::Create("Main Camera");
        main = mainObject->AddComponent<Engine::Camera>();
        brain = mainObject->AddComponent<Engine::CameraBrain>();
        // The four virtual cameras get distinct priorities, from 10 to 40, so no two of them tie.
        // Transition alone starts inactive.
        follow = MakeVirtual("Follow", 10);
        focus = MakeVirtual("Focus", 20);
        transition = MakeVirtual("Transition", 30);
        transition->GetGameObject()->SetActive(false);
        driving = MakeVirtual("Driving", 40);
        follow->Framing().cameraDistance = 12.0f;
        focus->Framing().cameraDistance = 12.0f;
        cameras = Engine::GameObject::Create("Cameras")->AddComponent<Tundralis::Gameplay::GameplayCameras>();
        cameras->Setup(main, follow, focus, transition, driving, brain);
        avatar = Engine::GameObject::Create("Avatar")->AddComponent<Tundralis::Gameplay::Character>();
        GameplayCameraModel::Collaborators collaborators;
        // With withCameras false the camera objects still exist in the scene, but the model is
        // given null and has to cope without them.
        collaborators.cameras = withCameras ? cameras : nullptr;
        collaborators.settings = settings;
        // The clock, listener and panel are passed as plain pointers to members of this fixture,
        // so they must live as long as the model does.
        collaborators.clock = &clock;
        collaborators.character = avatar;
        collaborators.listener = &listener;
        collaborators.visionBlockPanel = &panel;
        collaborators.enableWindows = [this] { calls.push_back("EnableAllWindows"); };
        collaborators.blockInput = [this](bool block) { calls.push_back(block ? "BlockInput" : "UnblockInput"); };
        model = std::make_unique<GameplayCameraModel>(std::move(collaborators));
        // Runs before Record, so nothing raised by this first follow appears in events. Each test
        // starts with an empty log.
        model->FollowTarget(*avatar->GetTransform());
        Record();
    }
    ~CameraFixture() {
        // The model's callbacks write to events, times and calls, which are declared after it and
        // would otherwise be destroyed first. Resetting it here ends the model while those lists,
        // the scene and the registry entries still exist.
        model.reset();
        Tundralis::SceneObjectsRegistry::Clear();
    }

    Engine::VirtualCamera* MakeVirtual(const std::string& name, int priority) {
        auto* camera = Engine::GameObject::Create(name)->AddComponent<Engine::VirtualCamera>();
        camera->SetPriority(priority);
        return camera;
    }

    // A focusable point at `position` in `area`.
    Tundralis::Gameplay::TriggerPoint* MakeTarget(const std::string& name, glm::vec3 position,
                                                  LocationArea area = LocationArea::MainFloor) {
        // The object's name matters, as Note puts it into the event text that tests search for.
        auto* object = Engine::GameObject::Create(name);
        object->GetTransform().SetPosition(position);
        auto* point = object->AddComponent<Tundralis::Gameplay::TriggerPoint>();
        point->SetLocationArea(area);
        return point;
    }

    // Turns each model event into a short text. The bool arguments are dropped, so a test that
    // cares about them needs its own subscription.
    void Record() {
        model->OnCameraFocus.Subscribe([this](Engine::Transform* t, bool) { Note("Focus", t); });
        model->OnCameraFocusRouteTargetChanged.Subscribe([this](Engine::Transform* t, bool) { Note("RouteTarget", t); });
        model->OnCameraFocusTargetReached.Subscribe([this](Engine::Transform* t) { Note("Reached", t); });
        model->AfterFocusOnTargetStartedAction.Subscribe([this](Engine::Transform* t) { Note("AfterStart", t); });
        model->BeforeFocusOnTargetEndedAction.Subscribe([this](Engine::Transform* t) { Note("BeforeEnd", t); });
        model->OnCameraUnFocus.Subscribe([this] { Note("UnFocus", nullptr); });
        model->OnCameraFocusOnTaskObject.Subscribe([this](bool) { Note("TaskObject", nullptr); });
    }

    // A target named Door noted as Reached becomes "Reached Door", while an event with no target
    // is just its word. Both lists grow together, so times[i] belongs to events[i].
    void Note(const std::string& what, Engine::Transform* target) {
        std::string line = what;
        if (target != nullptr) line += " " + target->GetGameObject()->GetName();
        events.push_back(line);
        times.push_back(Engine::Time::ScaledTime());
    }

    void Step(float delta = Frame) {
        // The engine goes first, so the model's Update reads the time of the new frame and not the
        // previous one.
        host.StepFrames(1, delta);
        model->Update();
    }
    void Run(float seconds) {
        // Rounds up to whole frames: Run(0.05f) takes 5 steps, about 0.056 seconds, and zero or
        // less takes none.
        for (float t = 0.0f; t < seconds; t += Frame) Step();
    }
    // Runs until `event` is noted (up to `limit` seconds); its time, or -1.
    float RunUntil(const std::string& event, float limit = 15.0f) {
        // Only events noted after this call count, so an earlier one with the same text is
        // skipped. The text must match in full, target name included.
        const size_t seen = events.size();
        for (float t = 0.0f; t < limit; t += Frame) {
            Step();
            for (size_t i = seen; i < events.size(); ++i)
                if (events[i] == event) return times[i];
        }
        // Reached when the limit runs out. Recorded times start from zero upwards, so -1 cannot be
        // mistaken for one.
        return -1.0f;
    }
    // Searches the whole log from the start without advancing time, and gives the first match. For
    // an event noted at 1 and again at 4 seconds it returns 1, whereas a RunUntil begun between
    // them returns 4.
    float TimeOf(const std::string& event) const {
        for (size_t i = 0; i < events.size(); ++i)
            if (events[i] == event) return times[i];
        return -1.0f;
    }

    // Lets a test write a braced list of concrete points, each converted to the interface pointer
    // that the model's focus calls use.
    static std::vector<ICameraFocusable*> List(std::initializer_list<ICameraFocusable*> items) { return items; }

    // Declared first so that the host exists before the constructor creates any object and is
    // destroyed after all the other members.
    Tests::TestHost host;
    EngineClock clock;
    RecordingListener listener;
    RecordingPanel panel;
    Engine::Camera* main = nullptr;
    Engine::CameraBrain* brain = nullptr;
    Engine::VirtualCamera* follow = nullptr;
    Engine::VirtualCamera* focus = nullptr;
    Engine::VirtualCamera* transition = nullptr;
    Engine::VirtualCamera* driving = nullptr;
    Tundralis::Gameplay::GameplayCameras* cameras = nullptr;
    Tundralis::Gameplay::Character* avatar = nullptr;
    std::unique_ptr<GameplayCameraModel> model;
    std::vector<std::string> events;
    std::vector<float> times;
    // Holds window and input callbacks in call order, apart from events and without times.
    std::vector<std::string> calls;
};

}  // namespace CameraTests
