// Tar archives (ustar) as the resource manager hands them to TarExtractor:
// every indexed member lies inside the archive's bytes, starts on a block
// after its header, has a name that stays inside the archive's folder, and
// reads back the same as a copy and as a view.

#include "FuzzSupport.h"

#include "resources/io/TarExtractor.h"

#include <cstring>
#include <memory>
#include <vector>

namespace {

bool staysInside(std::string const& name) {
    if (name.empty() || name.front() == '/') return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        if (end - start == 2 && name.compare(start, 2, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    auto archive = std::make_shared<engine::Data>(std::vector<char>(
        reinterpret_cast<char const*>(data), reinterpret_cast<char const*>(data) + size));
    char const* const first = archive->bytes();
    std::size_t const total = archive->size();
    TarExtractor const tar(archive);
    for (auto const& [name, member] : tar.getMembers()) {
        auto const [start, length] = member;
        MORVIK_FUZZ_CHECK(staysInside(name));
        MORVIK_FUZZ_CHECK(start >= first + 512 && start <= first + total);
        MORVIK_FUZZ_CHECK((start - first) % 512 == 0);
        MORVIK_FUZZ_CHECK(length <= static_cast<std::uint64_t>(first + total - start));
        auto const copy = tar.extract(name);
        auto const view = tar.extractNoCopy(name);
        MORVIK_FUZZ_CHECK(copy != nullptr && view != nullptr);
        MORVIK_FUZZ_CHECK(copy->size() == length && view->size() == length);
        MORVIK_FUZZ_CHECK(length == 0 || view->bytes() == start);
        MORVIK_FUZZ_CHECK(length == 0 || std::memcmp(copy->bytes(), start, length) == 0);
    }
    MORVIK_FUZZ_CHECK(tar.extract("..") == nullptr && tar.extractNoCopy("") == nullptr);
    return 0;
}
