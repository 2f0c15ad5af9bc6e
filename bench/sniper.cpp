// Sniper mode and the shooting range. A scoped frame: the mode at a position,
// fully scoped, a finger dragging on the screen (the scope camera's aim with
// its limits and inertia), the hands following the aim, and the sniper
// window's frame tick (the scope edge, the task-panel check). A challenge
// frame: a running daily challenge whose six dummies move along their row
// (with their colliders), the mini-game's seconds tick every 90 frames.
// Time per frame and heap allocations per steady-state frame (must be zero).

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/AllocationCounter.h"
#include "bench/SteadyFrames.h"
#include "combat/ISniperModeControls.h"
#include "combat/ISniperModeEvents.h"
#include "combat/minigame/SniperMiniGameModel.h"
#include "combat/minigame/SniperMiniGameRewardsSettings.h"
#include "combat/minigame/SniperMiniGameSettings.h"
#include "combat/range/DailyChallengeDummy.h"
#include "combat/range/DailyChallengeDummyAutoCloseBehaviour.h"
#include "combat/range/DailyChallengeDummyDynamicMoveBehaviour.h"
#include "combat/range/ShootingRangePosition.h"
#include "combat/sniper/SniperCamera.h"
#include "combat/sniper/SniperHandsAnimation.h"
#include "combat/sniper/SniperHandsVisual.h"
#include "combat/sniper/SniperModeModel.h"
#include "combat/sniper/SniperModeSettings.h"
#include "combat/sniper/SniperPosition.h"
#include "combat/sniper/windows/SniperModeWindowViewModel.h"
#include "framework/RemoteGameConfig.h"
#include "framework/SerializableGuid.h"
#include "framework/pools/EffectObjectPool.h"
#include "items/ItemId.h"
#include "items/Rarity.h"
#include "items/catalogue/SniperRifleSettings.h"
#include "items/inventory/EquipmentHolder.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/EquipmentSlot.h"
#include "items/inventory/GunComponentsHolder.h"
#include "items/inventory/SniperRifle.h"
#include "platform/FrameServices.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/camera/Renderer.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/Clock.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/input/Touches.h"
#include "platform/physics/BoxCollider.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/time/TimeModel.h"

