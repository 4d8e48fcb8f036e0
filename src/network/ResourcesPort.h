// What the network layer asks of the resources area above it: the version of
// a resource address, the read of the cross-shard file and the reset of the
// resource manager at the end of a session. Declared here so
// the network layer needs no include of resources/; the resources area
// defines them (resources/io/NetworkPort.cpp). Main thread.
#pragma once

#include <string>

namespace Morvik::Network::Detail {

// The version of an address in URI text ("name?version"), as URI parses it;
// empty when it has none.
std::string versionOfAddress(std::string const& address);
// Reads the AMF file at that address through the resource manager; the result
// comes on Model as EvtResourceAmf with that address as "url".
void readCrossShard(std::string const& address);
// ResourceManager::reset, when the resource manager exists (a session can end
// before the first file read made it).
void resetResources();

} // namespace Morvik::Network::Detail
