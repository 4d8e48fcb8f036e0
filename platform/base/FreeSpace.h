// The free bytes of the storage a folder lies on, as the settings' cache
// move asks before it moves the downloaded resources (the device reports it
// per storage; here it is the file system's own count through statvfs).
// Tests put a fixed answer in its place with setFreeSpaceSource. Any thread
// may ask; the source is set on the GL thread while no one asks.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

// Bytes an unprivileged writer may still use under `path`; 0 when the path
// cannot be asked (0 stands for "unknown", not "full").
std::uint64_t getFreeSpace(std::string const& path);

using FreeSpaceSource = std::function<std::uint64_t(std::string const& path)>;
// Replaces the statvfs answer; an empty source puts it back.
void setFreeSpaceSource(FreeSpaceSource source);

} // namespace engine