namespace {

using namespace Tundralis::Gameplay;

// Both benchmarks step the runtime by this. The challenge frame's step counts 90 such frames as
// one second, so changing the rate here means changing that 90 as well.
constexpr float Frame = 1.0f / 90.0f;
// Sets the pooled dummies, the first settings curve, the number asked for in SetDummies and the
// check after the warm-up together, so the pool holds exactly one dummy for each one wanted.
constexpr int MovingDummies = 6;

// A runtime over a scratch folder with the frame services and one scene; `run` gets it.
template <typename Run>
void InBenchScene(const char* folder, Run&& run) {
    // Each caller passes a folder name of its own, so the two benchmarks never share files.
    const std::filesystem::path root = std::filesystem::temp_directory_path() / folder;
    std::filesystem::create_directories(root);
    {
        // The inner braces end the runtime's life before the folder is removed below, so nothing
        // of the runtime is left when its root goes away. Whatever `run` made as a local is gone
        // earlier still, when the call returns.
        Engine::Runtime runtime(root);
        Engine::InstallFrameServices(runtime);
        runtime.CreateScene("Bench");
        // The layer names are static state that outlives the runtime, so they are emptied again
        // after the run instead of leaking into the next benchmark.
        Engine::LayerMask::Set({{"Default", 0}});
        run(runtime);
        Engine::LayerMask::Set({});
    }
    std::filesystem::remove_all(root);
}

// A position at the origin looking along +Z: the scope camera under its
// movement container, a zoom reference, the hands with one renderer.
SniperPosition* MakePosition(SniperHandsAnimation*& handsAnimation) {
    // Builds the tree from the root down and returns the position component. The root stays
    // inactive until the end, so the components on it first become active when Setup has given
    // them all their references.
    auto* root = Engine::GameObject::Create("SniperPosition");
    root->SetActive(false);
    Engine::Transform* rootTransform = &root->GetTransform();
    auto* characterContainer = Engine::GameObject::Create("CharacterContainer", rootTransform);
    auto* rig = Engine::GameObject::Create("CameraRig", rootTransform);
    rig->GetTransform().SetLocalPosition({0.0f, 1.2f, 0.0f});
    auto* cameraObject = Engine::GameObject::Create("Camera", &rig->GetTransform());
    auto* lens = cameraObject->AddComponent<Engine::VirtualCamera>();
    lens->SetEnabled(false);
    auto* zoomReference = Engine::GameObject::Create("ZoomIn", &rig->GetTransform());
    // A child of the rig like the camera, so it moves along with the aim and stays 0.2 ahead of
    // the rig's own origin.
    zoomReference->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.2f});
    auto* handsContainer = Engine::GameObject::Create("HandsContainer", rootTransform);
    auto* handsObject = Engine::GameObject::Create("Hands", &handsContainer->GetTransform());
    auto* rifleHolder = Engine::GameObject::Create("RifleHolder", &handsObject->GetTransform());
    auto* arms = Engine::GameObject::Create("Arms", &handsObject->GetTransform())->AddComponent<Engine::Renderer>();
    // Handed back through the reference parameter because the caller has to raise the clip's
    // FullyScoped event itself.
    handsAnimation = handsObject->AddComponent<SniperHandsAnimation>();
    auto* hands = handsObject->AddComponent<SniperHandsVisual>();
    hands->Setup(handsAnimation, &rifleHolder->GetTransform(), {arms});
    // Switched off on its own account, apart from the inactive root: the caller activates the mode
    // with hands that start hidden.
    handsObject->SetActive(false);
    auto* muzzle = Engine::GameObject::Create("Muzzle", &cameraObject->GetTransform());
    auto* camera = root->AddComponent<SniperCamera>();
    camera->Setup(lens, &rig->GetTransform(), &zoomReference->GetTransform());
    camera->SetFieldsOfView(40.0f, 15.0f);
    camera->SetRanges(10.0f, 40.0f, 40.0f);
    auto* position = root->AddComponent<SniperPosition>();
    position->SetSniperPositionId(SerializableGuid("3f6b2c1e-8d4a-4e7b-9c15-2a7e0d9b4f61"));
    // Comes last of the wiring because it takes the camera and the hands, which have had their own
    // Setup by now, and the muzzle under the camera object.
    position->Setup(nullptr, &characterContainer->GetTransform(), &handsContainer->GetTransform(), camera,
                    &muzzle->GetTransform(), hands);
    root->SetActive(true);
    return position;
}

