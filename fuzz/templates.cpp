// The template loader's parse step for every loaded key of the key table: the
// first byte picks the table, the rest decodes as its AMF3 file and is built
// into the table's type, as the loader does on its worker (where a throw is a
// failed file, not a crash).

#include "FuzzSupport.h"

#include "amf/Amf.h"
#include "templates/TemplateKeys.h"
#include "templates/TemplateRecords.h"

#include <climits>
#include <memory>

namespace {

using Parse = void (*)(core::Amf const& file);

template <class T> void parse(core::Amf const& file) {
    try {
        auto table = std::make_shared<T>(file);
        static_cast<void>(table);
    } catch (...) {
    }
}

#define MORVIK_FUZZ_PARSE_(order, key, state, kind, Type, Table, Lookup, Setter)                   \
    MORVIK_TPL_IF_##state(&parse<Type>, )
Parse const kParses[] = {MORVIK_TEMPLATE_KEYS(MORVIK_FUZZ_PARSE_)};
#undef MORVIK_FUZZ_PARSE_

} // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    if (size < 1 || size > INT_MAX) return 0;
    Parse const parseTable = kParses[data[0] % std::size(kParses)];
    core::Amf file;
    if (file.decode(reinterpret_cast<char const*>(data + 1), static_cast<int>(size - 1)) < 1)
        return 0;
    parseTable(file);
    return 0;
}
