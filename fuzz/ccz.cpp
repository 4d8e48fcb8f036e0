// The ccz container: a whole container inflates to exactly the length its
// header gives, within the inflate limit; anything else gives nothing.

#include "FuzzSupport.h"

#include "platform/base/Ccz.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    static bool const limited = (engine::setInflateLimit(std::size_t{16} << 20), true);
    static_cast<void>(limited);
    std::vector<char> out;
    std::size_t const length = engine::inflateCCZ(data, size, out);
    MORVIK_FUZZ_CHECK(length == out.size());
    MORVIK_FUZZ_CHECK(length <= engine::getInflateLimit());
    if (length > 0) {
        MORVIK_FUZZ_CHECK(size >= engine::kCczHeaderSize);
        std::size_t const stated = std::size_t(data[12]) << 24 | std::size_t(data[13]) << 16 |
                                   std::size_t(data[14]) << 8 | std::size_t(data[15]);
        MORVIK_FUZZ_CHECK(length == stated);
    }
    return 0;
}
