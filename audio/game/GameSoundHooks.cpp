// The game's sound hooks: small components that play a sound for an event of
// a view, a window or the character.
#include "audio/core/Audio.h"
#include "audio/game/AuthoredSounds.h"
#include "audio/game/FlameThrowerSounds.h"
#include "audio/game/GatheringToolCombatSounds.h"
#include "audio/game/GunSound.h"
#include "audio/game/ISniperModeWindow.h"
#include "audio/game/PlayerSounds.h"
#include "audio/game/SniperModeWindowSounds.h"
#include "audio/game/UiEntitySounds.h"
#include "audio/game/UiWindowSounds.h"
#include "audio/mixer/IAudioMixerControl.h"
#include "audio/playback/IAudioPlayback.h"
#include "audio/playback/SoundEffect.h"
#include "audio/playback/SoundPlayRequest.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "player/character/Character.h"
#include "player/character/IGunView.h"
#include "player/gathering/GatheringToolView.h"
#include "ui_framework/entity/UIEntity.h"

namespace KorvaneAudio {

// The loaded handle is stored in _handles, which is what keeps the returned bare pointer good; a
// caller may use it as long as this object lives. No catalogue, an empty address or a failed load
// gives null, which the play helpers below take as silence. Each successful call stores one more
// handle, even for an address read before.
SoundEffect* AuthoredSounds::Read(const Engine::FieldReader& fields, std::string_view field) {
    const std::string address = fields.String(field);
    Engine::AssetCatalogue* catalogue = Engine::AssetCatalogue::TryCurrent();
    if (address.empty() || catalogue == nullptr) return nullptr;
    Engine::AssetHandle handle = catalogue->LoadAsset<SoundEffect>(address);
    if (!handle.IsValid()) return nullptr;
    // Taken before the handle is moved into the list, since a moved-from handle can no longer be
    // asked for its result.
    auto* effect = handle.ResultAs<SoundEffect>();
    _handles.push_back(std::move(handle));
    return effect;
}

}  // namespace KorvaneAudio

