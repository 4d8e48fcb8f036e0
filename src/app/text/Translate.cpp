#include "app/text/Translate.h"

#include <utility>

namespace {

Morvik::Translator& installed() {
    static Morvik::Translator translator = nullptr;
    return translator;
}

unsigned& version() {
    static unsigned count = 0;
    return count;
}

} // namespace

namespace Morvik {

void setTranslator(Translator translator) {
    installed() = translator;
    translationsChanged();
}

unsigned translationsVersion() {
    return version();
}

void translationsChanged() {
    ++version();
}

std::string translate(std::string const& text) {
    Translator const translator = installed();
    return translator != nullptr && !text.empty() ? translator(text) : text;
}

std::string translate(std::string&& text) {
    Translator const translator = installed();
    if (translator == nullptr || text.empty()) return std::move(text);
    return translator(text);
}

} // namespace Morvik
