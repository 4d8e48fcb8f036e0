// The link, event, fight, monster and collection tags: words that open a
// web page, the help, a battleground's or a fight's results, a monster's
// library page or a collection; a duration; a monster with its level.
// Addresses are data and open only where the web window allows (https on a
// game host). GL thread only.
#include "gui/richtext/ChatTags.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/richtext/TagArgs.h"

#include "app/text/Format.h"
#include "app/text/HtmlColor.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUISprite.h"
#include "gui/controls/GUITimer.h"
#include "gui/core/Defaults.h"
#include "messages/records/ItemTplRecords.h"
#include "network/game/MorvikServer.h"
#include "templates/AchievementTemplates.h"
#include "templates/BotTpl.h"
#include "templates/PresentationTemplates.h"
#include "templates/QueueTemplates.h"
#include "world/World.h"

namespace {

// Shared by the link and info tags; a link's third argument can replace it.
engine::Color3B const kLinkColor = HtmlColor("#163384");

// The monster library of the session's information site; empty before a
// session names one.
std::string monsterLibrary() {
    SessionDescriptor const* session = MorvikServer::shared()->getSession();
    if (!session) return {};
    std::string site = session->get<SessionDescriptor::InfoDomain>();
    Utils::trim(site);
    // Tested after trimming, so a domain of blanks also counts as none and does not become a bare
    // scheme with a path.
    if (site.empty()) return {};
    // rfind with position 0 is a test for a prefix. A site that names its scheme keeps it, plain
    // http included; a bare host gets https. Trailing slashes are cut afterwards so that the path
    // appended below does not start with a double one.
    if (site.rfind("http://", 0) != 0 && site.rfind("https://", 0) != 0) site = "https://" + site;
    while (!site.empty() && site.back() == '/') site.pop_back();
    return site + "/library/monsters/";
}

} // namespace

// The first argument is the address; the second is read in two ways. With "clanwar" as third
// argument it is the text itself, otherwise it is a battleground id whose title is shown: "Siege,
// clanwar" after the address shows "Siege", while "12" shows the title of battleground 12.
bool GUICustomRichTextView::processEventTag(GUIFrame* frame, RichTextWidgets, TagArgs const& args) {
    if (args.size() < 2) return true;
    std::string text;
    std::string kind = RichText::argAt(args, 2);
    // Blanks and letter case in the third argument do not matter, as it is trimmed and put in
    // upper case first. The work is done on a local copy, so the arguments stay as they were.
    if (args.size() == 3 && Utils::strupr(Utils::trim(kind)) == "CLANWAR") {
        text = args[1];
    } else if (args.size() <= 3) {
        BgTpl const* bg = World::sharedInstance().getBgTplById(RichText::readInt(args[1]));
        text = bg ? bg->get<"title">() : Morvik::translate("Сражение не найдено");
    }
    title_(frame, text, boldCopy_(engine::Color3B{0, 0, 0}),
           {{"tag", std::string("event")}, {"url", RichText::dataArg(args[0])}});
    return true;
}

// Drawing and area are separate steps here, because a fight without an id still shows its words
// but gets no area to tap.
bool GUICustomRichTextView::processFightTag(GUIFrame* frame, RichTextWidgets, TagArgs const& args) {
    std::string const fightId = RichText::dataArg(RichText::argAt(args, 0));
    RichTextWidgets made =
        drawIn_(frame, RichText::argAt(args, 1), boldCopy_(Gui::Default::Color("standart")));
    if (!fightId.empty()) addAreas_(made, {{"tag", std::string("fight")}, {"fightId", fightId}});
    return true;
}

// "{link %s, %s}" puts a blank before the address: addresses are trimmed.
bool GUICustomRichTextView::processLinkTag(GUIFrame* frame, RichTextWidgets, TagArgs const& args) {
    // The arguments are text, address, colour and bold, the last two optional. The bold flag can
    // only be given after a colour, and anything but exactly "true" turns bold off: "#ff0000,
    // false" gives a red link in normal weight.
    TextDecoration look = boldCopy_(kLinkColor);
    if (args.size() >= 3) look.color = HtmlColor(RichText::dataArg(args[2]));
    if (args.size() >= 4) look.setBold(args[3] == "true");
    title_(frame, RichText::argAt(args, 0), look,
           {{"tag", std::string("link")}, {"url", RichText::dataArg(RichText::argAt(args, 1))}});
    return true;
}

