/*
 * Plays a scene's intro, outro and task cinematics and switches gameplay off around them. Requests
 * end in PlayCinematic, which disables gameplay, starts the director and listens for its Stopped
 * event; OnCinematicStopped then restores gameplay and moves on. _playingCinematic and _stoppedId
 * describe the one running director, and ForceStopPlaying uses them to end it without that
 * follow-up. Session events drive the outro and the task cinematics, and tweens borrow the same
 * gameplay switch through PlayTweenCinematic. Many parts of the context may be null, and the step
 * that needs them is then skipped.
 */
#include "world/cinematics/CinematicModelBase.h"

#include <algorithm>
#include <utility>

#include "audio/mixer/IAudioMixerControl.h"
#include "crafting/IFlyingResources.h"
#include "framework/animation/RenderFeatureHelper.h"
#include "items/inventory/EquipmentSlotHelper.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/CharacterController.h"
#include "platform/timeline/PlayableDirector.h"
#include "player/character/Character.h"
#include "player/character/CharacterAnimationModel.h"
#include "player/character/CharacterMovementModel.h"
#include "player/character/CharacterVisual.h"
#include "player/character/CharacterVisualModel.h"
#include "player/character/FlareModel.h"
#include "player/gathering/CharacterGatheringModel.h"
#include "player/world/LadderModel.h"
#include "sdk/IAdBannerAutoRefresh.h"
#include "sdk/IInterstitialsSwitch.h"
#include "spine/gameplay/CinematicConfig.h"
#include "spine/gameplay/GameplaySceneContext.h"
#include "spine/gameplay/ICinematicObjectReferences.h"
#include "spine/gameplay/IInteractionMarkers.h"
#include "spine/progress/IStoryProgress.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tasks/core/IGameplaySessionTasks.h"
#include "tasks/core/Task.h"
#include "tasks/core/TaskSettings.h"
#include "ui_framework/facade/UIModel.h"
#include "world/camera/IGameplayCameraEvents.h"
#include "world/cinematics/CinematicObjectSceneReferenceData.h"
#include "world/cinematics/ICharacterCombatSwitch.h"
#include "world/cinematics/ICompanionsSpawnSwitch.h"
#include "world/cinematics/IDefencesSwitch.h"
#include "world/cinematics/IEntitiesSpawnSwitch.h"
#include "world/cinematics/IGameplayWindowsPresenter.h"
#include "world/cinematics/ISpeechBubblesSwitch.h"
#include "world/cinematics/SceneCinematic.h"
#include "world/temperature/TemperatureModel.h"

namespace Tundralis::Gameplay {

namespace {

// Gives null both when the config has no director and when its component is not a
// PlayableDirector, so callers need only one check.
Engine::PlayableDirector* DirectorOf(const CinematicConfig& config) {
    return dynamic_cast<Engine::PlayableDirector*>(config.Director());
}

}  // namespace

std::vector<std::string> CinematicModelBase::SceneCinematicIds(const GameplaySceneContext* context) {
    std::vector<std::string> ids;
    if (context == nullptr) return ids;
    if (context->IntroCinematic().Director() != nullptr) ids.push_back(context->IntroCinematic().CinematicId());
    if (context->OutroCinematic().Director() != nullptr) ids.push_back(context->OutroCinematic().CinematicId());
    // Task cinematics are listed without a director check, unlike the intro and outro.
    for (const auto& entry : context->TaskBasedCinematics()) ids.push_back(entry.second.CinematicId());
    return ids;
}

// _data is built from the scene context held in _context, so _context must be initialised first.
// Cinematics already in the registry are picked up here; later ones need their own
// RegisterSceneCinematic call.
CinematicModelBase::CinematicModelBase(CinematicModelContext context)
    : _context(std::move(context)), _data(SceneCinematicIds(_context.sceneContext)) {
    for (SceneCinematic* cinematic : SceneObjectsRegistry::GetAllGuidOwners<SceneCinematic>())
        RegisterSceneCinematic(*cinematic);
    if (_context.session != nullptr) {
        // The session may have no level event, hence the pointer test. Both subscriptions capture
        // this object, so Dispose resets them.
        if (Engine::Event<>* completed = _context.session->LevelCompletedEvent())
            _levelCompleted = Engine::Subscription(*completed, [this] { OnLevelCompleted(); });
        _currentTaskChanged = Engine::Subscription(_context.session->CurrentTaskChangedEvent(),
                                                   [this](Tasks::Task* previous, Tasks::Task* next) {
                                                       CurrentTaskChanged(previous, next);
                                                   });
    }
}

CinematicModelBase::~CinematicModelBase() { Dispose(); }

// The destructor calls this too, so the flag makes a second call do nothing. _life is dropped
// before the tween is killed: the kill callback then finds it expired and does not switch gameplay
// back on during teardown.
void CinematicModelBase::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _life.reset();
    _playingTween.Kill();
    if (_playingCinematic.Get() != nullptr) {
        // Stopping this way skips OnCinematicStopped, so the mixer's cinematic state is ended
        // here, with a time of 0 instead of MixerCinematicEndTime.
        ForceStopPlaying();
        if (KorvaneAudio::IAudioMixerControl* mixer = Mixer()) mixer->CinematicEnd(0.0f);
    }
    _levelCompleted.Reset();
    _currentTaskChanged.Reset();
}

