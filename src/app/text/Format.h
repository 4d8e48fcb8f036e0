// Morvik::format: the positional text formatter with which every screen builds
// its counts, sums and messages ("%1% of %2%", "%i", "%|06X|"), in the syntax
// of Boost.Format. A format text that is not valid, or that does not match the
// number of arguments, comes back unchanged, placeholders included. So does
// one whose width, precision or argument number exceeds the size limit: the
// formats come from translations the server sends, and "%|300000000|" alone
// would build a 300 MB text. No exception leaves a call. Any thread.
//
// This header is included nearly everywhere, so Boost.Format stays in
// Format.cpp: each argument reaches it type-erased and is streamed there with
// the directive's flags in place, just as Boost.Format streams its own.
#pragma once

#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>

namespace Morvik {
namespace Detail {

// One argument of a format call, borrowed for the duration of the call.
class FormatArg {
public:
    template <class T> FormatArg(T const& value) : value_(std::addressof(value)), put_(&put<T>) {}

    friend std::ostream& operator<<(std::ostream& os, FormatArg const& arg) {
        arg.put_(os, arg.value_);
        return os;
    }

private:
    template <class T> static void put(std::ostream& os, void const* value) {
        os << *static_cast<T const*>(value);
    }

    void const* value_;
    void (*put_)(std::ostream&, void const*);
};

// Feeds the arguments in order into a Boost.Format of formatText with `%`.
std::string doFormat(std::string const& formatText, std::initializer_list<FormatArg> args);

} // namespace Detail

// The largest width, precision or argument number a format may name (4096
// unless set).
void setFormatSizeLimit(int limit);
int getFormatSizeLimit();

template <class... Args> std::string format(std::string const& formatText, Args const&... args) {
    return Detail::doFormat(formatText, {Detail::FormatArg(args)...});
}

} // namespace Morvik
