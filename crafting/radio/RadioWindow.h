#pragma once

#include <array>
#include <memory>
#include <string>

#include "crafting/RadioState.h"
#include "platform/async/RoutineHandle.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "platform/tween/Sequence.h"
#include "ui_framework/entity/UIEntity.h"
#include "ui_framework/widgets/UIButton.h"

namespace Engine {
class AudioSource;
class GameObject;
class Image;
class RectTransform;
class Routine;
class Text;
}  // namespace Engine

namespace Tundralis {

class IRadioWindowViewModel;

// The radio panel above the window stack: the message state; for a new
// message play, then the recording with moving sound bars while its text is
// typed over exactly the recording's length; the coordinates it names, which
// a tap copies; back reports whether the message was played here.
class RadioWindow : public Brask::UICore::UIEntity {
public:
    ENGINE_CLASS(RadioWindow, UIEntity)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<IRadioWindowViewModel> viewModel);
    IRadioWindowViewModel* ViewModel() const { return _viewModel.get(); }

    void HandlePlayButtonClick();
    void HandleBackButtonClick();
    void HandleCoordinatesButtonClick();

    bool IsPlaying() const { return _isPlaying; }
    bool RadioWerePlayedOnce() const { return _radioWerePlayedOnce; }
    static const char* StateText(RadioState state);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowStateContainer(RadioState state);
    void StopPlaying();
    Engine::Routine TypeText(float duration);
    Engine::GameObject* Container(RadioState state) const;

    std::shared_ptr<IRadioWindowViewModel> _viewModel;
    Engine::Sequence _stopTween;
    bool _hasStopTween = false;
    bool _isPlaying = false;
    bool _radioWerePlayedOnce = false;
    std::string _textBuilder;
    Engine::RoutineHandle _typingRoutine;

    Engine::Ref<Brask::UICore::UIButton> _backButton;
    // By RadioState: Undefined, ToPlay, Played, Finished.
    std::array<Engine::Ref<Engine::GameObject>, 4> _stateContainers;
    Engine::Ref<Engine::Text> _messageStateText;
    Engine::Ref<Brask::UICore::UIButton> _playButton;
    Engine::Ref<Engine::Text> _messageText;
    Engine::Ref<Engine::Text> _coordinatesText;
    Engine::Ref<Engine::RectTransform> _coordinatesLayout;
    Engine::Ref<Brask::UICore::UIButton> _replayButton;
    Engine::Ref<Engine::GameObject> _replayInactiveOverlay;
    Engine::Ref<Brask::UICore::UIButton> _coordinatesButton;
    Engine::Ref<Engine::AudioSource> _audioSource;
    Engine::Ref<Engine::GameObject> _soundBars;
    Engine::Ref<Engine::GameObject> _soundBarsContainer;
    Engine::Ref<Engine::Image> _taskProgressFill;
    Engine::Ref<Engine::Text> _taskProgressText;
};

}  // namespace Tundralis
