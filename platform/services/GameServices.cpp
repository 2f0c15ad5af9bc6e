#include "platform/services/GameServices.h"

#include <utility>

namespace Engine {

namespace {

struct State {
    bool activated = false;
    bool debugLog = false;
    bool supported = true;
    GameServices::SignInStatus status = GameServices::SignInStatus::Canceled;
    std::string code;
    std::string playerId;
    bool signedIn = false;
    int manualSignIns = 0;
};

State& Current() {
    static State state;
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
    return "Unknown";
}

void GameServices::Activate() { Current().activated = true; }
bool GameServices::IsActivated() { return Current().activated; }
void GameServices::SetDebugLogEnabled(bool enabled) { Current().debugLog = enabled; }
bool GameServices::DebugLogEnabled() { return Current().debugLog; }
bool GameServices::IsSupported() { return Current().supported; }

void GameServices::ManuallyAuthenticate(const std::function<void(SignInStatus)>& onDone) {
    State& state = Current();
    ++state.manualSignIns;
    const SignInStatus status = state.supported ? state.status : SignInStatus::NotSupported;
    state.signedIn = status == SignInStatus::Success;
    if (onDone) onDone(status);
}

void GameServices::RequestServerSideAccess(bool, const std::function<void(std::string)>& onDone) {
    const State& state = Current();
    if (onDone) onDone(state.signedIn ? state.code : std::string());
}

std::string GameServices::GetUserId() { return Current().signedIn ? Current().playerId : std::string(); }

void GameServices::SetSupported(bool supported) { Current().supported = supported; }
void GameServices::SetSignInStatus(SignInStatus status) { Current().status = status; }
void GameServices::SetServerCode(std::string code) { Current().code = std::move(code); }
void GameServices::SetPlayerId(std::string id) { Current().playerId = std::move(id); }
int GameServices::ManualSignIns() { return Current().manualSignIns; }
void GameServices::Reset() { Current() = State(); }

}  // namespace Engine
