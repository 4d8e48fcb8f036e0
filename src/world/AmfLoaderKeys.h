// The registration of the key table's keys with the template loader
// (AmfLoader::detail_addAmf) and the macro that makes it for a row. Included
// by the three files that register a list of the key table each, and by
// nothing else: the code built for every table in one file took over 2 GB to
// compile. GL thread, as AmfLoader::initLoad.
#pragma once

#include "templates/TemplateDecode.h"
#include "templates/TemplateKeys.h"
#include "templates/TemplateRecords.h"
#include "world/AmfLoader.h"

#include <cstddef>
#include <memory>
#include <string>

namespace Detail {
// The parse steps of a key: from the decoded file at once, or from the
// file's bytes later, on the loader's workers.
template <class T> ResourcesNeedData::Amf templateParse() {
    return {&Morvik::Templates::parseTemplateValue<T>,
            [](char const* data, std::size_t size, bool whole) -> boost::any {
                // On the resource layer's thread: a copy that fails to
                // allocate is a failed file, not an escaped exception.
                try {
                    auto deferred = std::make_shared<DeferredTemplateParse>();
                    deferred->bytes.assign(data, data + size);
                    deferred->whole = whole;
                    deferred->parse = &Morvik::Templates::parseTemplateBytes<T>;
                    return boost::any(std::move(deferred));
                } catch (...) {
                    return boost::any();
                }
            }};
}
} // namespace Detail

template <class T>
void AmfLoader::detail_addAmf(std::string const& key, void (World::*setter)(T&&)) {
    addAmfParsed<T>(
        getAmfFileName(key, false),
        [setter](T&& table, std::string const&) {
            (World::sharedInstance().*setter)(std::move(table));
        },
        Detail::templateParse<T>());
}

template <class T>
void AmfLoader::detail_addAmf(std::string const& key,
                              void (World::*setter)(T&&, std::string const& fileName)) {
    addAmfParsed<T>(
        getAmfFileName(key, false),
        [setter](T&& table, std::string const& fileName) {
            (World::sharedInstance().*setter)(std::move(table), fileName);
        },
        Detail::templateParse<T>());
}

#define MORVIK_AMF_LOADER_ADD_(order, key, state, kind, Type, Table, Lookup, Setter)               \
    MORVIK_TPL_IF_##state(detail_addAmf<Type>(key, &World::Setter);)