// The benchmark library may call this several times while it looks for an iteration count, so each
// call builds the whole scene anew and puts the static touch state back at the end.
void BM_ScopedFrame(benchmark::State& state) {
    InBenchScene("tundralis-bench-sniper-scoped", [&state](Engine::Runtime& runtime) {
        Engine::Touches::Reset();

        // The equipment manager refers to the holder and the components, so both are declared
        // before it and destroyed after it.
        Tundralis::EquipmentHolder holder{nullptr};
        Tundralis::GunComponentsHolder components{nullptr};
        Tundralis::EquipmentManager equipment{holder, components};
        Tundralis::SniperRifleSettings rifleSettings;
        rifleSettings.SetEquipmentSlot(Tundralis::EquipmentSlot::Sniper);
        auto rifle = std::make_unique<Tundralis::SniperRifle>("sniper-1", Tundralis::Rarity::Common, rifleSettings, 1, 1,
                                                              false);
        // The plain pointer is taken before the move, since the unique_ptr is null afterwards. The
        // holder owns the rifle from AddItem on, and EquipItem gets the same object.
        Tundralis::SniperRifle* made = rifle.get();
        holder.AddItem(Tundralis::ItemId::Sniper_14, std::move(rifle));
        equipment.EquipItem(*made);

        SniperModeSettings settings;
        SniperHandsAnimation* handsAnimation = nullptr;
        SniperPosition* position = MakePosition(handsAnimation);
        SniperModeModel::Collaborators c;
        c.equipment = &equipment;
        c.settings = &settings;
        SniperModeModel mode(std::move(c));

        // Declared before the view model, like `now` below, because the view model keeps a pointer
        // to the event and a clock that reads `now` by reference. Both must outlive it.
        Engine::Event<int> frameTick;
        Tundralis::UI::SniperModeWindowViewModel::Collaborators window;
        window.sniperMode = &mode;
        window.frameTick = &frameTick;
        float now = 0.0f;
        window.clock = [&now] { return now; };
        auto windowViewModel = std::make_unique<Tundralis::UI::SniperModeWindowViewModel>(std::move(window));

        // The order matters: the mode needs an active position before it can zoom, and the hands'
        // event belongs to a zoom already begun.
        mode.ActivateSniperMode(*position);
        mode.ZoomIn();
        // The hands' scope-in clip has reached its event.
        handsAnimation->FullyScoped();

        // One finger on the aiming area, swept left and right.
        constexpr int Finger = 7;
        Engine::Touches::Begin(Finger, {540.0f, 900.0f});
        long long frame = 0;
        // The finger moves before the runtime steps, so the step works with this frame's touch.
        // The clock goes on before the tick is raised, so the window reads the time at the end of
        // the frame. The sweep runs x from 240 to 840 in about 126 frames and y from 850 to 950 in
        // about 209, so the path does not simply repeat with each sweep.
        auto step = [&] {
            ++frame;
            const float x = 540.0f + 300.0f * std::sin(static_cast<float>(frame) * 0.05f);
            Engine::Touches::Move(Finger, {x, 900.0f + 50.0f * std::cos(static_cast<float>(frame) * 0.03f)});
            runtime.Step(Frame);
            now += Frame;
            frameTick.Raise(static_cast<int>(frame));
        };
        // Warm-up: the camera flight, the zoom and a few sweeps.
        for (int i = 0; i < 3000; ++i) step();
        const SniperCamera* camera = position->GetSniperCamera();
        // Read after frame 3000, where the finger is in mid-sweep: 300 * 0.05 * cos(150) is about
        // 10 screen units a frame. A camera that follows the finger is therefore turning now; at
        // the end of a sweep the speed could be near zero and the check would mean nothing.
        const bool turning = glm::length(camera->CurrentRotationVelocity()) >= 1.0f;
        // An idle scope would also run fast and without allocating, so the frames are measured
        // only once the scope is shown to be at work. Otherwise the run is reported as an error
        // and gives no time.
        if (!windowViewModel->IsScoped().Value() || !camera->ReadyToShoot() || !turning)
            state.SkipWithError("the scope is not zoomed in and turning");
        else
            BenchAllocations::RunSteadyFrames(state, step, "the steady-state scoped frame allocated");
        // This teardown runs after a skipped run too. The view model goes before the mode it
        // points to, and the mode before the equipment it uses, which is destroyed as the lambda
        // returns.
        Engine::Touches::End(Finger);
        windowViewModel->Dispose();
        mode.DeactivateSniperMode(0.0f);
        mode.Dispose();
        Engine::Touches::Reset();
    });
}
BENCHMARK(BM_ScopedFrame)->Unit(benchmark::kMicrosecond);

// The mini-game's view of sniper mode: the range is the active position.
class RangeMode : public Tundralis::ISniperModeControls, public Tundralis::ISniperModeEvents {
public:
    // Null until the benchmark sets `position`, which it does before it builds the mini-game
    // model.
    Engine::Component* ActiveSniperPositionComponent() const override { return position; }
    // The setters do nothing: there is no window or scope camera in the challenge scene for them
    // to act on.
    void SetControlsLocked(bool) override {}
    void SetTaskViewForcedHidden(bool) override {}
    void SetScopeCameraActive(bool) override {}
    const Engine::ScriptableObject* SniperSettingsAsset() const override { return nullptr; }
    // Returns the member itself, so what the benchmark raises on `activeStateChanged` reaches
    // whoever subscribed through the interface.
    Engine::Event<bool>& ActiveStateChanged() override { return activeStateChanged; }

    // Not owned; it points to the range component in the scene.
    Engine::Component* position = nullptr;
    Engine::Event<bool> activeStateChanged;
};

