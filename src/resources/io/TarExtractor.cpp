/*
 * Walks a tar archive in memory header by header and records where the bytes of its files lie. The
 * constructor runs parse_, which fills members_ with pointers into the archive; extract and
 * extractNoCopy only look names up there. The pointers stay valid because archive_ is held
 * alongside the index.
 */
#include "resources/io/TarExtractor.h"

#include <cctype>
#include <cstring>

namespace {

constexpr std::size_t kBlock = 512;
constexpr std::size_t kNameSize = 100;
constexpr std::size_t kSizeOffset = 124;
constexpr std::size_t kSizeSize = 12;
constexpr std::size_t kTypeOffset = 156;

// A member name that stays inside the archive's folder.
bool staysInside(std::string const& name) {
    if (name.empty() || name.front() == '/') return false;
    std::size_t start = 0;
    // With `<=` an empty last part, after a closing slash, is still looked at; compare accepts a
    // start equal to the size.
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        // Only a whole part counts: "a/../b" is refused, "a..b" is kept.
        if (name.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

} // namespace

std::uint64_t sizeFromOctalString(std::string const& text) {
    std::size_t pos = 0;
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
    // Each digit shifts the value by three bits: "1750" gives 1, 15, 125, 1000.
    std::uint64_t value = 0;
    bool any = false;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '7'; ++pos) {
        if (value > (UINT64_MAX >> 3)) return 0; // a stream read fails on overflow
        value = (value << 3) | static_cast<std::uint64_t>(text[pos] - '0');
        any = true;
    }
    return any ? value : 0;
}

TarExtractor::TarExtractor(std::shared_ptr<engine::Data> archive) : archive_(std::move(archive)) {
    if (archive_ && archive_->bytes() != nullptr && archive_->size() >= kBlock)
        parse_(archive_->bytes(), archive_->size());
}

std::string TarExtractor::removePrefix(std::string const& text, std::string const& prefix) {
    if (prefix.empty() || text.compare(0, prefix.size(), prefix) != 0) return text;
    return text.substr(prefix.size());
}

void TarExtractor::parse_(char const* bytes, std::size_t size) {
    std::size_t offset = 0;
    // Each step below is checked against the bytes left, so offset never passes size and the
    // unsigned difference cannot wrap.
    while (size - offset >= kBlock) {
        char const* header = bytes + offset;
        // A name that fills all 100 bytes has no closing zero, hence the bounded length.
        std::size_t const nameLength = strnlen(header, kNameSize);
        // Zero-filled blocks end a tar archive.
        if (nameLength == 0) return;
        // "./a.png" is indexed as "a.png", the name to ask extract for.
        std::string const name = removePrefix(std::string(header, nameLength), "./");
        std::uint64_t const memberSize =
            sizeFromOctalString(std::string(header + kSizeOffset, kSizeSize));
        char const type = header[kTypeOffset];
        std::size_t const left = size - offset - kBlock;
        bool const isFile = type == '0' || type == '\0';
        // Links, devices, folders and fifos are a header alone; every other
        // entry (a file, an extended header, a long name) is followed by its
        // data, which must be stepped over or it would be read as headers.
        bool const hasData = isFile || type < '1' || type > '6';
        if (hasData) {
            if (memberSize > left) return;
            // When a name is repeated, try_emplace keeps the first member.
            if (isFile && staysInside(name))
                members_.try_emplace(name, header + kBlock, memberSize);
            // Data fills whole blocks: 1000 bytes take (1000 + 511) / 512 * 512 = 1024.
            std::uint64_t const padded = (memberSize + kBlock - 1) / kBlock * kBlock;
            // Padding past the end is a missing terminator, not an error.
            if (padded >= left) return;
            offset += static_cast<std::size_t>(padded);
        }
        offset += kBlock;
    }
}

std::shared_ptr<engine::Data> TarExtractor::extract(std::string const& name) const {
    auto const found = members_.find(name);
    if (found == members_.end()) return nullptr;
    auto const [start, size] = found->second;
    return std::make_shared<engine::Data>(
        std::vector<char>(start, start + static_cast<std::size_t>(size)));
}

std::shared_ptr<engine::Data> TarExtractor::extractNoCopy(std::string const& name) const {
    auto const found = members_.find(name);
    if (found == members_.end()) return nullptr;
    auto const [start, size] = found->second;
    return std::make_shared<engine::Data>(archive_, start, static_cast<std::size_t>(size));
}
