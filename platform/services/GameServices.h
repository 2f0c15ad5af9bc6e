#pragma once

#include <functional>
#include <string>

namespace Engine {

// The platform's game-services sign-in (the player's platform account). The
// headless stand-in answers what the host or a test sets: whether sign-in
// exists here, how a manual sign-in ends, the server code handed out and the
// player id. Answers arrive through the callbacks at once.
class GameServices {
public:
    enum class SignInStatus { Success, Canceled, InternalError, NotSupported };
    static const char* StatusName(SignInStatus status);

    static void Activate();
    static bool IsActivated();
    static void SetDebugLogEnabled(bool enabled);
    static bool DebugLogEnabled();
    static bool IsSupported();

    static void ManuallyAuthenticate(const std::function<void(SignInStatus)>& onDone);
    // The one-time code the back end exchanges for the player's identity
    // ("" when none could be had).
    static void RequestServerSideAccess(bool forceRefreshToken, const std::function<void(std::string)>& onDone);
    // The signed-in player's id; "" before a successful sign-in.
    static std::string GetUserId();

    // ---- the stand-in's answers ----
    static void SetSupported(bool supported);
    static void SetSignInStatus(SignInStatus status);
    static void SetServerCode(std::string code);
    static void SetPlayerId(std::string id);
    static int ManualSignIns();
    static void Reset();
};

}  // namespace Engine
