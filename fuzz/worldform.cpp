// The local world's reading of a form body, a query or a cookie header:
// any bytes give pairs, and the pairs written again with every byte escaped
// read back the same.

#include "FuzzSupport.h"

#include "tools/localworld/Records.h"

#include <cstdio>

namespace {

std::string escaped(std::string const& text) {
    std::string out;
    char hex[4];
    for (unsigned char c : text) {
        std::snprintf(hex, sizeof hex, "%%%02X", c);
        out += hex;
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    std::string const text(reinterpret_cast<char const*>(data), size);
    for (char separator : {'&', ';'}) {
        auto const pairs = localworld::parsePairs(text, separator);
        std::string again;
        for (auto const& [name, value] : pairs)
            again += (again.empty() ? "" : std::string(1, separator)) + escaped(name) + "=" +
                     escaped(value);
        MORVIK_FUZZ_CHECK(localworld::parsePairs(again, separator) == pairs);
    }
    return 0;
}
