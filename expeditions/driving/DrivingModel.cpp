#include "expeditions/driving/DrivingModel.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "crafting/IInteractable.h"
#include "expeditions/IDrivingCompanion.h"
#include "expeditions/driving/ContinueDrivingWindowViewModel.h"
#include "expeditions/driving/DriveVehicle.h"
#include "expeditions/driving/DrivingSettings.h"
#include "expeditions/driving/DrivingSpline.h"
#include "expeditions/driving/DrivingStarter.h"
#include "expeditions/driving/DrivingWindow.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "player/character/Character.h"
#include "player/character/CharacterInteractionModel.h"
#include "player/character/CharacterMovementModel.h"
#include "player/character/InputModel.h"
#include "player/destructibles/ItemsDropModel.h"
#include "player/gathering/CharacterGatheringModel.h"
#include "ui_framework/facade/UIModel.h"
#include "world/camera/GameplayCameraModel.h"
#include "world/cinematics/ICharacterCombatSwitch.h"

namespace Tundralis::Gameplay {

namespace {

float MoveTowards(float current, float target, float maxStep) {
    if (std::abs(target - current) <= maxStep) return target;
    return current + std::copysign(maxStep, target - current);
}

}  // namespace

DrivingModel::DrivingModel(Collaborators collaborators) : _c(std::move(collaborators)) {
    if (_c.interaction != nullptr) {
        _interactionStarted = Engine::Subscription(
            _c.interaction->InteractionStarted, [this](IInteractable& interactable) { OnInteractionStarted(interactable); });
        _interactionEnded = Engine::Subscription(
            _c.interaction->InteractionEnded, [this](IInteractable& interactable) { OnInteractionEnded(interactable); });
    }
}

DrivingModel::~DrivingModel() { Dispose(); }

void DrivingModel::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _interactionStarted = Engine::Subscription();
    _interactionEnded = Engine::Subscription();
    _onStop = Engine::Subscription();
    _dropLoot = Engine::Subscription();
    StopLookBehind();
    _awaitedStart = nullptr;
    _waitingForCompanion = false;
}

DriveVehicle* DrivingModel::Vehicle() const { return _c.spline != nullptr ? _c.spline->GetVehicle() : nullptr; }

Character* DrivingModel::GetCharacter() const {
    return _c.interaction != nullptr ? &_c.interaction->GetCharacter() : nullptr;
}

void DrivingModel::OnInteractionStarted(IInteractable& interactable) {
    auto* vehicle = dynamic_cast<DriveVehicle*>(&interactable);
    if (vehicle == nullptr || vehicle != Vehicle() || _c.ui == nullptr) return;
    if (_blockedByNotFinishedGoals || !vehicle->CanInteractWithVehicle || vehicle->IsBeingDriven()) return;
    _c.ui->ShowWorldWindow<ContinueDriveWindow>(vehicle->UIOwner(), [this](ContinueDriveWindow* window) {
        if (window != nullptr) window->Init(std::make_shared<ContinueDrivingWindowViewModel>(*this));
    });
}

void DrivingModel::OnInteractionEnded(IInteractable& interactable) {
    auto* vehicle = dynamic_cast<DriveVehicle*>(&interactable);
    if (vehicle == nullptr || vehicle != Vehicle()) return;
    HideContinueWindow();
}

void DrivingModel::HideContinueWindow() {
    DriveVehicle* vehicle = Vehicle();
    if (vehicle == nullptr || _c.ui == nullptr || vehicle->UIOwner() == nullptr) return;
    if (_c.ui->WorldObjectHasWindow<ContinueDriveWindow>(vehicle->UIOwner()))
        _c.ui->HideWorldWindow<ContinueDriveWindow>(vehicle->UIOwner());
}

void DrivingModel::ContinueDriving() {
    HideContinueWindow();
    _activeDrive = _c.spline != nullptr ? _c.spline->CurrentDrive() : nullptr;
    if (!ActivationCheck()) return;
    SeatCompanion();
    SetupPlayerOnBike([this] { StartDriving(); });
}

void DrivingModel::ContinueDrivingAawaitable(std::function<bool()> condition) {
    _activeDrive = _c.spline != nullptr ? _c.spline->CurrentDrive() : nullptr;
    HideContinueWindow();
    if (!ActivationCheck()) return;
    SetupPlayerOnBike(nullptr);
    SeatCompanion();
    _awaitedStart = condition ? std::move(condition) : [] { return true; };
}

