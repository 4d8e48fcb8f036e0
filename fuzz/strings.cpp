// Compressed strings (the log records' descriptions): what decompresses,
// compressed again, decompresses to the same text.

#include "FuzzSupport.h"

#include "app/files/StringCompress.h"
#include "platform/base/Ccz.h"

#include <stdexcept>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    // The comma expression lets a static's initialiser call setInflateLimit once, on the first
    // input; 16 << 20 sets the limit to 16,777,216 bytes for the whole process.
    static bool const limited = (engine::setInflateLimit(std::size_t{16} << 20), true);
    static_cast<void>(limited);
    std::string const bytes(reinterpret_cast<char const*>(data), size);
    std::string text;
    try {
        text = StringCompress::decompress(bytes);
    } catch (std::runtime_error const&) {
        // Only std::runtime_error counts as refused input; any other exception escapes and ends
        // the run.
        return 0;
    }
    MORVIK_FUZZ_CHECK(text.size() <= engine::getInflateLimit());
    MORVIK_FUZZ_CHECK(StringCompress::decompress(StringCompress::compress(text, 6)) == text);
    return 0;
}
