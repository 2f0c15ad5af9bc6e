/*
 * Holds one process-wide reachability value that starts as the local network; the setter and the
 * reset overwrite it, and nobody is told of the change.
 */
#include "platform/services/NetworkReachability.h"

namespace Engine {

namespace {
NetworkReachability& CurrentNetworkReachability() {
    static NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    return reachability;
}
}  // namespace

NetworkReachability Network::Reachability() { return CurrentNetworkReachability(); }

void Network::SetReachability(NetworkReachability reachability) { CurrentNetworkReachability() = reachability; }

void Network::Reset() { CurrentNetworkReachability() = NetworkReachability::ReachableViaLocalAreaNetwork; }

}  // namespace Engine
