/*
 * Extends the base track with markers, which count towards the track's end and travel with its
 * copies.
 */
#include "platform/timeline/SignalTrack.h"

#include <algorithm>
#include <utility>

namespace Engine {

SignalEmitter& SignalTrack::CreateMarker(double time, std::shared_ptr<SignalAsset> signal, bool retroactive,
                                        bool emitOnce) {
    _markers.push_back({std::max(0.0, time), std::move(signal), retroactive, emitOnce});
    // The reference lasts only until another marker makes the vector grow.
    return _markers.back();
}

double SignalTrack::End() const {
    double end = TrackAsset::End();
    for (const SignalEmitter& marker : _markers) end = std::max(end, marker.time);
    return end;
}

void SignalTrack::CopyContentFrom(const TrackAsset& other) {
    TrackAsset::CopyContentFrom(other);
    // A source of another kind leaves the markers as they are.
    if (const auto* signals = dynamic_cast<const SignalTrack*>(&other)) _markers = signals->_markers;
}

}  // namespace Engine
