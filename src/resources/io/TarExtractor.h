// A tar archive (ustar) held in memory: indexed once, at construction, and
// then read member by member, either as copies or as views into the
// archive's own bytes. Users read the archive through the resource manager
// (event 292) and take the parts they need by name; nothing is written to
// disk. The archive is outside input: a header never sends the index past
// the buffer, a member's size is checked against the bytes left, and a name
// that would lead out of the archive's own folder (absolute, or with a ".."
// part) is not indexed. Any one thread at a time.
#pragma once

#include "platform/base/FileUtils.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

class TarExtractor {
public:
    explicit TarExtractor(std::shared_ptr<engine::Data> archive);

    // A copy of the member's bytes; null when there is no such member.
    std::shared_ptr<engine::Data> extract(std::string const& name) const;
    // The member's bytes inside the archive, without a copy; the result
    // shares ownership of the archive, so it stays valid on its own. Null
    // when there is no such member.
    std::shared_ptr<engine::Data> extractNoCopy(std::string const& name) const;

    static std::string removePrefix(std::string const& text, std::string const& prefix);
    // Names of the indexed members, in name order.
    std::map<std::string, std::pair<char const*, std::uint64_t>> const& getMembers() const {
        return members_;
    }

private:
    void parse_(char const* bytes, std::size_t size);

    std::shared_ptr<engine::Data> archive_;
    std::map<std::string, std::pair<char const*, std::uint64_t>> members_;
};

// The number the octal digits of `text` spell after leading white space; 0
// when no digit comes first (or when it would not fit in 64 bits).
std::uint64_t sizeFromOctalString(std::string const& text);
