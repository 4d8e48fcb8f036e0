// The template loader's parse step for every loaded key of the key table: the
// first byte picks the table, the rest is its AMF3 file, parsed from the bytes
// as the loader does on its worker (where a throw is a failed file, not a
// crash), and decoded whole and built as well: the two must agree on whether
// the file parses and on the size of the table.

#include "FuzzSupport.h"

#include "amf/Amf.h"
#include "templates/TemplateDecode.h"
#include "templates/TemplateKeys.h"
#include "templates/TemplateRecords.h"

#include <climits>
#include <cstdlib>
#include <memory>

namespace {

using Parse = void (*)(char const* data, int length);

// -1 for a refusal, -2 for a throw, else the table's size (1 for a single
// record).
template <class T> long long outcome(std::shared_ptr<T> const& table) {
    if (!table) return -1;
    if constexpr (requires { table->size(); })
        return static_cast<long long>(table->size());
    else
        return 1;
}

template <class T> void parse(char const* data, int length) {
    long long direct;
    try {
        direct = outcome(Morvik::Templates::parseTemplateFile<T>(
            data, static_cast<std::size_t>(length), false));
    } catch (...) {
        direct = -2;
    }
    long long built = -1;
    try {
        core::Amf file;
        if (file.decode(data, length) >= 0) built = outcome(std::make_shared<T>(file));
    } catch (...) {
        built = -2;
    }
    if (direct != built) std::abort();
}

#define MORVIK_FUZZ_PARSE_(order, key, state, kind, Type, Table, Lookup, Setter)                   \
    MORVIK_TPL_IF_##state(&parse<Type>, )
Parse const kParses[] = {MORVIK_TEMPLATE_KEYS(MORVIK_FUZZ_PARSE_)};
#undef MORVIK_FUZZ_PARSE_

} // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    // An empty file is handled apart by the resource layer (an undefined value).
    if (size < 2 || size > INT_MAX) return 0;
    Parse const parseTable = kParses[data[0] % std::size(kParses)];
    parseTable(reinterpret_cast<char const*>(data + 1), static_cast<int>(size - 1));
    return 0;
}