void CinematicModelBase::PlayTweenCinematic(Engine::Tween tween) {
    if (_disposed || !tween.IsActive()) return;
    _playingTween = tween;
    // Shared by the three callbacks (0 waiting, 1 started, 2 ended): gameplay goes off once and comes back once.
    auto phase = std::make_shared<int>(0);
    std::weak_ptr<bool> life = _life;
    // Serves both completion and kill. Starting moves the phase from 0 to 1 and disables gameplay;
    // completion moves it to 2 and enables gameplay; a kill after that sees 2 and returns. A tween
    // killed before it started is still at 0, so gameplay is not touched.
    const auto end = [this, life, phase] {
        if (life.expired() || *phase != 1) return;
        *phase = 2;
        EnableGameplay();
    };
    tween.OnStart([this, life, phase] {
             if (life.expired() || *phase != 0) return;
             *phase = 1;
             DisableGameplay();
         })
        .OnComplete(end)
        .OnKill(end);
}

// The mixer is fetched through a callable at each use, so callers must allow for null every time.
KorvaneAudio::IAudioMixerControl* CinematicModelBase::Mixer() const {
    return _context.mixer ? _context.mixer() : nullptr;
}

Engine::SubscriptionId CinematicModelBase::SubscribeIntroCinematicStopped(std::function<void()> handler) {
    return _introCinematicStopped.Subscribe(std::move(handler));
}

bool CinematicModelBase::UnsubscribeIntroCinematicStopped(Engine::SubscriptionId id) {
    return _introCinematicStopped.Unsubscribe(id);
}

void CinematicModelBase::RegisterSceneCinematic(SceneCinematic& cinematic) {
    // Added before the lookup, so a cinematic without reference data stays registered and only
    // gets a warning.
    _sceneCinematics.emplace_back(&cinematic);
    Engine::Component* found = _context.sceneContext != nullptr
                                   ? _context.sceneContext->GetCinematicObjectReferenceData(cinematic.CinematicId())
                                   : nullptr;
    auto* references = dynamic_cast<ICinematicObjectReferences*>(found);
    if (references == nullptr) {
        Engine::Log::Warning(NoReferenceDataMessage + cinematic.CinematicId(), cinematic.GetGameObject());
        return;
    }
    cinematic.InjectCinematcReferences(references->References());
}

void CinematicModelBase::UnregisterSceneCinematic(SceneCinematic& cinematic) {
    _sceneCinematics.erase(std::remove_if(_sceneCinematics.begin(), _sceneCinematics.end(),
                                          [&cinematic](const Engine::Ref<SceneCinematic>& registered) {
                                              // Entries whose cinematic is already gone are swept
                                              // out in the same pass.
                                              return registered.Get() == &cinematic || registered.Get() == nullptr;
                                          }),
                           _sceneCinematics.end());
}

