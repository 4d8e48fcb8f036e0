// Every fuzz seed of the template parse step, parsed straight from its bytes
// and decoded whole then built, alike as each table of share 3 of the key
// table (TemplateDecodeAlike.h); the other shares are in the files beside.
#include "TemplateDecodeAlike.h"

#include <gtest/gtest.h>

namespace {

TEST(TemplateDecodeTest, EveryTemplateSeedParsesAlikeBothWaysAsEveryTableOfShare3) {
    templates_test::expectEverySeedParsesAlikeAs(
        templates_test::tablesOfShare<2, templates_test::kSeedShares, templates_test::Table,
                                      templates_test::SeedCheck>());
}

} // namespace
