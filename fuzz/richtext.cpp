// Rich-text mark-up from the server and the templates: the blocks a text is
// cut into (they join back to the text, and each tag block runs from its
// opener to its first closer), a game tag's name and arguments, outside text
// escaped (no tag or colour word, its entities decoded back to the text), and the
// whole text laid out by the game mark-up view, links to the session's
// information site included (fonts are absent, so words are empty labels).

#include "FuzzSupport.h"

#include "amf/Amf.h"
#include "app/text/Markup.h"
#include "gui/richtext/ChatTags.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "network/game/MorvikServer.h"
#include "network/shards/Shards.h"

#include <memory>
#include <string>
#include <vector>

namespace {

char closerOf(char opener) {
    return opener == '{' ? '}' : opener == '<' ? '>' : opener == '(' ? ')' : 0;
}

void checkBlocks(std::string const& text) {
    std::vector<std::string> blocks;
    GUIRichTextView::getTextToBlocks(blocks, text);
    std::string joined;
    for (std::string const& block : blocks) {
        MORVIK_FUZZ_CHECK(!block.empty());
        joined += block;
        char const close = closerOf(block.front());
        if (close == 0) {
            MORVIK_FUZZ_CHECK(block.find_first_of("{<(") == std::string::npos);
        } else if (block.size() > 1) {
            MORVIK_FUZZ_CHECK(block.back() == close);
            MORVIK_FUZZ_CHECK(block.find(close) == block.size() - 1);
        }
    }
    MORVIK_FUZZ_CHECK(joined == text);
}

void checkTag(std::string const& inner) {
    std::string name;
    GUICustomRichTextView::TagArgs args;
    GUICustomRichTextView::parseTag(inner, name, args);
    MORVIK_FUZZ_CHECK(name.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::string::npos);
    MORVIK_FUZZ_CHECK(name.size() <= inner.size());
    MORVIK_FUZZ_CHECK(args.size() <= inner.size() + 1);
}

// Players' smiles stay mark-up: escaped text cuts into text and smile
// blocks only, none a tag or a colour word.
void checkEscaped(std::string const& text) {
    std::string const escaped = Utils::escapeMarkup(text);
    std::vector<std::string> blocks;
    GUIRichTextView::getTextToBlocks(blocks, escaped);
    for (std::string const& block : blocks) {
        MORVIK_FUZZ_CHECK(!GUIRichTextView::isTag(block) && !GUIRichTextView::isHtmlTag(block));
        MORVIK_FUZZ_CHECK(!GUIRichTextView::isColorTag(block));
        MORVIK_FUZZ_CHECK(block != "{" && block != "<");
    }
    MORVIK_FUZZ_CHECK(RichText::decodeEntities(escaped) == text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    static bool const session = [] {
        fuzz::writableFolder();
        Morvik::Shard::Detail::setGameHosts({"info.example"});
        MorvikServer::shared()->setSession(std::make_unique<SessionDescriptor>(
            core::Amf(core::Amf::Map{{"info_domain", core::Amf("https://info.example/")}})));
        return true;
    }();
    static_cast<void>(session);
    std::string const text(reinterpret_cast<char const*>(data), size);
    checkBlocks(text);
    checkTag(text);
    checkEscaped(text);

    auto view = GUICustomRichTextView::customRichText({200, 0});
    view->setText(text, 0, false);
    MORVIK_FUZZ_CHECK(view->getDecoration().color == (engine::Color3B{255, 255, 255}));
    view->setWidth(90);
    return 0;
}