bool CinematicModelBase::TryShowIntro() {
    if (_context.sceneContext == nullptr) return false;
    const CinematicConfig& intro = _context.sceneContext->IntroCinematic();
    if (intro.Director() == nullptr) return false;
    // A seen intro plays again only when it is repeatable; seen and not repeatable returns false,
    // which tells the caller that nothing was started.
    if (_data.IsSeen(intro.CinematicId()) && !intro.IsRepeatable()) return false;
    PlayCinematic(intro, false);
    return true;
}

bool CinematicModelBase::TryShowOutro() {
    if (_context.sceneContext == nullptr) return false;
    const CinematicConfig& outro = _context.sceneContext->OutroCinematic();
    if (outro.Director() == nullptr) return false;
    if (_data.IsSeen(outro.CinematicId()) && !outro.IsRepeatable()) return false;
    PlayCinematic(outro, true);
    _data.UpdateCinematicStatus(outro.CinematicId(), true);
    return true;
}

// When TryShowOutro returns true, loading the next scene is left to OnCinematicStopped, which does
// it once the outro ends. When it returns false, the next scene is loaded here at once.
void CinematicModelBase::OnLevelCompleted() {
    if (!AdvancesStoryOnLevelCompleted()) return;
    // The story moves on first: quitting during the outro resumes in the next scene.
    if (_context.globalProgress != nullptr) _context.globalProgress->CompleteScene();
    if (!TryShowOutro() && _context.globalProgress != nullptr) _context.globalProgress->LoadNextScene();
}

// The director is resolved before anything is switched off, so a config without a usable one is
// logged and leaves gameplay and a running cinematic as they were. disableFrost only has an effect
// when the config brings a character visual.
void CinematicModelBase::PlayCinematic(const CinematicConfig& cinematic, bool disableFrost) {
    Engine::PlayableDirector* director = DirectorOf(cinematic);
    if (director == nullptr) {
        Engine::Log::Error(NoDirectorMessage + cinematic.CinematicId());
        return;
    }
    // The first one's stopped handling does not run: gameplay stays off until this one ends.
    if (_playingCinematic.Get() != nullptr) ForceStopPlaying();
    DisableGameplay();
    TryUpdateCharacterVisual(dynamic_cast<CharacterVisual*>(cinematic.CharacterVisual()), disableFrost);
    if (_context.ui != nullptr) _context.ui->HideAllPanels();
    ShowCinematicWindow(cinematic.HideBlackBars());
    _playingCinematic = director;
    director->GetGameObject()->SetActive(true);
    director->Play();
    // Marked as seen at the start, so a cinematic that is cut short later still counts as seen.
    _data.UpdateCinematicStatus(cinematic.CinematicId(), true);
    _stoppedId = director->Stopped.Subscribe([this](Engine::PlayableDirector* stopped) { OnCinematicStopped(stopped); });
}

// Unsubscribing before Stop keeps OnCinematicStopped from running, so gameplay stays off and the
// caller decides what follows. PlayCinematic relies on this to go from one cinematic to the next.
// With nothing playing, the call has no effect.
void CinematicModelBase::ForceStopPlaying() {
    Engine::PlayableDirector* director = _playingCinematic.Get();
    _playingCinematic = nullptr;
    if (director == nullptr) return;
    director->Stopped.Unsubscribe(_stoppedId);
    director->Stop();
    director->GetGameObject()->SetActive(false);
}

// Handles a cinematic that ended without ForceStopPlaying. The outro goes on to load the next
// scene and leaves the cinematic window up; the others hide that window first, and the intro then
// opens the gameplay window.
void CinematicModelBase::OnCinematicStopped(Engine::PlayableDirector* director) {
    EnableGameplay();
    director->GetGameObject()->SetActive(false);
    director->Stopped.Unsubscribe(_stoppedId);
    _playingCinematic = nullptr;
    const GameplaySceneContext* context = _context.sceneContext;
    // The finished cinematic is recognised by its director, so the intro, the outro and the task
    // cinematics need separate directors to be told apart.
    const bool outro = context != nullptr && DirectorOf(context->OutroCinematic()) == director;
    const bool intro = context != nullptr && DirectorOf(context->IntroCinematic()) == director;
    if (outro) {
        if (_context.globalProgress != nullptr) _context.globalProgress->LoadNextScene();
    } else if (_context.windows != nullptr) {
        _context.windows->HideCinematicWindow();
    }
    if (intro) IntroCinematicStopped();
}

