/*
 * Appends the third key list's parse<Type> pointers; loaded keys sharing a Type each add a step.
 */
#include "TemplateParses.h"

namespace fuzz_templates {

void addParses3(std::vector<Parse>& parses) {
    parses.insert(parses.end(), {MORVIK_TEMPLATE_KEYS_3(MORVIK_FUZZ_PARSE_)});
}

} // namespace fuzz_templates
