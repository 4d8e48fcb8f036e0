// The template parse steps instantiated for the second list of the key table
// (templates/TemplateDecodeImpl.h).
#include "templates/TemplateDecodeImpl.h"

namespace Morvik::Templates {

MORVIK_TEMPLATE_KEYS_2(MORVIK_TEMPLATE_PARSE_)

} // namespace Morvik::Templates
