#pragma once

namespace Engine {

// How the device reaches the network, as the host engine reports it.
enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

// The device's network reachability. The headless stand-in reports the local
// network until the host or a test sets another value.
class Network {
public:
    static NetworkReachability Reachability();
    static void SetReachability(NetworkReachability reachability);
    // Back to the default (reachable over the local network).
    static void Reset();
};

}  // namespace Engine