// A pooled daily dummy that moves along its row, with a body to be hit.
void AddPooledDummy(Brask::EffectObjectPool& pool) {
    // Wired while inactive, activated when complete and then released into the pool, from which
    // the mini-game draws it by item type.
    auto* object = Engine::GameObject::Create("Daily");
    object->SetActive(false);
    // The body hangs under the flip node, so its collider turns with the dummy as it rises and
    // falls.
    auto* flip = Engine::GameObject::Create("Flip", &object->GetTransform());
    auto* body = Engine::GameObject::Create("Body", &flip->GetTransform());
    body->GetTransform().SetLocalPosition({0.0f, 0.9f, 0.0f});
    body->AddComponent<Engine::BoxCollider>()->SetSize({0.6f, 1.0f, 0.3f});
    auto* autoClose = Engine::GameObject::Create("AutoClose", &object->GetTransform())
                          ->AddComponent<DailyChallengeDummyAutoCloseBehaviour>();
    auto* move = Engine::GameObject::Create("Move", &object->GetTransform())
                     ->AddComponent<DailyChallengeDummyDynamicMoveBehaviour>();
    // Both behaviours start disabled. The dummy knows them only through the mappings below, which
    // must cover each type that the challenge settings list for it.
    autoClose->SetEnabled(false);
    move->SetEnabled(false);
    auto* dummy = object->AddComponent<DailyChallengeDummy>();
    dummy->SetSelfInit(false);
    // The two rotations of the flip node, 90 degrees apart about X.
    dummy->SetRotations(&flip->GetTransform(), {0.0f, 0.0f, 0.0f}, {-90.0f, 0.0f, 0.0f});
    dummy->SetTimings(0.3f, 0.3f, 0.2f, Engine::Ease::OutSine);
    dummy->SetBehaviourMappings(
        {{DailyDummyBehaviourType::AutoClose, autoClose}, {DailyDummyBehaviourType::DynamicMove, move}});
    object->SetActive(true);
    // The item type has to match the one in the settings' dummy entry, or the mini-game would look
    // for its dummies in another part of the pool.
    pool.Release(Brask::EffectObjectPoolItemType::ShootingRangeDummyEnemy, object);
}