// Reacts to the task being left, not to the one that begins, and does nothing when there was no
// previous task. The cinematic is looked up by the settings' name first; the GUID is tried only if
// that finds nothing and the GUID is not empty.
void CinematicModelBase::CurrentTaskChanged(Tasks::Task* previousTask, Tasks::Task*) {
    if (previousTask == nullptr || _context.sceneContext == nullptr) return;
    const Tasks::TaskSettings& settings = previousTask->Settings();
    const CinematicConfig* config = _context.sceneContext->FindTaskBasedCinematic(settings.GetName());
    if (config == nullptr && !settings.Guid().empty())
        config = _context.sceneContext->FindTaskBasedCinematic(settings.Guid());
    // Seen flags are not consulted: a task's cinematic plays each time its task completes.
    if (config != nullptr) PlayCinematic(*config, true);
}

void CinematicModelBase::IntroCinematicStopped() {
    if (_context.windows != nullptr && _context.models != nullptr) _context.windows->ShowGameplayWindow(*_context.models, {});
}

void CinematicModelBase::ShowCinematicWindow(bool withoutBlackBars) {
    if (_context.windows != nullptr) _context.windows->ShowCinematicWindow(withoutBlackBars);
}

// shown is passed on only when both the presenter and the models are present; otherwise it is
// dropped without being called.
void CinematicModelBase::HideCinematicWindowAndShowGameplay(std::function<void()> shown) {
    if (_context.windows == nullptr) return;
    _context.windows->HideCinematicWindow();
    if (_context.models == nullptr) return;
    UI::IGameplayWindowsPresenter::GameplayWindowOptions options;
    options.shown = std::move(shown);
    _context.windows->ShowGameplayWindow(*_context.models, std::move(options));
}

void CinematicModelBase::DisablePlayerFeatures() {
    if (_context.session != nullptr) _context.session->EnableAutoShowTaskTarget(false);
    // This ends a running camera focus before it returns, so no focus is still in progress when
    // the director starts.
    if (_context.camera != nullptr) _context.camera->SetEnabled(false);
    if (_context.movement != nullptr) _context.movement->SetEnabled(false);
    if (_context.gathering != nullptr) _context.gathering->SetEnabled(false);
    if (_context.temperature != nullptr) _context.temperature->SetEnabled(false);
    if (_context.speechBubbles != nullptr) _context.speechBubbles->SetEnabled(false);
    if (_context.ladders != nullptr) _context.ladders->SetEnabled(false);
    if (_context.flares != nullptr) _context.flares->SetEnabled(false);
    if (_context.combat != nullptr) _context.combat->SetEnabled(false);
}

void CinematicModelBase::SetAdvertsEnabled(bool enabled) {
    if (_context.interstitials != nullptr) _context.interstitials->SetInterstitialsEnabled(enabled);
    if (_context.adBanner != nullptr) _context.adBanner->EnableAdBannerAutoRefresh(enabled);
}

// _context.character must not be null here, which DisableGameplay checks before calling. The
// character's controller may be missing.
void CinematicModelBase::DisableCharacter() {
    if (_context.characterAnimation != nullptr) _context.characterAnimation->OnGameplayDisabledByCinematic();
    if (Engine::CharacterController* controller = _context.character->CharacterController())
        controller->SetEnabled(false);
}

