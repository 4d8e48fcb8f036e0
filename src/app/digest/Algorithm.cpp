#include "app/digest/Algorithm.h"

#include "app/digest/MD5.h"
#include "app/digest/SHA256.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace Morvik::Algorithm {

std::string getMd5(std::string const& text) {
    if (text.empty()) return {};
    MD5 md5;
    // update only reads the bytes; it takes them in pieces its length type can count.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<char*>(text.data()));
    for (std::size_t done = 0; done < text.size();) {
        auto const piece = static_cast<unsigned int>(
            std::min<std::size_t>(text.size() - done, std::numeric_limits<unsigned int>::max()));
        md5.update(bytes + done, piece);
        done += piece;
    }
    md5.finalize();
    std::unique_ptr<char[]> const hex(md5.hex_digest());
    return hex ? std::string(hex.get()) : std::string();
}

std::string getSHA256(std::string const& text) {
    return sha256(text);
}

} // namespace Morvik::Algorithm
