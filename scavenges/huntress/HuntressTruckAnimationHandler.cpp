/*
 * Moves the huntress's truck out and back by setting one animator flag, and plays a 3D sound at
 * the component's transform for each trip. Sound references are read in ReadFields and loaded in
 * Awake, while SetSounds can supply sounds directly. The forced variants jump straight to a state
 * and stay silent. Animation events come back through methods declared by name and are passed on
 * as the component's events.
 */
#include "scavenges/huntress/HuntressTruckAnimationHandler.h"

#include "audio/modules/Sounds.h"
#include "audio/playback/SoundEffect.h"
#include "platform/animation/Animator.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/FieldReader.h"
#include "platform/core/MethodRegistry.h"

namespace Tundralis::Gameplay {

// The two states are hashed by full path, layer name included, for Play; TruckOn is a bare
// parameter name for SetBool.
const int HuntressTruckAnimationHandler::STruck_out_StateName = Engine::Animator::StringToHash("Base Layer.STruck_out");
const int HuntressTruckAnimationHandler::STruck_in_StateName = Engine::Animator::StringToHash("Base Layer.STruck_in");
const int HuntressTruckAnimationHandler::TruckOnHash = Engine::Animator::StringToHash("TruckOn");

void HuntressTruckAnimationHandler::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("_truckAnimator", _truckAnimator);
    _departureReference = Engine::AssetReference::Read(fields, "_departureSfx");
    _returnReference = Engine::AssetReference::Read(fields, "_returnSfx");
}

void HuntressTruckAnimationHandler::SetTruckAnimator(Engine::Animator* animator) { _truckAnimator = animator; }

void HuntressTruckAnimationHandler::SetSounds(KorvaneAudio::SoundEffect* departure, KorvaneAudio::SoundEffect* back) {
    _departureSfx = departure;
    _returnSfx = back;
}

void HuntressTruckAnimationHandler::Awake() {
    auto* catalogue = Engine::AssetCatalogue::TryCurrent();
    // Without a catalogue both handles stay as they were, so only sounds given through SetSounds
    // can play.
    if (catalogue == nullptr) return;
    if (_departureReference.RuntimeKeyIsValid()) _departureHandle = catalogue->LoadAsset(_departureReference.RuntimeKey());
    if (_returnReference.RuntimeKeyIsValid()) _returnHandle = catalogue->LoadAsset(_returnReference.RuntimeKey());
}

KorvaneAudio::SoundEffect* HuntressTruckAnimationHandler::Sound(KorvaneAudio::SoundEffect* set,
                                                               const Engine::AssetHandle& loaded) const {
    // A sound set in code wins over the loaded asset; with neither, the result is null and callers
    // skip playback.
    if (set != nullptr) return set;
    return loaded.IsValid() ? loaded.ResultAs<KorvaneAudio::SoundEffect>() : nullptr;
}

void HuntressTruckAnimationHandler::GoOnScavenge() {
    if (Engine::Animator* animator = _truckAnimator.Get()) animator->SetBool(TruckOnHash, true);
    // The sound does not depend on the animator, so a truck without one is still heard.
    if (auto* sound = Sound(_departureSfx, _departureHandle)) KorvaneAudio::Sounds::Play3D(sound, GetTransform());
}

void HuntressTruckAnimationHandler::ReturnFromScavenge() {
    if (Engine::Animator* animator = _truckAnimator.Get()) animator->SetBool(TruckOnHash, false);
    if (auto* sound = Sound(_returnSfx, _returnHandle)) KorvaneAudio::Sounds::Play3D(sound, GetTransform());
}

void HuntressTruckAnimationHandler::ForceStateGoOnScavenge() {
    Engine::Animator* animator = _truckAnimator.Get();
    if (animator == nullptr) return;
    animator->SetBool(TruckOnHash, true);
    animator->Play(STruck_out_StateName, 0, 0.0f);
    // The zero-length update applies the state just chosen without advancing time, rather than
    // leaving the old pose until the next animator update. The flag is set first so that it agrees
    // with the forced state.
    animator->Update(0.0f);
}

void HuntressTruckAnimationHandler::ForceStateReturnedFromScavenge() {
    Engine::Animator* animator = _truckAnimator.Get();
    if (animator == nullptr) return;
    animator->SetBool(TruckOnHash, false);
    animator->Play(STruck_in_StateName, 0, 0.0f);
    animator->Update(0.0f);
}

void HuntressTruckAnimationHandler::DeclareEventMethods() {
    auto& methods = Engine::MethodRegistry::Global();
    // Makes repeated calls harmless: the names are declared once per class.
    if (methods.Declared(typeid(HuntressTruckAnimationHandler)) != nullptr) return;
    methods.Declare("OnTruckReturnedFromScavenge", &HuntressTruckAnimationHandler::OnTruckReturnedFromScavenge);
    methods.Declare("OnDoorsClosed", &HuntressTruckAnimationHandler::OnDoorsClosed);
}

}  // namespace Tundralis::Gameplay