// The icon and the word go into one widget list, so a tap on either opens the help.
bool GUICustomRichTextView::processInfoTag(GUIFrame* frame, RichTextWidgets, TagArgs const&) {
    pushDecoration(boldCopy_(kLinkColor));
    auto icon = GUISprite::spriteWithName("static/data/gui/icons/info.png", false);
    icon->setImageScale(0.6f);
    RichTextWidgets made = addWidget(frame, icon);
    made = concatArray(made, processBlocks(frame, Morvik::translate("Инфо")));
    // Pairs with the push above. Without it the link colour would run on into the text after the
    // tag.
    popDecoration();
    addAreas_(made, {{"tag", std::string("helpInfo")}});
    return true;
}

// Changes a copy of the current style, so the text after the duration keeps its weight and no pop
// is needed. The timer widget goes straight into the current line and gets no area.
bool GUICustomRichTextView::processPeriodTag(GUIFrame* frame, RichTextWidgets,
                                             TagArgs const& args) {
    TextDecoration look = getDecoration();
    look.setBold(true);
    addVisible(frame, GUITimePeriod::timePeriod(RichText::readInt(RichText::argAt(args, 0)), look));
    return true;
}

// A title "Wolf" at level 5 shows as "Wolf [5]". An unknown monster shows nothing, and the words
// get no area in either case.
bool GUICustomRichTextView::processBotTag(GUIFrame* frame, RichTextWidgets, TagArgs const& args) {
    BotTpl const* bot =
        World::sharedInstance().getBotTplById(RichText::readInt(RichText::argAt(args, 0)));
    if (!bot) return true;
    drawIn_(frame,
            Morvik::format("%s [%ld]", bot->get<"title">(), static_cast<long>(bot->get<"level">())),
            fresh_(Gui::Default::Color("standart")));
    return true;
}

// Without a template the name shows alone; the area is made all the same.
bool GUICustomRichTextView::processBotInfoTag(GUIFrame* frame, RichTextWidgets,
                                              TagArgs const& args) {
    World const& world = World::sharedInstance();
    int const id = RichText::readInt(RichText::argAt(args, 0));
    // The name shown is the tag's own, even when a template is found; the template only adds the
    // level. The tag "7, Wolf" gives "Wolf [5]" if monster 7 has level 5, and "Wolf" if there is
    // no monster 7.
    std::string const& name = RichText::argAt(args, 1);
    BotTpl const* bot = world.getBotTplById(id);
    std::string const text =
        bot ? Morvik::format("%s [%ld]", name, static_cast<long>(bot->get<"level">())) : name;
    RichTextWidgets made = drawIn_(frame, text, fresh_(Gui::Default::Color("red")));
    // The library's start page is the default. The "botInfo" address replaces it only if it holds
    // a "%s" for the monster's id; one without that place could not lead to a single monster's
    // page, so it is passed over. With neither a site nor such a record the address stays empty.
    std::string address = monsterLibrary();
    if (Url const* url = world.getUrlByName("botInfo"))
        if (url->get<"url">().find("%s") != std::string::npos)
            address =
                Morvik::format(url->get<"url">(),
                               RichText::percentEncode(Utils::itoa(bot ? bot->get<"id">() : id)));
    addAreas_(made, {{"tag", std::string("link")}, {"url", address}});
    return true;
}

// Needs both the collection and its target item, and returns false before drawing if either is
// unknown. The item supplies the colour, the hint and, without a second argument, the title, but
// the tap reports the collection's id.
bool GUICustomRichTextView::processCollectionTag(GUIFrame* frame, RichTextWidgets,
                                                 TagArgs const& args) {
    if (args.empty()) return false;
    World const& world = World::sharedInstance();
    int const collectionId = RichText::readInt(args[0]);
    auto const* collection = world.getCollectionById(collectionId);
    if (!collection) return false;
    ItemTpl const* item = world.getItemTplById(collection->get<"targetItem">());
    if (!item) return false;
    std::string const& text = args.size() >= 2 ? args[1] : item->get<"title">();
    Quality const* quality = world.getQualityById(item->get<"quality">());
    // The fallback is the default "title" colour, not the surrounding text's colour that the item
    // tags use.
    engine::Color3B const color =
        quality ? engine::Color3B(quality->getColor()) : Gui::Default::Color("title");
    title_(
        frame, text, fresh_(color),
        {{"tag", std::string("collection")},
         {"collectionId", collectionId},
         {"altdata", EventData{{"type", std::string("cell")}, {"itemTplId", item->get<"id">()}}}});
    return true;
}
