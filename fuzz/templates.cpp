// The template loader's parse step for every loaded key of the key table: the
// first byte picks the table, the rest is its AMF3 file, parsed from the bytes
// as the loader does on its worker (where a throw is a failed file, not a
// crash), and decoded whole and built as well: the two must agree on whether
// the file parses and on the size of the table.

#include "FuzzSupport.h"
#include "TemplateParses.h"

#include <climits>
#include <vector>

namespace {

std::vector<fuzz_templates::Parse> const& parses() {
    static std::vector<fuzz_templates::Parse> const all = [] {
        std::vector<fuzz_templates::Parse> steps;
        fuzz_templates::addParses1(steps);
        fuzz_templates::addParses2(steps);
        fuzz_templates::addParses3(steps);
        return steps;
    }();
    return all;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    // An empty file is handled apart by the resource layer (an undefined value).
    if (size < 2 || size > INT_MAX) return 0;
    fuzz_templates::Parse const parseTable = parses()[data[0] % parses().size()];
    parseTable(reinterpret_cast<char const*>(data + 1), static_cast<int>(size - 1));
    return 0;
}
