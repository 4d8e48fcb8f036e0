// Writes ustar archives for tests: one header block per member, then its
// bytes padded to whole blocks, then the two empty end blocks.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

inline std::string tarOf(std::vector<std::pair<std::string, std::string>> const& members) {
    std::string out;
    for (auto const& [name, body] : members) {
        std::string header(512, '\0');
        std::memcpy(header.data(), name.data(), std::min<std::size_t>(name.size(), 100));
        std::memcpy(header.data() + 100, "0000644", 7);
        char size[12] = {};
        std::snprintf(size, sizeof size, "%011o", static_cast<unsigned>(body.size()));
        std::memcpy(header.data() + 124, size, 11);
        header[156] = '0';
        std::memcpy(header.data() + 257, "ustar", 6);
        std::memcpy(header.data() + 263, "00", 2);
        std::memset(header.data() + 148, ' ', 8);
        unsigned sum = 0;
        for (unsigned char c : header) sum += c;
        char check[8] = {};
        std::snprintf(check, sizeof check, "%06o", sum);
        std::memcpy(header.data() + 148, check, 7);
        out += header;
        std::string data = body;
        data.resize((body.size() + 511) / 512 * 512, '\0');
        out += data;
    }
    out.append(1024, '\0');
    return out;
}

} // namespace testing_support
