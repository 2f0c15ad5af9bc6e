/*
 * Runs the radio panel: shows a message or the task progress, plays the recording and types its
 * text in step. Init fills the panel from the view model, and a click on play or replay starts the
 * sound, a stop tween and a typing routine together. StopPlaying ends all three, whether the tween
 * fires, the panel is disabled or Init is called again. The _isPlaying flag guards both ends, so a
 * play cannot start twice or be stopped twice.
 */
#include "crafting/radio/RadioWindow.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "crafting/radio/IRadioWindowViewModel.h"
#include "crafting/radio/ITimeSliceOscilloscopeBars.h"
#include "crafting/radio/RadioData.h"
#include "crafting/views/ViewBindings.h"
#include "framework/TextFormat.h"
#include "platform/async/Routine.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/services/Clipboard.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Tundralis {

namespace {

// A character of the message is a whole UTF-8 sequence: typing its bytes one
// by one would show broken glyphs.
bool RadioWindowStartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0u) != 0x80u; }

// Counts only bytes that start a character: "aé" is three bytes in UTF-8 but gives 2.
size_t RadioWindowCharacterCount(const std::string& text) {
    size_t count = 0;
    for (char byte : text) count += RadioWindowStartsCharacter(byte) ? 1 : 0;
    return count;
}

void RadioWindowSetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* live = object.Get()) live->SetActive(active);
}

// For a component it is the owning game object that is switched, so the whole widget appears or
// vanishes.
template <typename T>
void RadioWindowSetActive(const Engine::Ref<T>& component, bool active) {
    if (T* live = component.Get()) live->GetGameObject()->SetActive(active);
}

void RadioWindowSetText(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* live = label.Get()) live->SetText(text);
}

// Shifts the state by one because Undefined is -1: ToPlay, 0, lands in slot 1. A value outside the
// four slots falls back to slot 0.
size_t RadioWindowStateSlot(RadioState state) {
    const int slot = static_cast<int>(state) + 1;
    return slot >= 0 && slot < 4 ? static_cast<size_t>(slot) : 0;
}

}  // namespace

void RadioWindow::ReadFields(Engine::FieldReader& fields) {
    UIEntity::ReadFields(fields);
    fields.Reference("_backButton", _backButton);
    for (size_t i = 0, n = fields.ArraySize("_stateContainers"); i < n; ++i) {
        const Engine::FieldReader entry = fields.Element("_stateContainers", i);
        const int state = entry.Int("_state", static_cast<int>(RadioState::Undefined));
        // Checked before the state becomes an index: -1 to 2 map to slots 0 to 3 of the container
        // array.
        if (state < -1 || state > 2) entry.Fail("_state", "no radio state " + std::to_string(state));
        entry.Reference("_container", _stateContainers[static_cast<size_t>(state + 1)]);
    }
    fields.Reference("_messageStateText", _messageStateText);
    fields.Reference("_playButton", _playButton);
    fields.Reference("_messageText", _messageText);
    fields.Reference("_coordinatesText", _coordinatesText);
    fields.Reference("_coordinatesLayout", _coordinatesLayout);
    fields.Reference("_replayButton", _replayButton);
    fields.Reference("_replayInactiveOverlay", _replayInactiveOverlay);
    fields.Reference("_coordinatesButton", _coordinatesButton);
    fields.Reference("_audioSource", _audioSource);
    fields.Reference("_soundBars", _soundBars);
    fields.Reference("_soundBarsContainer", _soundBarsContainer);
    fields.Reference("_taskProgressFill", _taskProgressFill);
    fields.Reference("_taskProgressText", _taskProgressText);
}

const char* RadioWindow::StateText(RadioState state) {
    switch (state) {
        case RadioState::ToPlay: return "1 MESSAGE\nRECEIVED";
        case RadioState::Played: return "1 OLD MESSAGE";
        default: return "NO NEW MESSAGES";
    }
}

Engine::GameObject* RadioWindow::Container(RadioState state) const { return _stateContainers[RadioWindowStateSlot(state)].Get(); }

