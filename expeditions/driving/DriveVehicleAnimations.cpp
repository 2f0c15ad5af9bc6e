#include "expeditions/driving/DriveVehicleAnimations.h"

#include "platform/animation/Animator.h"
#include "platform/core/FieldReader.h"
#include "platform/core/MethodRegistry.h"

namespace Tundralis::Gameplay {

using Engine::Animator;

const int DriveVehicleAnimations::SideLean = Animator::StringToHash("SideLean");
const int DriveVehicleAnimations::ForwardLean = Animator::StringToHash("ForwardLean");
const int DriveVehicleAnimations::Driving = Animator::StringToHash("Driving");
const int DriveVehicleAnimations::GetOnLeft = Animator::StringToHash("GetOnLeft");
const int DriveVehicleAnimations::GetOnRight = Animator::StringToHash("GetOnRight");
const int DriveVehicleAnimations::GetOff = Animator::StringToHash("GetOff");
const int DriveVehicleAnimations::IsBeingClimbed = Animator::StringToHash("IsBeingClimbed");

void DriveVehicleAnimations::DeclareEventMethods() {
    auto& methods = Engine::MethodRegistry::Global();
    methods.Declare("GetOnFinished", &DriveVehicleAnimations::GetOnFinished);
    methods.Declare("GetOffFinished", &DriveVehicleAnimations::GetOffFinished);
}

void DriveVehicleAnimations::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("_animator", _animator);
}

void DriveVehicleAnimations::Awake() {
    if (!_animator) _animator = GetComponent<Animator>();
    if (_animator) _animator->SetKeepAnimatorStateOnDisable(true);
}

void DriveVehicleAnimations::SetSideLean(float amount) {
    if (_animator) _animator->SetFloat(SideLean, amount);
}

void DriveVehicleAnimations::SetForwardLean(float amount) {
    if (_animator) _animator->SetFloat(ForwardLean, amount);
}

void DriveVehicleAnimations::SetDriving(bool driving) {
    if (_animator) _animator->SetBool(Driving, driving);
}

void DriveVehicleAnimations::SetGetOn(bool isGetOn, bool isFromLeft) {
    if (!isGetOn) {
        SetGetOnLeft(false);
        SetGetOnRight(false);
    }
    if (isFromLeft) SetGetOnLeft(isGetOn);
    else SetGetOnRight(isGetOn);
}

void DriveVehicleAnimations::SetGetOnLeft(bool value) { SetTrigger(GetOnLeft, value); }
void DriveVehicleAnimations::SetGetOnRight(bool value) { SetTrigger(GetOnRight, value); }
void DriveVehicleAnimations::SetGetOff(bool value) { SetTrigger(GetOff, value); }

void DriveVehicleAnimations::SetIsBeingClimbed(bool value) {
    if (_animator) _animator->SetBool(IsBeingClimbed, value);
}

void DriveVehicleAnimations::GetOnFinished() {
    SetGetOnLeft(false);
    SetGetOnRight(false);
    SetIsBeingClimbed(false);
    OnGetOnFinished.Raise();
}

void DriveVehicleAnimations::GetOffFinished() {
    SetGetOff(false);
    SetIsBeingClimbed(false);
    OnGetOffFinished.Raise();
}

void DriveVehicleAnimations::SetTrigger(int hash, bool value) {
    if (!_animator) return;
    if (value) _animator->SetTrigger(hash);
    else _animator->ResetTrigger(hash);
}

}  // namespace Tundralis::Gameplay
