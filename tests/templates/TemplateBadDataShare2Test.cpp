// Every loaded record type of share 2 of the key table built from missing,
// null and mistyped values without a throw or a sanitizer report
// (TemplateBadData.h); the other share is in the file beside.
#include "TemplateBadData.h"

#include <gtest/gtest.h>

namespace {

TEST(TemplateRecordTablesTest, EveryLoadedTypeOfShare2BuildsFromBadDataWithoutFailing) {
    templates_test::expectEachBuildsFromBadData(
        templates_test::tablesOfShare<1, templates_test::kBadDataShares, templates_test::Builder,
                                      templates_test::BadDataBuilder>());
}

} // namespace
