/*
 * Appends one parse<Type> pointer per loaded key of the first list, keeping the steps already in
 * the vector.
 */
#include "TemplateParses.h"

namespace fuzz_templates {

void addParses1(std::vector<Parse>& parses) {
    parses.insert(parses.end(), {MORVIK_TEMPLATE_KEYS_1(MORVIK_FUZZ_PARSE_)});
}

} // namespace fuzz_templates
