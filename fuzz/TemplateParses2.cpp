/*
 * Expands the second key list into parse<Type> pointers at the vector's end; nothing is parsed
 * here.
 */
#include "TemplateParses.h"

namespace fuzz_templates {

void addParses2(std::vector<Parse>& parses) {
    parses.insert(parses.end(), {MORVIK_TEMPLATE_KEYS_2(MORVIK_FUZZ_PARSE_)});
}

} // namespace fuzz_templates