void RadioWindow::Init(std::shared_ptr<IRadioWindowViewModel> viewModel) {
    // Comes before the view model changes, so the old play's tween and typing routine cannot act
    // on the new message.
    StopPlaying();
    // A pooled panel shows each message afresh: a play of an earlier showing does not count.
    _radioWerePlayedOnce = false;
    _viewModel = std::move(viewModel);
    RadioWindowSetActive(_replayInactiveOverlay, false);
    RadioWindowSetActive(_soundBarsContainer, false);
    if (_viewModel == nullptr) return;
    const RadioState state = _viewModel->RadioState();
    RadioWindowSetText(_messageStateText, StateText(state));
    RadioWindowSetActive(_messageStateText, true);
    RadioWindowSetActive(_playButton, state == RadioState::ToPlay);
    RadioWindowSetActive(_replayButton, state == RadioState::Played);
    const RadioData* data = _viewModel->RadioData();
    // Nothing to play: the progress container is shown, and the clip and texts of an earlier
    // message stay untouched behind it.
    if (state == RadioState::Finished || data == nullptr) {
        ShowStateContainer(RadioState::Finished);
        return;
    }
    // This container also serves a message already played; only the play and replay buttons tell
    // the two apart. The Played container comes up once playing starts.
    ShowStateContainer(RadioState::ToPlay);
    // The clip must be set here, since the play handler takes the play's length from the source's
    // clip.
    if (Engine::AudioSource* source = _audioSource.Get()) source->SetClip(data->Clip());
    RadioWindowSetText(_coordinatesText, Brask::TextFormat::FormatDouble(data->XCoordinate()) + ", " +
                                             Brask::TextFormat::FormatDouble(data->yCoordinate()));
    RadioWindowSetText(_messageText, data->AudioText());
    // The new coordinates can differ in width, so the layout is rebuilt at once rather than left
    // at the old size for a frame.
    if (Engine::RectTransform* layout = _coordinatesLayout.Get()) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*layout);
}

// Hides all containers before showing one, so at most one is visible. Only Finished goes on to
// fill in the progress.
void RadioWindow::ShowStateContainer(RadioState state) {
    for (const auto& container : _stateContainers) RadioWindowSetActive(container, false);
    if (Engine::GameObject* shown = Container(state)) shown->SetActive(true);
    if (state != RadioState::Finished || _viewModel == nullptr) return;
    const auto [current, total] = _viewModel->GetRadioProgress();
    // No task between messages, or none left: no fraction to show.
    float fill = total < 0 ? 1.0f : 0.0f;
    // For example 2 of 5 fills 0.4 and 7 of 5 is clamped to 1, while a total of 0 keeps the bar
    // empty and a negative total keeps it full.
    if (total > 0) fill = std::clamp(static_cast<float>(current) / static_cast<float>(total), 0.0f, 1.0f);
    if (Engine::Image* image = _taskProgressFill.Get()) image->SetFillAmount(fill);
    RadioWindowSetText(_taskProgressText, Brask::TextFormat::Format("{0}/{1}", current, total));
}

// Serves both the play and the replay button; a click during a play is ignored.
void RadioWindow::HandlePlayButtonClick() {
    if (_isPlaying || _viewModel == nullptr || _viewModel->RadioData() == nullptr) return;
    _isPlaying = true;
    // Set when the play starts, not when it ends, so leaving halfway through still reports the
    // message as played.
    _radioWerePlayedOnce = true;
    Engine::AudioSource* source = _audioSource.Get();
    const Engine::AudioClip* clip = source != nullptr ? source->GetClip() : nullptr;
    // With no source or clip the length is 0, and TypeText then shows the whole text in one go.
    const float duration = clip != nullptr ? clip->GetLength() : 0.0f;
    RadioWindowSetActive(_messageStateText, false);
    RadioWindowSetActive(_playButton, false);
    RadioWindowSetActive(_replayButton, true);
    RadioWindowSetActive(_replayInactiveOverlay, true);
    // Init put the full text in the label, so it is emptied before typing begins.
    RadioWindowSetText(_messageText, "");
    if (source != nullptr) source->Play();
    if (Engine::GameObject* bars = _soundBars.Get())
        if (auto* visualiser = bars->GetComponent<UI::ITimeSliceOscilloscopeBars>()) visualiser->Run();
    // The replay button is visible during the play but takes no clicks until StopPlaying enables
    // it again.
    if (Brask::UICore::UIButton* replay = _replayButton.Get()) replay->SetInteractable(false);
    RadioWindowSetActive(_soundBarsContainer, true);
    ShowStateContainer(RadioState::Played);
    // Real time: the recording plays on while the game is paused.
    _stopTween = Engine::Tweens::NewSequence();
    // The callback holds a bare pointer to this window, so the tween must be killed before the
    // window goes; StopPlaying and OnDestroy see to that.
    _stopTween.AppendInterval(duration).AppendCallback([this] { StopPlaying(); }).SetUnscaled(true);
    _hasStopTween = true;
    _typingRoutine = Engine::StartRoutine(*this, TypeText(duration));
}