// Counterpart of EnableGameplay: a system switched off here needs its line there too, or it stays
// off after the cinematic. When one cinematic replaces another this runs twice with no
// EnableGameplay in between, so each step has to bear being repeated.
void CinematicModelBase::DisableGameplay() {
    DisablePlayerFeatures();
    if (_context.spawning != nullptr) _context.spawning->SetEnabled(false);
    if (_context.companions != nullptr) _context.companions->SetEnabled(false);
    if (_context.defences != nullptr) _context.defences->SetEnabled(false);
    SetAdvertsEnabled(false);
    Brask::RenderFeatureHelper::EnableCharacterVisibilityThroughObstacles(false);
    if (_context.character != nullptr) {
        DisableCharacter();
        if (_context.ui != nullptr) _context.ui->RequestControllersUpdate();
        _context.character->ClearCollisionSolver();
    }
    if (_context.ui != nullptr) _context.ui->ActivateWorldWindows(false);
    if (_context.flyingResources != nullptr) _context.flyingResources->ForceFinishFlight();
    if (_context.sceneContext != nullptr)
        for (const Engine::Ref<Engine::Component>& markers : _context.sceneContext->SceneMarkers())
            if (auto* set = dynamic_cast<IInteractionMarkers*>(markers.Get())) set->ToggleMarkersVisibility(false);
    if (KorvaneAudio::IAudioMixerControl* mixer = Mixer()) mixer->CinematicStart(MixerCinematicStartTime);
}

void CinematicModelBase::EnableGameplay() {
    if (_context.session != nullptr) {
        _context.session->EnableAutoShowTaskTarget(true);
        _context.session->ForceAutoShowTaskTarget();
    }
    if (_context.camera != nullptr) _context.camera->SetEnabled(true);
    if (_context.movement != nullptr) _context.movement->SetEnabled(true);
    if (_context.gathering != nullptr) _context.gathering->SetEnabled(true);
    if (_context.temperature != nullptr) _context.temperature->SetEnabled(true);
    if (_context.speechBubbles != nullptr) _context.speechBubbles->SetEnabled(true);
    if (_context.ladders != nullptr) _context.ladders->SetEnabled(true);
    if (_context.flares != nullptr) _context.flares->SetEnabled(true);
    if (_context.combat != nullptr) _context.combat->SetEnabled(true);
    if (_context.spawning != nullptr) _context.spawning->SetEnabled(true);
    if (_context.companions != nullptr) _context.companions->SetEnabled(true);
    if (_context.defences != nullptr) _context.defences->SetEnabled(true);
    SetAdvertsEnabled(true);
    if (_context.ui != nullptr) _context.ui->ActivateWorldWindows(true);
    // Frost is switched on whatever disableFrost was, which undoes what TryUpdateCharacterVisual
    // set for the cinematic.
    if (_context.characterVisual != nullptr) _context.characterVisual->SetFrostEffectActive(true);
    Brask::RenderFeatureHelper::EnableCharacterVisibilityThroughObstacles(true);
    if (KorvaneAudio::IAudioMixerControl* mixer = Mixer()) mixer->CinematicEnd(MixerCinematicEndTime);
    Engine::CharacterController* controller =
        _context.character != nullptr ? _context.character->CharacterController() : nullptr;
    if (controller == nullptr) return;
    controller->SetEnabled(true);
    if (_context.sceneContext != nullptr)
        for (const Engine::Ref<Engine::Component>& markers : _context.sceneContext->SceneMarkers())
            if (auto* set = dynamic_cast<IInteractionMarkers*>(markers.Get())) set->ToggleMarkersVisibility(true);
}

// A cinematic without its own character visual returns at once, leaving outfit and frost alone.
// Otherwise the flag is inverted at the end: the intro passes false, so the frost effect is set
// active, while the outro and task cinematics pass true and turn it off until EnableGameplay.
void CinematicModelBase::TryUpdateCharacterVisual(CharacterVisual* visual, bool disableFrost) {
    if (visual == nullptr) return;
    for (EquipmentSlot slot : EquipmentSlotHelper::GetOutfitSlots()) {
        if (_context.characterVisual != nullptr) _context.characterVisual->TryUpdateOutfit(slot);
        visual->GetGameObject()->SetActive(true);
        visual->ShowTool(false, true);
        visual->ShowGun(false, true, true, false);
    }
    if (_context.characterVisual != nullptr) _context.characterVisual->SetFrostEffectActive(!disableFrost);
}

}  // namespace Tundralis::Gameplay
