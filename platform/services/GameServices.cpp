/*
 * Acts out a platform sign-in from one shared state. The setters choose the answers beforehand,
 * ManuallyAuthenticate turns them into a signed-in flag, and the server code and player id are
 * given out only while that flag is set. A changed status or support setting therefore shows in
 * the flag only after the next manual sign-in.
 */
#include "platform/services/GameServices.h"

#include <utility>

namespace Engine {

namespace {

struct GameServicesState {
    bool activated = false;
    bool debugLog = false;
    bool supported = true;
    // Without a call to SetSignInStatus a manual sign-in ends as Canceled, so success has to be
    // asked for.
    GameServices::SignInStatus status = GameServices::SignInStatus::Canceled;
    std::string code;
    std::string playerId;
    bool signedIn = false;
    int manualSignIns = 0;
};

GameServicesState& CurrentGameServices() {
    static GameServicesState state;
    return state;
}

}  // namespace

const char* GameServices::StatusName(SignInStatus status) {
    switch (status) {
        case SignInStatus::Success: return "Success";
        case SignInStatus::Canceled: return "Canceled";
        case SignInStatus::InternalError: return "InternalError";
        case SignInStatus::NotSupported: return "NotSupported";
    }
    // Reached only by a number cast to the enum that matches none of its names.
    return "Unknown";
}

void GameServices::Activate() { CurrentGameServices().activated = true; }
bool GameServices::IsActivated() { return CurrentGameServices().activated; }
void GameServices::SetDebugLogEnabled(bool enabled) { CurrentGameServices().debugLog = enabled; }
bool GameServices::DebugLogEnabled() { return CurrentGameServices().debugLog; }
bool GameServices::IsSupported() { return CurrentGameServices().supported; }

void GameServices::ManuallyAuthenticate(const std::function<void(SignInStatus)>& onDone) {
    GameServicesState& state = CurrentGameServices();
    ++state.manualSignIns;
    // Missing support overrides the chosen status: with supported false and status Success the
    // answer is NotSupported.
    const SignInStatus status = state.supported ? state.status : SignInStatus::NotSupported;
    // Set before the callback runs, so the callback can already fetch the code or the id. An
    // unsuccessful attempt also ends an earlier sign-in.
    state.signedIn = status == SignInStatus::Success;
    if (onDone) onDone(status);
}

// The refresh flag has no effect here: the stored code is given again on each call.
void GameServices::RequestServerSideAccess(bool, const std::function<void(std::string)>& onDone) {
    const GameServicesState& state = CurrentGameServices();
    if (onDone) onDone(state.signedIn ? state.code : std::string());
}

std::string GameServices::GetUserId() { return CurrentGameServices().signedIn ? CurrentGameServices().playerId : std::string(); }

void GameServices::SetSupported(bool supported) { CurrentGameServices().supported = supported; }
void GameServices::SetSignInStatus(SignInStatus status) { CurrentGameServices().status = status; }
void GameServices::SetServerCode(std::string code) { CurrentGameServices().code = std::move(code); }
void GameServices::SetPlayerId(std::string id) { CurrentGameServices().playerId = std::move(id); }
int GameServices::ManualSignIns() { return CurrentGameServices().manualSignIns; }
void GameServices::Reset() { CurrentGameServices() = GameServicesState(); }

}  // namespace Engine