bool DrivingModel::ActivationCheck() {
    if (!_canChangeState || _blockedByNotFinishedGoals || !_activeDrive) return false;
    OnDrivingActivated.Raise();
    _canChangeState = false;
    LockPlayerBeforeEnteringVehicle();
    OnAfterDrivingActivated.Raise();
    return true;
}

void DrivingModel::SeatCompanion() {
    DriveVehicle* vehicle = Vehicle();
    if (_c.companion == nullptr || vehicle == nullptr) return;
    _c.companion->ForceQuitCurrentState();
    _c.companion->GetOnVehicle(*vehicle);
}

void DrivingModel::LockPlayerBeforeEnteringVehicle() {
    if (_c.movement != nullptr) _c.movement->SetEnabled(false);
    if (_c.gathering != nullptr) _c.gathering->SetEnabled(false);
    if (_c.combat != nullptr) _c.combat->SetEnabled(false);
}

void DrivingModel::UnlockPlayer() {
    if (_c.movement != nullptr) _c.movement->SetEnabled(true);
    if (_c.gathering != nullptr) _c.gathering->SetEnabled(true);
    if (_c.combat != nullptr) _c.combat->SetEnabled(true);
}

void DrivingModel::SetupPlayerOnBike(std::function<void()> onPlayerOnBike, bool seatsCompanion) {
    DriveVehicle* vehicle = Vehicle();
    Character* character = GetCharacter();
    if (vehicle == nullptr || character == nullptr) return;
    if (_c.camera != nullptr) _c.camera->ActivateDrivingCamera(*vehicle->GetGameObject());
    OnSetupDriverOnBike.Raise();
    vehicle->PlayGetOnAnimation(*character, std::move(onPlayerOnBike));
    if (_c.companion == nullptr || !seatsCompanion) {
        vehicle->IsCompanionFinishedGetOn = true;
        _waitingForCompanion = false;
    } else {
        _waitingForCompanion = true;
    }
}

void DrivingModel::StartDriving() {
    DriveVehicle* vehicle = Vehicle();
    Character* character = GetCharacter();
    if (vehicle == nullptr || character == nullptr || _c.spline == nullptr) return;
    _canChangeState = true;
    character->SetAnimateGetOnVehicleActive(false, true);
    character->StartDriving(*vehicle->GetTransform());
    if (!_c.spline->Activate()) {
        // A path that cannot be driven: back on foot as if the ride had ended.
        character->StopDriving(*vehicle->GetTransform());
        UnlockPlayer();
        if (_c.camera != nullptr) _c.camera->DeactivateDrivingCamera();
        _activeDrive = nullptr;
        return;
    }
    _onStop = Engine::Subscription(_c.spline->OnStop, [this] { StopDriving(); });
    _dropLoot = Engine::Subscription(vehicle->OnDropLoot,
                                     [this](const std::vector<ItemDropConfig>& drops, Engine::Transform& transform) {
                                         OnDropLoot(drops, transform);
                                     });
    _isOnVehicle = true;
    if (_c.settings != nullptr && _c.settings->IsLookingBehindEnabled()) {
        StopLookBehind();
        _lookBehindRunning = true;
        _lookBehindCheckTimer = 0.0f;
    }
}

void DrivingModel::StopDriving() {
    if (!_canChangeState) return;
    if (_c.spline != nullptr) _c.spline->ProgressDrive();
    Character* character = GetCharacter();
    DriveVehicle* vehicle = Vehicle();
    if (!_activeDrive) {
        _canChangeState = true;
        if (character != nullptr) character->SetCollisionSolverBlocked(false);
        UnlockPlayer();
        if (_c.camera != nullptr) _c.camera->DeactivateDrivingCamera();
        return;
    }
    StopLookBehind();
    _canChangeState = false;
    _onStop = Engine::Subscription();
    _dropLoot = Engine::Subscription();
    if (_c.spline != nullptr) _c.spline->Deactivate();
    if (character != nullptr && vehicle != nullptr) {
        character->StopDriving(*vehicle->GetTransform());
        character->SetCollisionSolverBlocked(true);
        character->Teleport(vehicle->GetExitPosition());
        character->GetTransform()->SetRotation(vehicle->GetExitRotation());
    }
    _isOnVehicle = false;
    if (vehicle != nullptr && character != nullptr) vehicle->PlayGetOffAnimation(*character, [this] { OnGetOffFinished(); });
    if (_c.companion != nullptr) _c.companion->GetOffVehicle();
    OnStopDriving.Raise();
}

void DrivingModel::OnGetOffFinished() {
    _canChangeState = true;
    if (Character* character = GetCharacter()) {
        character->SetAnimateGetOffVehicleActive(false);
        character->SetCollisionSolverBlocked(false);
    }
    UnlockPlayer();
    _activeDrive = nullptr;
    if (_c.camera != nullptr) _c.camera->DeactivateDrivingCamera();
    OnDriverOffBike.Raise();
}

