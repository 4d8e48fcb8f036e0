// A share of the key table's tables, for the tests that build code for every
// loaded table (a parse, a build from bad data): each file of such a test
// takes one share, as one file building it for all of them took over 2 GB to
// compile.
#pragma once

#include "templates/TemplateKeys.h"

#include <vector>

namespace templates_test {

// Entry<T>::of(key) when table T falls in the share; only those are built.
template <bool Mine, template <class> class Entry, class T, class E>
void addEntry(std::vector<E>& entries, char const* key) {
    if constexpr (Mine) entries.push_back(Entry<T>::of(key));
}

// Entry<type>::of(key) for each loaded table of the key table whose order
// leaves Share when divided by Shares: the files that take Share 0 to
// Shares - 1 take every table.
template <int Share, int Shares, class E, template <class> class Entry>
std::vector<E> tablesOfShare() {
    static_assert(Share >= 0 && Share < Shares);
    std::vector<E> entries;
#define TEST_TABLE_(order, key, state, kind, Type, Table, Lookup, Setter)                          \
    MORVIK_TPL_IF_##state(addEntry<(order) % Shares == Share, Entry, Type>(entries, key);)
    MORVIK_TEMPLATE_KEYS(TEST_TABLE_)
#undef TEST_TABLE_
    return entries;
}

} // namespace templates_test
