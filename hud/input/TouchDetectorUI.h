#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace Tundralis::UI {

class ScreenEdgeTouchDetectorUI;

// Raw touches as two signals: a finger down (true) and up (false) on the free
// screen, and -1 / +1 while a finger rests on the left / right edge area, 0
// when an edge is let go (releasing one edge sends 0 even while the other is
// held).
class TouchDetectorUI : public Engine::Component {
public:
    ENGINE_CLASS(TouchDetectorUI, Component)

    Engine::Event<bool> TouchStateChanged;
    Engine::Event<int> AdditionalHorizontalInputChanged;

    void ReadFields(Engine::FieldReader& fields) override;
    // What the template authors, for detectors built in code (before they are enabled).
    void SetEdges(ScreenEdgeTouchDetectorUI* left, ScreenEdgeTouchDetectorUI* right);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Engine::Ref<ScreenEdgeTouchDetectorUI> _leftEdgeDetector;
    Engine::Ref<ScreenEdgeTouchDetectorUI> _rightEdgeDetector;
    Engine::Subscription _left;
    Engine::Subscription _right;
};

}  // namespace Tundralis::UI