namespace Tundralis::Gameplay {

namespace {

// The null check lets hooks subscribe without looking at their effects: an unset field is simply
// silent.
void Play3DHere(KorvaneAudio::SoundEffect* effect, Engine::Component& here) {
    if (effect != nullptr) effect->Play3D(here.GetTransform());
}

KorvaneAudio::IAudioMixerControl* Mixer() { return KorvaneAudio::Audio::MixerControl(); }

}  // namespace

// ---- GunSound ------------------------------------------------------------------

void GunSound::ReadFields(Engine::FieldReader& fields) {
    showGunSfx = _sounds.Read(fields, "showGunSfx");
    hideGunSfx = _sounds.Read(fields, "hideGunSfx");
    shootSfx = _sounds.Read(fields, "shootSfx");
    fields.Reference("_gunView", _gunView);
}

// Runs once, so the view has to be in place by then; a view set later is not subscribed to. Each
// event may be null on its own, and then just that sound is left out. The lambdas read the effect
// field when the event fires, so an effect swapped later is the one heard.
void GunSound::Start() {
    IGunView* view = _gunView.Get();
    if (view == nullptr) return;
    if (Engine::Event<>* shown = view->ShownSoundEvent())
        _shown = Engine::Subscription(*shown, [this] { Play3DHere(showGunSfx, *this); });
    if (Engine::Event<>* hidden = view->HiddenSoundEvent())
        _hidden = Engine::Subscription(*hidden, [this] { Play3DHere(hideGunSfx, *this); });
    if (Engine::Event<glm::vec3>* shot = view->GunShootVfxPlayed())
        _shot = Engine::Subscription(*shot, [this](glm::vec3) { Play3DHere(shootSfx, *this); });
}

// The subscriptions last from Start to here rather than from enable to disable. They capture a
// bare this, so they have to go before the component does.
void GunSound::OnDestroy() {
    _shown = {};
    _hidden = {};
    _shot = {};
}

// ---- PlayerSounds --------------------------------------------------------------

void PlayerSounds::ReadFields(Engine::FieldReader& fields) {
    _bodyHit = _sounds.Read(fields, "_bodyHit");
    fields.Reference("_char", _char);
}

void PlayerSounds::OnEnable() { Subscribe(); }
void PlayerSounds::OnDisable() { Unsubscribe(); }

// Looks the character up anew on each enable, so one set while the component was disabled is
// picked up at the next enable. With no character nothing is subscribed.
void PlayerSounds::Subscribe() {
    if (Character* character = _char.Get()) _damaged = Engine::Subscription(character->GotDamaged, [this] { OnDamaged(); });
}

void PlayerSounds::OnDamaged() { Play3DHere(_bodyHit, *this); }
void PlayerSounds::Unsubscribe() { _damaged = {}; }

// ---- UiEntitySounds ------------------------------------------------------------

void UiEntitySounds::ReadFields(Engine::FieldReader& fields) {
    showSfx = _sounds.Read(fields, "showSfx");
    hideSfx = _sounds.Read(fields, "hideSfx");
    fields.Reference("_uiEntity", _uiEntity);
}

void UiEntitySounds::OnEnable() {
    if (_uiEntity.Get() != nullptr) Subscribe();
}
void UiEntitySounds::OnDisable() {
    if (_uiEntity.Get() != nullptr) Unsubscribe();
}

void UiEntitySounds::Subscribe() {
    Brask::UICore::UIEntity* entity = _uiEntity.Get();
    if (entity == nullptr) return;
    _showing = Engine::Subscription(entity->ShowingStarted, [this] { UiEntityShowingStarted(); });
    _hiding = Engine::Subscription(entity->HidingStarted,
                                   [this](Brask::UICore::UIEntity* hidden) { UiEntityHidingStarted(hidden); });
}

void UiEntitySounds::Unsubscribe() {
    _showing = {};
    _hiding = {};
}

// Null-checked like the 3D helper, but plays in 2D with this component as the sound's context. The
// window and sniper hooks play through it too.
void UiEntitySounds::PlayFromHere(KorvaneAudio::SoundEffect* effect) {
    if (effect != nullptr) effect->Play2D(KorvaneAudio::SoundContext::Of(this));
}

void UiEntitySounds::UiEntityShowingStarted() { PlayFromHere(showSfx); }
// The event hands over the entity being hidden; the sound does not depend on it.
void UiEntitySounds::UiEntityHidingStarted(Brask::UICore::UIEntity*) { PlayFromHere(hideSfx); }

// ---- UiWindowSounds ------------------------------------------------------------

void UiWindowSounds::ReadFields(Engine::FieldReader& fields) {
    // The base reads the two effects and the entity; leaving this call out would make the window
    // silent and leave it with nothing to listen to.
    UiEntitySounds::ReadFields(fields);
    // The current value is passed as the fallback, so a field that is not there keeps the member's
    // default.
    muffle = fields.Bool("muffle", muffle);
    muffleSounds = fields.Bool("muffleSounds", muffleSounds);
}

// The sound comes before the mixer check, so without a mixer the window is still heard and just
// the muffling is lost. Passing this marks the muffle as this window's own; the hiding handler
// must pass the same pointer.
void UiWindowSounds::UiEntityShowingStarted() {
    PlayFromHere(showSfx);
    KorvaneAudio::IAudioMixerControl* mixer = Mixer();
    if (mixer == nullptr) return;
    if (muffle) mixer->MuffleMusic(MuffleFrequency, this, MuffleDuration);
    if (muffleSounds) mixer->MuffleSounds(MuffleFrequency, this, MuffleDuration);
}

// Tests the same two flags as the showing handler. They should not change while the window is
// open: a flag cleared in between would skip the call that lifts its muffle.
void UiWindowSounds::UiEntityHidingStarted(Brask::UICore::UIEntity*) {
    PlayFromHere(hideSfx);
    KorvaneAudio::IAudioMixerControl* mixer = Mixer();
    if (mixer == nullptr) return;
    if (muffle) mixer->UnMuffleMusic(this, MuffleDuration);
    if (muffleSounds) mixer->UnMuffleSounds(this, MuffleDuration);
}

// ---- SniperModeWindowSounds ----------------------------------------------------

void SniperModeWindowSounds::ReadFields(Engine::FieldReader& fields) {
    UiWindowSounds::ReadFields(fields);
    _zoomIn = _sounds.Read(fields, "_zoomIn");
    _zoomOut = _sounds.Read(fields, "_zoomOut");
    fields.Reference("_sniperModeWindow", _sniperModeWindow);
}

// Leaves out the base OnEnable on purpose of the class: calling it would also subscribe to the
// entity's showing and hiding, and bring in the window sounds and muffling. OnDisable likewise
// drops just the two zoom subscriptions.
void SniperModeWindowSounds::OnEnable() {
    ISniperModeWindow* window = _sniperModeWindow.Get();
    if (window == nullptr) return;
    _in = Engine::Subscription(window->OnScopeZoomIn(), [this] { ZoomIn(); });
    _out = Engine::Subscription(window->OnScopeZoomOut(), [this] { ZoomOut(); });
}

void SniperModeWindowSounds::OnDisable() {
    _in = {};
    _out = {};
}

void SniperModeWindowSounds::ZoomIn() {
    PlayFromHere(_zoomIn);
    // ZoomOut moves the same two parameters again, both to 22000. A parameter added to one of the
    // methods needs its counterpart in the other, or it would stay where the zoom left it.
    if (KorvaneAudio::IAudioMixerControl* mixer = Mixer()) {
        mixer->AdjustAnyMixerParam("SniperModeFilterMusic", -80.0f, {}, {}, 0.0f);
        mixer->AdjustAnyMixerParam("SniperModeFilterSounds", 250.0f, {}, {}, 0.5f);
    }
}

void SniperModeWindowSounds::ZoomOut() {
    PlayFromHere(_zoomOut);
    if (KorvaneAudio::IAudioMixerControl* mixer = Mixer()) {
        mixer->AdjustAnyMixerParam("SniperModeFilterMusic", 22000.0f, {}, {}, 0.5f);
        mixer->AdjustAnyMixerParam("SniperModeFilterSounds", 22000.0f, {}, {}, 0.5f);
    }
}

// ---- FlameThrowerSounds --------------------------------------------------------

void FlameThrowerSounds::ReadFields(Engine::FieldReader& fields) {
    flamethrowerPreloop = _sounds.Read(fields, "flamethrowerPreloop");
    flamethrowerLoop = _sounds.Read(fields, "flamethrowerLoop");
    fields.Reference("_flameThrower", _flameThrower);
}

// Asked when an event fires, not when subscribing, so the answer follows the tool as it moves
// between hand and back. A view that is gone counts as not heard.
bool FlameThrowerSounds::Heard() const {
    const GatheringToolView* view = _flameThrower.Get();
    return view != nullptr && !view->IsOnTheBack();
}

void FlameThrowerSounds::Play(KorvaneAudio::SoundEffect* effect) {
    KorvaneAudio::IAudioPlayback* playback = KorvaneAudio::Audio::Playback();
    if (effect == nullptr || playback == nullptr) return;
    const KorvaneAudio::VoiceHandle handle = playback->PlaySound(KorvaneAudio::SoundPlayRequest::Create2D(effect));
    // Keeps the handle of the loop alone, since that is the voice HidingStarted has to stop. The
    // effect is told apart by its pointer, so the pre-loop and the loop need to be different
    // effects.
    if (effect == flamethrowerLoop) _loop = handle;
}

// The view's events drive the order: AppearanceStarted plays the pre-loop, AppearanceCompleted
// starts the loop and stores its handle, and HidingStarted stops that voice.
void FlameThrowerSounds::OnEnable() {
    GatheringToolView* view = _flameThrower.Get();
    if (view == nullptr) return;
    _appearanceStarted = Engine::Subscription(view->AppearanceStarted, [this] {
        if (Heard()) Play(flamethrowerPreloop);
    });
    _appearanceCompleted = Engine::Subscription(view->AppearanceCompleted, [this] {
        if (Heard()) Play(flamethrowerLoop);
    });
    // Putting it away ends the loop (playing it once more would leave it running).
    _hidingStarted = Engine::Subscription(view->HidingStarted, [this] {
        // The stop depends on the view not yet reporting the back position when HidingStarted
        // fires; if it did, this return would leave the loop playing.
        if (!Heard()) return;
        if (KorvaneAudio::IAudioPlayback* playback = KorvaneAudio::Audio::Playback()) playback->StopSound(_loop, 0.0f);
        // Forgets the voice even when there was no playback to stop it, so a second hide does not
        // reach for an old handle.
        _loop = KorvaneAudio::VoiceHandle::Invalid();
    });
}

void FlameThrowerSounds::OnDisable() {
    _appearanceStarted = {};
    _appearanceCompleted = {};
    _hidingStarted = {};
}

// ---- GatheringToolCombatSounds -------------------------------------------------

void GatheringToolCombatSounds::ReadFields(Engine::FieldReader& fields) {
    _meleeHit = _sounds.Read(fields, "_meleeHit");
}

// Looks for the tool on its own object, so no reference has to be set in the fields.
void GatheringToolCombatSounds::Start() {
    Engine::GameObject* object = GetGameObject();
    GatheringToolView* tool = object != nullptr ? object->GetComponent<GatheringToolView>() : nullptr;
    if (tool == nullptr) {
        Engine::Destroy(this);
        // Destroy does not end this method, and the subscription below dereferences the tool, so
        // the return is needed.
        return;
    }
    // The position sent with the hit is ignored; the sound is placed at this component's
    // transform.
    _hit = Engine::Subscription(tool->OnHitPlayed, [this](glm::vec3) { Play3DHere(_meleeHit, *this); });
}

void GatheringToolCombatSounds::OnDestroy() { _hit = {}; }

}  // namespace Tundralis::Gameplay
