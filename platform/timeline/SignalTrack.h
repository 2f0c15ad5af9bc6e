#pragma once

#include <memory>
#include <vector>

#include "platform/core/ClassBase.h"
#include "platform/timeline/SignalAsset.h"
#include "platform/timeline/TrackAsset.h"

namespace Engine {

class Object;
class PlayableDirector;

// A marker of a signal track: when a playback passes its time the director
// notifies the track's bound receiver. Emit-once markers fire once per
// playback; retroactive ones also fire when a playback starts past them.
struct SignalEmitter {
    double time = 0.0;
    std::shared_ptr<SignalAsset> signal;
    bool retroactive = false;
    bool emitOnce = false;
};

// What a signal track's bound object implements to hear its markers.
class INotificationReceiver {
public:
    virtual ~INotificationReceiver() = default;
    // `context` is the director playing the marker.
    virtual void OnNotify(PlayableDirector& origin, const SignalEmitter& notification, Object* context) = 0;
};

// A track of signal markers.
class SignalTrack : public TrackAsset {
public:
    ENGINE_CLASS(SignalTrack, TrackAsset)

    const std::vector<SignalEmitter>& GetMarkers() const { return _markers; }
    SignalEmitter& CreateMarker(double time, std::shared_ptr<SignalAsset> signal, bool retroactive, bool emitOnce);
    double End() const override;
    void CopyContentFrom(const TrackAsset& other) override;

private:
    std::vector<SignalEmitter> _markers;
};

}  // namespace Engine