void DrivingModel::GetOffBikeByExpeditionLeaveWindow() {
    Character* character = GetCharacter();
    DriveVehicle* vehicle = Vehicle();
    if (character == nullptr || vehicle == nullptr) return;
    character->SetAnimateGetOnVehicleActive(false, true);
    character->Teleport(vehicle->GetExitPosition());
    vehicle->PlayGetOffAnimation(*character, [this] { OnGetOffFinished(); });
}

void DrivingModel::OnDropLoot(const std::vector<ItemDropConfig>& drops, Engine::Transform& transform) {
    if (_c.itemsDrop == nullptr) return;
    const glm::vec3 position = transform.GetPosition();
    for (const ItemDropConfig& drop : drops) _c.itemsDrop->Drop3dItem(drop, position, DropSource, DropMaxObjects);
}

void DrivingModel::StopLookBehind() {
    _lookBehindRunning = false;
    if (_isLookingBehind)
        if (Character* character = GetCharacter()) character->SetDrivingLook(0.0f);
    _isLookingBehind = false;
}

void DrivingModel::UpdateLookBehind(float deltaTime) {
    if (!_lookBehindRunning || _c.settings == nullptr) return;
    if (!_isOnVehicle) {
        StopLookBehind();
        return;
    }
    if (_isLookingBehind) {
        _lookBehindElapsed += deltaTime;
        Character* character = GetCharacter();
        const float duration = _c.settings->LookBehindDuration();
        if (_lookBehindElapsed > duration) {
            if (character != nullptr) character->SetDrivingLook(0.0f);
            _isLookingBehind = false;
        } else if (character != nullptr) {
            const float t = duration > 0.0f ? _lookBehindElapsed / duration : 1.0f;
            character->SetDrivingLook(_c.settings->LookBehindAnimationCurve().Evaluate(t) * _lookBehindSign);
        }
    }
    _lookBehindCheckTimer -= deltaTime;
    if (_lookBehindCheckTimer > 0.0f) return;
    _lookBehindCheckTimer += LookBehindCheckSeconds;
    if (_isLookingBehind || !(Engine::Random::Value() < _c.settings->LookBehindFrequency())) return;
    _isLookingBehind = true;
    _lookBehindElapsed = 0.0f;
    _lookBehindSign = Engine::Random::Value() > 0.5f ? 1.0f : -1.0f;
}

void DrivingModel::Update() {
    const float deltaTime = Engine::Time::DeltaTime();
    if (_waitingForCompanion) {
        DriveVehicle* vehicle = Vehicle();
        const bool held = _c.input != nullptr && _c.input->JoystickEngaged();
        if (_c.companion == nullptr || vehicle == nullptr) {
            _waitingForCompanion = false;
        } else if (_c.companion->IsFinishedGetOnVehicle() || held) {
            _waitingForCompanion = false;
            _c.companion->SetForceTeleportToVehicle(true);
            vehicle->IsCompanionFinishedGetOn = true;
        }
    }
    if (_awaitedStart && _awaitedStart()) {
        _awaitedStart = nullptr;
        StartDriving();
        if (DriveVehicle* vehicle = Vehicle()) vehicle->CanInteractWithVehicle = true;
    }
    UpdateLookBehind(deltaTime);
    if (!_activeDrive || !_isOnVehicle || _c.spline == nullptr) return;
    const glm::vec2 input = _c.input != nullptr ? _c.input->InputDirection() : glm::vec2(0.0f);
    _c.spline->ApplyInput(input);
    _c.spline->IsEngaged = _c.input != nullptr && _c.input->JoystickEngaged();
    const float leanSpeed = _c.settings != nullptr ? _c.settings->LeanSpeed() : 0.0f;
    _currentSideLeanAmount = MoveTowards(_currentSideLeanAmount, input.x, leanSpeed * deltaTime);
    _currentForwardLeanAmount = MoveTowards(_currentForwardLeanAmount, input.y, leanSpeed * deltaTime);
    _c.spline->ApplyLeanAnimation(_currentSideLeanAmount, _currentForwardLeanAmount);
    if (Character* character = GetCharacter())
        character->ApplyDriveLeanAnimation(_currentSideLeanAmount, _currentForwardLeanAmount);
    if (_c.companion != nullptr) _c.companion->UpdateDrivingSideLean(_currentSideLeanAmount);
}

}  // namespace Tundralis::Gameplay
