// One gzip member through the bounded inflate that unwraps gzip-wrapped
// textures: never more than the limit, nothing kept on failure.

#include "FuzzSupport.h"

#include "platform/base/Ccz.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    std::size_t const limit = std::size_t{1} << 20;
    std::vector<char> out;
    if (engine::inflateBounded(data, size, true, limit, out))
        MORVIK_FUZZ_CHECK(out.size() <= limit);
    else
        MORVIK_FUZZ_CHECK(out.empty());
    return 0;
}
