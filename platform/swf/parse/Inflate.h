// The body of a movie file after its 8-byte header: as it stands for "FWS",
// inflated for "CWS" (zlib) and "ZWS" (LZMA). Never more than
// min(the length the header declares − 8, `cap`) bytes; a stream cut short
// or corrupt keeps what was inflated before the fault (the tag reader then
// keeps the whole tags of it). Any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace swf {

// Nullopt when the bytes do not start with one of the three signatures.
std::optional<std::vector<std::uint8_t>> movieBody(std::uint8_t const* data, std::size_t size,
                                                   std::size_t cap, int* version = nullptr);

} // namespace swf
