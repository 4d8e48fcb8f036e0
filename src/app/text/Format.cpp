#include "app/text/Format.h"

#include <boost/format.hpp>

namespace Morvik::Detail {

std::string doFormat(std::string const& formatText, std::initializer_list<FormatArg> args) {
    try {
        boost::format f(formatText);
        for (FormatArg const& arg : args) f % arg;
        return f.str();
    } catch (boost::io::format_error const&) {
        return formatText;
    }
}

} // namespace Morvik::Detail