void BM_ChallengeFrame(benchmark::State& state) {
    InBenchScene("tundralis-bench-sniper-challenge", [&state](Engine::Runtime& runtime) {
        // A fixed start makes the challenge independent of the day and hour of the run. From here
        // time moves only when the step advances it, until the device clock is restored at the
        // end.
        Engine::Clock::Set(1800000000);
        // The registry is static, so entries from an earlier call must not be found by this one.
        // It is cleared again on the way out.
        Tundralis::SceneObjectsRegistry::Clear();

        auto* pool = Engine::GameObject::Create("Pool")->AddComponent<Brask::EffectObjectPool>();
        pool->Settings()->SetPoolItems({Brask::PoolItem{Brask::EffectObjectPoolItemType::ShootingRangeDummyEnemy, {}, 0},
                                        Brask::PoolItem{Brask::EffectObjectPoolItemType::ShootingRangeDummySurvivor, {}, 0}});
        // The scene's pool, initialised on its first use: before the dummies go in.
        (void)Brask::EffectObjectPool::Instance();
        for (int i = 0; i < MovingDummies; ++i) AddPooledDummy(*pool);

        // One 8-unit row across the view 15 units ahead: eight slots.
        auto* holder = Engine::GameObject::Create("Row");
        holder->GetTransform().SetPosition({0.0f, 0.0f, 15.0f});
        auto* a = Engine::GameObject::Create("A", &holder->GetTransform());
        a->GetTransform().SetLocalPosition({-4.0f, 0.0f, 0.0f});
        auto* b = Engine::GameObject::Create("B", &holder->GetTransform());
        b->GetTransform().SetLocalPosition({4.0f, 0.0f, 0.0f});
        auto* rangeObject = Engine::GameObject::Create("Range");
        rangeObject->SetActive(false);
        auto* range = rangeObject->AddComponent<ShootingRangePosition>();
        range->SetSniperPositionId(SerializableGuid("5a1e0000-0000-4000-8000-000000000001"));
        // Row 0 is the one the check after the warm-up asks for its dummies. The holder carries
        // the row's place in the world, and A and B are its ends.
        range->SetRows({{0, {&holder->GetTransform(), &a->GetTransform(), &b->GetTransform()}}});
        rangeObject->SetActive(true);

        // Six moving dummies up for the whole (long) challenge: no timeouts, so no closes.
        SniperMiniGameSettings settings;
        settings.SetTiming(1000000, 0, 1);
        // Constant curves keep the demand level through the whole challenge, so late iterations
        // carry the same load as early ones.
        settings.SetCurves(Engine::AnimationCurve::Constant(0.0f, 1.0f, static_cast<float>(MovingDummies)),
                           Engine::AnimationCurve::Constant(0.0f, 1.0f, 0.0f),
                           Engine::AnimationCurve::Constant(0.0f, 1.0f, 0.3f));
        // Ties the dummy type to the pool item that AddPooledDummy filled and to the two
        // behaviours it mapped.
        settings.SetDummies({{DailyDummyType::DefaultMovableDummy, Brask::EffectObjectPoolItemType::ShootingRangeDummyEnemy,
                              {DailyDummyBehaviourType::AutoClose, DailyDummyBehaviourType::DynamicMove}, {}}},
                            {{0, MovingDummies, {DailyDummyType::DefaultMovableDummy}}}, {});
        settings.SetMoveBehaviourSpeed(0.2f);
        SniperMiniGameRewardsSettings rewards;
        // The rewards come from the default-constructed config's JSON text, so this benchmark
        // reads no file for them.
        ReadJson(nlohmann::json::parse(Brask::RemoteGameConfig().sniperMiniGameRewards), rewards);

        Tundralis::TimeModel time;
        RangeMode mode;
        mode.position = range;
        SniperMiniGameModel::Collaborators c;
        // One object plays both parts, so the position that the model asks for and the event it
        // listens to belong to the same mode.
        c.sniperMode = &mode;
        c.sniperEvents = &mode;
        c.timeModel = &time;
        c.localSettings = &settings;
        c.rewardsSettings = &rewards;
        SniperMiniGameModel miniGame(std::move(c));
        // Raised only now because the model has to exist to hear it, and before entering the
        // challenge, which takes place in an active sniper mode.
        mode.activeStateChanged.Raise(true);
        miniGame.EnterDailyChallenge();

        long long frame = 0;
        int second = 0;
        // On every 90th frame the clock advances before the tick is raised, so handlers that read
        // the time see the new second. Frame 90 raises 1, frame 180 raises 2, and the warm-up's
        // 3000 frames raise 33 ticks.
        auto step = [&] {
            ++frame;
            runtime.Step(Frame);
            if (frame % 90 == 0) {
                Engine::Clock::Advance(1.0);
                time.SecondsTick.Raise(++second);
            }
        };
        // Warm-up: the dummies rise and run their tracks a few times.
        for (int i = 0; i < 3000; ++i) step();
        // A copy of the list. The position of its first dummy is kept and compared ten frames
        // later, to show that the dummies really move and do not merely stand.
        const std::vector<DailyChallengeDummy*> up = range->DailyDummiesInRow(0);
        const glm::vec3 was = up.empty() ? glm::vec3(0.0f) : up.front()->GetTransform()->GetPosition();
        for (int i = 0; i < 10; ++i) step();
        // The count is tested first, so front() is never called on an empty list. With fewer than
        // six dummies, or a first one that stood still, the frame would look cheaper than it is,
        // so the run is reported as an error.
        if (up.size() != static_cast<size_t>(MovingDummies) || up.front()->GetTransform()->GetPosition() == was)
            state.SkipWithError("the challenge did not raise its six moving dummies");
        else
            BenchAllocations::RunSteadyFrames(state, step, "the steady-state challenge frame allocated");
        state.counters["dummies"] = benchmark::Counter(static_cast<double>(MovingDummies));
        // The mode is reported as ended before the model is disposed, while the model can still
        // react to it.
        mode.activeStateChanged.Raise(false);
        miniGame.Dispose();
        Engine::Clock::UseDeviceClock();
        Tundralis::SceneObjectsRegistry::Clear();
    });
}
BENCHMARK(BM_ChallengeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
