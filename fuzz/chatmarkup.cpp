// Chat mark-up and date texts from the server: the rich text's plain text
// and chat tags of any mark-up, outside text escaped (it shows as written
// and opens no tag), and a date text read in the clan chest's format.

#include "FuzzSupport.h"

#include "app/text/Markup.h"
#include "gui/richtext/ChatTags.h"
#include "gui/richtext/GUIRichTextView.h"
#include "app/text/FormatDate.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    std::string const text(reinterpret_cast<char const*>(data), size);
    static_cast<void>(RichText::plainText(text));
    std::size_t arguments = 0;
    for (auto const& tag : RichText::chatTags(text)) arguments += tag.args.size();
    MORVIK_FUZZ_CHECK(arguments <= text.size());

    std::string const escaped = Utils::escapeMarkup(text);
    MORVIK_FUZZ_CHECK(RichText::plainText(escaped) == text);
    MORVIK_FUZZ_CHECK(RichText::chatTags(escaped).empty());
    MORVIK_FUZZ_CHECK(RichText::chatTags("{user " + escaped + ",0,0x000000}").size() == 1);

    std::string const date = Morvik::FormatDate::toString("%d-%m-%Y", "%Y-%m-%d", text);
    MORVIK_FUZZ_CHECK(date.empty() || date.size() == 10);
    return 0;
}