Engine::Routine RadioWindow::TypeText(float duration) {
    // A copy, because the routine runs across many frames and must not depend on the view model
    // staying the same.
    const std::string text = _viewModel != nullptr && _viewModel->RadioData() != nullptr ? _viewModel->RadioData()->AudioText()
                                                                                         : std::string();
    const size_t characters = RadioWindowCharacterCount(text);
    _textBuilder.clear();
    if (characters == 0) co_return;
    // Seconds per character: a 10 second recording with 200 characters gives 0.05.
    const double step = static_cast<double>(duration) / static_cast<double>(characters);
    // Characters are due by the game time since play: waiting a step per
    // character would fall behind by part of a frame each time.
    double elapsed = 0.0;
    size_t typed = 0;
    size_t at = 0;
    while (typed < characters) {
        co_yield nullptr;
        elapsed += Engine::Time::DeltaTime();
        // With a step of 0.05 and 0.12 seconds elapsed, 2 characters are due. The small addition
        // keeps a rounding error just below a whole number from delaying a character by a frame,
        // and the cap stops a long frame from running past the end. A step of 0 makes everything
        // due.
        const size_t due = step > 0.0 ? std::min(characters, static_cast<size_t>(elapsed / step + 1e-6)) : characters;
        // Leaves the label alone on frames that add no character.
        if (due == typed) continue;
        for (; typed < due; ++typed) {
            // Takes the lead byte, then any continuation bytes: in "aé" the second character
            // starts at 1 and ends at 3, so both its bytes are appended together.
            size_t end = at + 1;
            while (end < text.size() && !RadioWindowStartsCharacter(text[end])) ++end;
            _textBuilder.append(text, at, end - at);
            at = end;
        }
        RadioWindowSetText(_messageText, _textBuilder);
    }
}

// Does nothing unless a play is running, so Init and OnDisable can call it freely.
void RadioWindow::StopPlaying() {
    if (!_isPlaying) return;
    if (_hasStopTween) {
        // The flag and the member are cleared before Kill, so a nested call would find no tween
        // left to kill.
        _hasStopTween = false;
        Engine::Sequence running = _stopTween;
        _stopTween = Engine::Sequence();
        if (running.IsActive()) running.Kill();
    }
    // Typing must end before the full text is written, or a later frame would replace it with a
    // partial one.
    _typingRoutine.Stop();
    _typingRoutine = Engine::RoutineHandle();
    // The play can end before the typing does, by closing the panel or because a paused game held
    // back the typing clock, so the whole text is put in place here.
    if (_viewModel != nullptr && _viewModel->RadioData() != nullptr)
        RadioWindowSetText(_messageText, _viewModel->RadioData()->AudioText());
    if (Engine::AudioSource* source = _audioSource.Get()) source->Stop();
    if (Engine::GameObject* bars = _soundBars.Get())
        if (auto* visualiser = bars->GetComponent<UI::ITimeSliceOscilloscopeBars>()) visualiser->Stop();
    if (Brask::UICore::UIButton* replay = _replayButton.Get()) replay->SetInteractable(true);
    _isPlaying = false;
}

void RadioWindow::HandleCoordinatesButtonClick() {
    // Copies the label as displayed, so the clipboard gets the same formatting the player sees.
    if (const Engine::Text* coordinates = _coordinatesText.Get()) Engine::Clipboard::SetText(coordinates->GetText());
}

void RadioWindow::HandleBackButtonClick() {
    // The panel does not close itself; the view model passes the request and the played flag to
    // the radio model.
    if (_viewModel != nullptr) _viewModel->HandleBackButtonClick(_radioWerePlayedOnce);
}

void RadioWindow::OnEnable() {
    UIEntity::OnEnable();
    ViewBindings::Listen(_playButton, this, &RadioWindow::HandlePlayButtonClick, true);
    ViewBindings::Listen(_replayButton, this, &RadioWindow::HandlePlayButtonClick, true);
    ViewBindings::Listen(_backButton, this, &RadioWindow::HandleBackButtonClick, true);
    ViewBindings::Listen(_coordinatesButton, this, &RadioWindow::HandleCoordinatesButtonClick, true);
}

// Mirrors OnEnable: each listener added there is removed here, so showing a pooled panel again
// does not double its clicks.
void RadioWindow::OnDisable() {
    ViewBindings::Listen(_playButton, this, &RadioWindow::HandlePlayButtonClick, false);
    ViewBindings::Listen(_replayButton, this, &RadioWindow::HandlePlayButtonClick, false);
    ViewBindings::Listen(_backButton, this, &RadioWindow::HandleBackButtonClick, false);
    ViewBindings::Listen(_coordinatesButton, this, &RadioWindow::HandleCoordinatesButtonClick, false);
    // Silences the recording when the panel is hidden in the middle of a play.
    StopPlaying();
    UIEntity::OnDisable();
}

void RadioWindow::OnDestroy() {
    // Last guard for the callback's pointer to this window, in case a tween is still pending at
    // destruction.
    if (_hasStopTween && _stopTween.IsActive()) _stopTween.Kill();
    _hasStopTween = false;
    UIEntity::OnDestroy();
}

}  // namespace Tundralis
