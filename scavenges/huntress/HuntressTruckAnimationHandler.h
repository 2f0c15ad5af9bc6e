#pragma once

#include "platform/assets/AssetHandle.h"
#include "platform/assets/AssetReference.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace Engine {
class Animator;
}
namespace KorvaneAudio {
class SoundEffect;
}

namespace Tundralis::Gameplay {

// The huntress's truck: drives off and back with its "TruckOn" flag and
// sounds, and tells when its doors closed and when it is back.
class HuntressTruckAnimationHandler : public Engine::Component {
public:
    ENGINE_CLASS(HuntressTruckAnimationHandler, Component)
    static const int STruck_out_StateName;
    static const int STruck_in_StateName;
    static const int TruckOnHash;

    // `_truckAnimator` (path), `_departureSfx`, `_returnSfx` (sound assets, optional).
    void ReadFields(Engine::FieldReader& fields) override;
    void SetTruckAnimator(Engine::Animator* animator);
    void SetSounds(KorvaneAudio::SoundEffect* departure, KorvaneAudio::SoundEffect* back);

    Engine::Event<> TruckReturnedFromScavenge;
    Engine::Event<> DoorsClosed;

    void GoOnScavenge();
    void ReturnFromScavenge();
    // The final poses at once, without sound.
    void ForceStateGoOnScavenge();
    void ForceStateReturnedFromScavenge();

    // Animation events.
    void OnTruckReturnedFromScavenge() { TruckReturnedFromScavenge.Raise(); }
    void OnDoorsClosed() { DoorsClosed.Raise(); }

    static void DeclareEventMethods();

protected:
    void Awake() override;

private:
    KorvaneAudio::SoundEffect* Sound(KorvaneAudio::SoundEffect* set, const Engine::AssetHandle& loaded) const;

    Engine::Ref<Engine::Animator> _truckAnimator;
    Engine::AssetReference _departureReference;
    Engine::AssetReference _returnReference;
    Engine::AssetHandle _departureHandle;
    Engine::AssetHandle _returnHandle;
    KorvaneAudio::SoundEffect* _departureSfx = nullptr;
    KorvaneAudio::SoundEffect* _returnSfx = nullptr;
};

}  // namespace Tundralis::Gameplay
