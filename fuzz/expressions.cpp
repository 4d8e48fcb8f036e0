// The expression language: the input decodes as one AMF3 description, is
// built into a tree and evaluated in an empty context (no activator, no
// object), as a template field's condition is before the player exists.

#include "FuzzSupport.h"

#include "amf/Amf.h"
#include "expressions/ExpressionTree.h"

#include <climits>

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    if (size > INT_MAX) return 0;
    core::Amf description;
    if (description.decode(reinterpret_cast<char const*>(data), static_cast<int>(size)) < 1)
        return 0;
    ExpressionTree const tree(description);
    ExpressionContext context(nullptr, nullptr, nullptr);
    static_cast<void>(tree.apply(context));
    static_cast<void>(context.getCondErr().size());
    return 0;
}
