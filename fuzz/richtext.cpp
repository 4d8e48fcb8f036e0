// Rich-text mark-up from the server and the templates: the blocks a text is
// cut into (they join back to the text, and each tag block runs from its
// opener to its first closer), a game tag's name and arguments, outside text
// escaped (no tag or colour word, its entities decoded back to the text), and the
// whole text laid out by the game mark-up view over small template tables
// (items, qualities, smiles, levels, ranks, battlegrounds, monsters,
// collections, achievements and tasks, chat pictures, emblems, addresses),
// so that every tag handler draws, links to the session's information site
// included (fonts are absent, so words are empty labels); smiles stay
// within the limit and every area holds its tag.

#include "FuzzSupport.h"

#include "amf/Amf.h"
#include "amf/AmfLongMap.h"
#include "amf/AmfMap.h"
#include "app/text/Markup.h"
#include "gui/richtext/ChatTags.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "messages/records/ItemTplRecords.h"
#include "network/game/MorvikServer.h"
#include "network/shards/Shards.h"
#include "templates/AchievementTemplates.h"
#include "templates/BotTpl.h"
#include "templates/ChatTemplates.h"
#include "templates/ClanTemplates.h"
#include "templates/PresentationTemplates.h"
#include "templates/ProgressionTemplates.h"
#include "templates/QueueTemplates.h"
#include "templates/TaskTemplates.h"
#include "world/World.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using core::Amf;

Amf row(Amf::Map fields) {
    return Amf(std::move(fields));
}

// One or two records of each table the tags read.
void loadTables() {
    World& world = World::sharedInstance();
    world.setQualities(
        AmfLongMap<Quality>(row({{"3", row({{"id", Amf(3)}, {"color", Amf("#FF8000")}})}})));
    world.setItemTpls(AmfLongMap<ItemTpl>(row({
        {"7", row({{"id", Amf(7)}, {"title", Amf("Fire <b>Sword</b>")}, {"quality", Amf(3)}})},
        {"8", row({{"id", Amf(8)}, {"title", Amf("{item 8} (a)")}, {"quality", Amf(9)}})},
    })));
    world.setSmiles(AmfMap<Smile>(row(
        {{"(a)",
          row({{"title", Amf("A")}, {"code", Amf("(a)")}, {"pictureMobile", Amf("s/a.png")}})}})));
    world.setEnums(AmfMap<AmfMap<int>>(row({{"kind", row({{"sadar", Amf(1)}})}})));
    world.setLevels(AmfLongMap<Level>(row({{"1", row({{"id", Amf(1)},
                                                      {"level", Amf(0)},
                                                      {"link", Amf("https://info.example/l")},
                                                      {"expNorm", Amf(1e300)}})}})));
    world.setRanks(
        AmfLongMap<Rank>(row({{"0", row({{"id", Amf(0)}, {"title", Amf("{rank 0}")}})}})));
    world.setBgTpls(AmfLongMap<BgTpl>(row({{"7", row({{"id", Amf(7)}, {"title", Amf("Vale")}})}})));
    world.setBotTpls(AmfLongMap<BotTpl>(
        row({{"4", row({{"id", Amf(4)}, {"title", Amf("Orc")}, {"level", Amf(12)}})}})));
    world.setCollections(AmfLongMap<Template::Collection>(
        row({{"9", row({{"id", Amf(9)}, {"targetItem", Amf(7)}})}})));
    world.setTasks(AmfLongMap<Task>(row({{"1", row({{"id", Amf(1)}, {"title", Amf("T")}})}})));
    world.setAchievements(
        AmfLongMap<Achievement>(row({{"5", row({{"id", Amf(5)},
                                                {"title", Amf("Hero")},
                                                {"tasksIds", row({{"0", Amf(1)}, {"1", Amf(2)}})},
                                                {"subAchievementsIds", row({{"0", Amf(5)}})}})}})));
    world.setChatPictures(AmfMap<ChatPicture>(row(
        {{"alert", row({{"urlMobile", Amf("p/a.png")}, {"width", Amf(8)}, {"height", Amf(8)}})}})));
    world.setClanEmblems(AmfLongMap<ClanEmblem>(row({{"5", row({{"icon", Amf("e/5.png")}})}})));
    world.setUrls(
        AmfMap<Url>(row({{"botInfo", row({{"url", Amf("https://info.example/m/%s")}})}})));
}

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
        loadTables();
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
    MORVIK_FUZZ_CHECK(view->getSmileCount() <= view->getMaxSmiles());
    view->setWidth(90);
    // A chat line: every smile drawn, each with its area.
    view->setMaxSmiles(0);
    view->setDispatchSmileEvent(true);
    view->setText(text, 0, true);
    for (RichTextActiveArea const& area : view->getActiveAreas())
        MORVIK_FUZZ_CHECK(area.getData().count("tag") == 1);
    return 0;
}
