// The gameplay camera with its five cameras: following a moving avatar, and
// focus after focus (a 30-unit pan, the hold, the return): time per frame and
// heap allocations per steady-state frame (must be zero).
#include <filesystem>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "bench/SteadyFrames.h"
#include "platform/FrameServices.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "world/camera/GameplayCameraModel.h"
#include "world/camera/GameplayCameras.h"
#include "world/camera/TriggerPoint.h"

namespace {

using Tundralis::Gameplay::GameplayCameraModel;

// Builds a small scene, then times one repeated step in which the avatar is moved, a focus is
// started if wanted, the runtime advances and the camera model updates. The same step lambda
// serves the warm-up and the measured run, so the frame counter and the model's state carry over
// from one to the other. Scene objects are created only once the runtime and its scene exist.
Engine::VirtualCamera* MakeVirtual(const char* name, int priority) {
    auto* camera = Engine::GameObject::Create(name)->AddComponent<Engine::VirtualCamera>();
    camera->SetPriority(priority);
    return camera;
}

// range(0): 0 following only, 1 a focus started whenever none runs.
void BM_GameplayCameraFrame(benchmark::State& state) {
    const bool focusing = state.range(0) == 1;
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "tundralis-bench-camera";
    std::filesystem::create_directories(root);
    {
        // The inner block destroys the model, then the runtime, before the runtime's root folder
        // is removed.
        Engine::Runtime runtime(root);
        Engine::InstallFrameServices(runtime);
        runtime.CreateScene("Bench");
        auto* mainObject = Engine::GameObject::Create("Main Camera");
        auto* main = mainObject->AddComponent<Engine::Camera>();
        auto* brain = mainObject->AddComponent<Engine::CameraBrain>();
        auto* transition = MakeVirtual("Transition", 30);
        transition->GetGameObject()->SetActive(false);
        auto* cameras = Engine::GameObject::Create("Cameras")->AddComponent<Tundralis::Gameplay::GameplayCameras>();
        cameras->Setup(main, MakeVirtual("Follow", 10), MakeVirtual("Focus", 20), transition, MakeVirtual("Driving", 40),
                       brain);
        auto* avatar = Engine::GameObject::Create("Avatar");
        auto* target = Engine::GameObject::Create("Target")->AddComponent<Tundralis::Gameplay::TriggerPoint>();
        target->GetTransform()->SetPosition({30.0f, 0.0f, 0.0f});
        GameplayCameraModel::Collaborators collaborators;
        collaborators.cameras = cameras;
        GameplayCameraModel model(std::move(collaborators));
        model.FollowTarget(avatar->GetTransform());
        // Built once out here, since a vector made inside the step would add a heap allocation to
        // the frames being counted.
        const std::vector<Tundralis::Gameplay::ICameraFocusable*> targets{target};

        long long frame = 0;
        auto step = [&] {
            ++frame;
            // Walks along z at 0.02 units a frame, 1.8 a second, and jumps back to the start every
            // ten seconds: frame 899 gives 17.98, frame 900 gives 0.
            avatar->GetTransform().SetPosition({0.0f, 0.0f, static_cast<float>(frame % 900) * 0.02f});
            // The check holds back a new focus until the last one has ended, so focuses follow one
            // another without overlapping.
            if (focusing && !model.IsFocusing()) model.FocusObject(targets, false, false);
            runtime.Step(1.0f / 90.0f);
            model.Update();
        };
        // Warm-up: a few whole focuses grow every list once.
        for (int i = 0; i < 2000; ++i) step();

        BenchAllocations::RunSteadyFrames(state, step, "the steady-state frame allocated");
    }
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_GameplayCameraFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
