// StringCompress: texts held compressed in memory (the log records'
// descriptions) in the zlib format: two header bytes, the deflate stream and
// the Adler-32 of the input, as raw bytes in a std::string with no length
// prefix. Decompressing is capped by the engine's inflate limit
// (engine::getInflateLimit), so a small damaged text cannot exhaust memory.
// No state; any thread.
#pragma once

#include <string>

class StringCompress {
public:
    StringCompress() = delete;

    // Throws std::runtime_error when zlib refuses the level or fails.
    static std::string compress(std::string const& text, int level);
    // Throws std::runtime_error for anything but one whole zlib stream (bytes
    // after its end are ignored) or an output above the limit.
    static std::string decompress(std::string const& bytes);
};
