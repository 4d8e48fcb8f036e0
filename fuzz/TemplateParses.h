// The template fuzz target's parse step of one table, and its lists of
// steps: one for each list of the key table, each built in a file of its own
// (TemplateParses1.cpp ... 3), as the steps of every table in one file took
// over 2 GB to compile.
#pragma once

#include "amf/Amf.h"
#include "templates/TemplateDecode.h"
#include "templates/TemplateKeys.h"
#include "templates/TemplateRecords.h"

#include <cstdlib>
#include <memory>
#include <vector>

namespace fuzz_templates {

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
        direct = outcome(
            Morvik::Templates::parseTemplateFile<T>(data, static_cast<std::size_t>(length), false));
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

// The steps of the loaded keys of the first, second and third list, in order.
void addParses1(std::vector<Parse>& parses);
void addParses2(std::vector<Parse>& parses);
void addParses3(std::vector<Parse>& parses);

#define MORVIK_FUZZ_PARSE_(order, key, state, kind, Type, Table, Lookup, Setter)                   \
    MORVIK_TPL_IF_##state(&parse<Type>, )

} // namespace fuzz_templates
