/*
 * Turns per-frame calls into one step a second; each step adds a second to the stored play time,
 * takes the average frame rate since the step before and, when due, sends the collected rates. It
 * shares PellumoManager::framesCountFPS with the manager: Start and Step set it back to zero, so
 * it holds the frames of the current span. Start must run first, as StepIfDue does nothing until
 * then.
 */
#include "sdk/core/PellumoSessionPing.h"

#include <cmath>
#include <limits>

#include "platform/core/JsonText.h"
#include "platform/io/PlayerPrefs.h"
#include "sdk/core/PellumoManager.h"

namespace Pellumo::PellumoSpace {

void PellumoSessionPing::Start(float unscaledNow, double realNow) {
    _running = true;
    _timeFPS = unscaledNow;
    _timeSendFPS = 0.0f;
    _sessionPlayTime = Engine::PlayerPrefs::GetInt("pellumo_play_time", 0);
    _prevLevelState = PellumoManager::_level_started;
    _fpsList.clear();
    // One sample a second, sent every 20: the list never grows in steady play.
    _fpsList.reserve(32);
    _fpsText.reserve(32 * 6);
    PellumoManager::framesCountFPS = 0;
    _nextStepAt = realNow + 1.0;
}

bool PellumoSessionPing::StepIfDue(float unscaledNow, double realNow) {
    if (!_running || realNow < _nextStepAt) return false;
    Step(unscaledNow);
    // Counted from now, not from the time that was due, so a stall gives one step and no burst:
    // due at 11.0 but called at 14.5, the next is due at 15.5.
    _nextStepAt = realNow + 1.0;
    return true;
}

int PellumoSessionPing::Sample(int frames, float elapsedSeconds) {
    // Written as a negated test so that NaN gives 0 as well as a zero or negative span.
    if (!(elapsedSeconds > 0.0f)) return 0;
    const float rate = static_cast<float>(frames) / elapsedSeconds;
    // A tiny span would give a rate past the int range, an undefined cast.
    if (!std::isfinite(rate)) return 0;
    // As a float the int maximum rounds up to 2147483648, so a rate below it fits the cast. 59
    // frames in 1.02 seconds is about 57.8 and gives 57.
    return rate >= static_cast<float>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                          : static_cast<int>(std::trunc(rate));
}

std::string PellumoSessionPing::FpsText(const std::vector<int>& samples) {
    std::string text;
    AppendFpsText(text, samples);
    return text;
}

void PellumoSessionPing::AppendFpsText(std::string& out, const std::vector<int>& samples) {
    out += '[';
    for (size_t i = 0; i < samples.size(); ++i) {
        if (i > 0) out += ',';
        Engine::JsonText::AppendInteger(out, samples[i]);
    }
    out += ']';
}

void PellumoSessionPing::Step(float unscaledNow) {
    _timeSendFPS += 1.0f;
    // The stored count comes from the preferences file; it stops at the int range.
    if (_sessionPlayTime < std::numeric_limits<int>::max()) _sessionPlayTime += 1;
    Engine::PlayerPrefs::SetInt("pellumo_play_time", _sessionPlayTime);

    const int frames = PellumoManager::framesCountFPS;
    const int sample = Sample(frames, unscaledNow - _timeFPS);
    _timeFPS = unscaledNow;
    PellumoManager::framesCountFPS = 0;

    const bool levelStarted = PellumoManager::_level_started;
    if (levelStarted != _prevLevelState || _timeSendFPS >= kSendEverySteps) {
        // Level and stage follow the state before this step: the ping at a level's end still
        // carries that level's stored numbers, the one at its start carries 0 and 0.
        const int level = _prevLevelState ? Engine::PlayerPrefs::GetInt("pellumo_level", 0) : 0;
        const int stage = _prevLevelState ? Engine::PlayerPrefs::GetInt("pellumo_stage", 0) : 0;
        _fpsText.clear();
        AppendFpsText(_fpsText, _fpsList);
        PellumoManager::SendFPSEvent("ping", level, stage, _fpsText);
        _fpsList.clear();
        _timeSendFPS = 0.0f;
        Engine::PlayerPrefs::Save();
    }
    // A sample that spans a level start or end belongs to neither side and is dropped. The push
    // comes after the send, so the sample of a sending step opens the next list: without a level
    // change the first ping after Start holds 19 samples and the later ones 20.
    if (levelStarted == _prevLevelState) _fpsList.push_back(sample);
    _prevLevelState = levelStarted;
}

}  // namespace Pellumo::PellumoSpace
