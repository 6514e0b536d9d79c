/*
 * Chooses the network through a plain pointer that is not owned, so a bound network must outlive
 * its binding.
 */
#include "kit/network/AdNetwork.h"

#include "kit/network/LocalAdNetwork.h"

namespace VantorSDK::network {
namespace {

AdNetwork* bound = nullptr;

}  // namespace

AdNetwork& AdNetwork::Current() {
    return bound ? *bound : static_cast<AdNetwork&>(*LocalAdNetwork::Instance());
}

void AdNetwork::Bind(AdNetwork* network) {
    bound = network;
}

}  // namespace VantorSDK::network
