#pragma once

#include <string>
#include <vector>

namespace Pellumo::PellumoSpace {

// The session ping: counts play time second by second, samples the frame
// rate once per second of real time and sends the samples as "ping" every 20
// steps or when a level starts or ends. The manager owns one and calls
// StepIfDue each frame after counting the frame.
class PellumoSessionPing {
public:
    static constexpr float kSendEverySteps = 20.0f;

    void Start(float unscaledNow, double realNow);
    // A step once a second of real time has passed since the last; true when it ran.
    bool StepIfDue(float unscaledNow, double realNow);
    // One step (the wait is the caller's).
    void Step(float unscaledNow);

    // Frames over elapsed seconds, truncated toward zero.
    static int Sample(int frames, float elapsedSeconds);
    // "[58,60,60]"; "[]" when empty.
    static std::string FpsText(const std::vector<int>& samples);
    static void AppendFpsText(std::string& out, const std::vector<int>& samples);

    bool IsRunning() const { return _running; }
    const std::vector<int>& fpsList() const { return _fpsList; }
    float timeSendFPS() const { return _timeSendFPS; }
    int sessionPlayTime() const { return _sessionPlayTime; }

private:
    bool _running = false;
    double _nextStepAt = 0.0;
    float _timeFPS = 0.0f;
    float _timeSendFPS = 0.0f;
    int _sessionPlayTime = 0;
    bool _prevLevelState = false;
    std::vector<int> _fpsList;
    std::string _fpsText;  // reused by every ping
};

}  // namespace Pellumo::PellumoSpace
