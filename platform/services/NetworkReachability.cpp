#include "platform/services/NetworkReachability.h"

namespace Engine {

namespace {
NetworkReachability& Current() {
    static NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    return reachability;
}
}  // namespace

NetworkReachability Network::Reachability() { return Current(); }

void Network::SetReachability(NetworkReachability reachability) { Current() = reachability; }

void Network::Reset() { Current() = NetworkReachability::ReachableViaLocalAreaNetwork; }

}  // namespace Engine
