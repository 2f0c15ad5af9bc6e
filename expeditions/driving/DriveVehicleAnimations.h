#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace Engine {
class Animator;
}

namespace Tundralis::Gameplay {

// The snowmobile's animator: lean, driving and mounting parameters, and the
// two clip events that end a get-on and a get-off.
class DriveVehicleAnimations : public Engine::Component {
public:
    ENGINE_CLASS(DriveVehicleAnimations, Component)
    static const int SideLean;
    static const int ForwardLean;
    static const int Driving;
    static const int GetOnLeft;
    static const int GetOnRight;
    static const int GetOff;
    static const int IsBeingClimbed;

    Engine::Event<> OnGetOnFinished;
    Engine::Event<> OnGetOffFinished;

    // The clip events reach these by name.
    static void DeclareEventMethods();

    void ReadFields(Engine::FieldReader& fields) override;
    Engine::Animator* GetAnimator() const { return _animator.Get(); }

    void SetSideLean(float amount);
    void SetForwardLean(float amount);
    void SetDriving(bool driving);
    // Off resets both get-on triggers; then the side's trigger is set or reset.
    void SetGetOn(bool isGetOn, bool isFromLeft);
    void SetGetOnLeft(bool value);
    void SetGetOnRight(bool value);
    void SetGetOff(bool value);
    void SetIsBeingClimbed(bool value);

    void GetOnFinished();
    void GetOffFinished();

protected:
    void Awake() override;

private:
    void SetTrigger(int hash, bool value);

    Engine::Ref<Engine::Animator> _animator;
};

}  // namespace Tundralis::Gameplay
