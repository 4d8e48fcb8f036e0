#include "app/text/Format.h"

#include "platform/base/AndroidLog.h"

#include <boost/format.hpp>

#include <atomic>
#include <cctype>
#include <cstring>
#include <exception>

namespace Morvik {
namespace {

std::atomic<int> sizeLimit{4096};

// The characters of a directive after its '%' that may carry numbers: flags,
// width, precision, argument number and length. The bar form "%|...|" is read
// up to its closing bar.
bool inDirective(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) ||
           (c != '\0' && std::strchr("-+ #0'.$*hlLqjzt", c));
}

// Whether every number inside a directive of `text` is at most `limit`. One
// pass; a run of digits stops being read once it passes the limit.
bool numbersWithin(std::string const& text, int limit) {
    std::size_t i = 0;
    while ((i = text.find('%', i)) != std::string::npos) {
        ++i;
        if (i < text.size() && text[i] == '%') {
            ++i;
            continue;
        }
        bool const bar = i < text.size() && text[i] == '|';
        if (bar) ++i;
        long value = -1;
        for (; i < text.size() && (bar ? text[i] != '|' : inDirective(text[i])); ++i) {
            if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
                value = -1;
                continue;
            }
            value = (value < 0 ? 0 : value) * 10 + (text[i] - '0');
            if (value > limit) return false;
        }
    }
    return true;
}

void logRefusedOnce(std::string const& formatText) {
    static std::atomic<bool> logged{false};
    if (logged.exchange(true)) return;
    android::logWrite(android::LogWarn, "Morvik",
                      "format refused, a size above the limit: " + formatText.substr(0, 80));
}

} // namespace

void setFormatSizeLimit(int limit) {
    sizeLimit = limit;
}

int getFormatSizeLimit() {
    return sizeLimit;
}

namespace Detail {

std::string doFormat(std::string const& formatText, std::initializer_list<FormatArg> args) {
    if (!numbersWithin(formatText, sizeLimit)) {
        logRefusedOnce(formatText);
        return formatText;
    }
    // Besides its format errors, a format can run out of memory or meet a
    // failing argument: the text comes back, and nothing reaches the caller's
    // event handler.
    try {
        boost::format f(formatText);
        for (FormatArg const& arg : args) f % arg;
        return f.str();
    } catch (std::exception const&) {
        return formatText;
    }
}

} // namespace Detail
} // namespace Morvik
