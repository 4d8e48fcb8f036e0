// The module, object, picture and styled-text tags: links that open a
// module, a battle queue or the bank, the player's own nick, chat pictures
// (optionally a link), badges, bold text in the standard or a given colour,
// and the one tag with a side effect, "clear". GL thread only.
#include "gui/richtext/ChatTags.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/richtext/TagArgs.h"

#include "app/text/HtmlColor.h"
#include "app/text/Utils.h"
#include "gui/controls/GUIBadge.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/core/Defaults.h"
#include "templates/ChatTemplates.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace {

std::string pairValue(std::string const& source, std::string const& key) {
    std::string value = Utils::parseString(source, key, ",{}<>\n");
    return Utils::trim(value);
}

} // namespace

// Without a "<" the dispatcher has cut the pairs at their commas: only the
// first one reaches here.
bool GUICustomRichTextView::processModuleTag(GUIFrame* frame, RichTextWidgets,
                                             TagArgs const& args) {
    std::string const& source = RichText::argAt(args, 0);
    std::string const module = RichText::decodeEntities(pairValue(source, "moduleId:"));
    std::string const subtype = RichText::decodeEntities(pairValue(source, "subtypeId:"));
    std::string const kind = RichText::decodeEntities(pairValue(source, "kindId:"));
    std::string const text = pairValue(source, "text:");
    std::string const colour = pairValue(source, "color:");
    engine::Color3B const color =
        colour.empty() ? getDecoration().color : engine::Color3B(HtmlColor(colour));
    title_(frame, text, fresh_(color), {{"tag", module}, {"subtypeId", subtype}, {"kindId", kind}});
    return true;
}

bool GUICustomRichTextView::processSelfNick(GUIFrame* frame, RichTextWidgets, TagArgs const&) {
    std::string const nick = World::sharedInstance().user().getNick();
    // The nick is the player's own text: escaped, it shows as written.
    title_(frame, RichText::escape(nick), boldCopy_(Gui::Default::Color("link")),
           {{"tag", std::string("userinfo")}, {"nick", nick}});
    return true;
}

bool GUICustomRichTextView::processObjTag(GUIFrame* frame, RichTextWidgets, TagArgs const& args) {
    if (args.empty()) return true;
    std::string const table = RichText::dataArg(args[0]);
    int const id = RichText::readInt(RichText::argAt(args, 1));
    title_(frame, World::sharedInstance().getTplElementTitle(table, id),
           fresh_(engine::Color3B{0, 0, 0}),
           {{"tag", std::string("obj")}, {"tplId", table}, {"elementId", id}});
    return true;
}

bool GUICustomRichTextView::processBankTag(GUIFrame* frame, RichTextWidgets, TagArgs const&) {
    title_(frame, "BANK", fresh_(engine::Color3B{255, 0, 0}), {{"tag", std::string("bank")}});
    return true;
}

bool GUICustomRichTextView::processImgTag(GUIFrame* frame, RichTextWidgets, TagArgs const& args) {
    ChatPicture const* picture = World::sharedInstance().getChatPictureByName(
        RichText::decodeEntities(RichText::argAt(args, 0)));
    if (!picture) return false;
    auto box = GUIFrame::frame(picture->get<"width">(), picture->get<"height">());
    box->addWidget(GUILazySprite::lazySprite(picture->get<"urlMobile">(), 0), 0, 0);
    RichTextWidgets made = addWidget(frame, box);
    std::string const address = RichText::dataArg(RichText::argAt(args, 2));
    if (!address.empty()) addAreas_(made, {{"tag", std::string("link")}, {"url", address}});
    return true;
}

bool GUICustomRichTextView::processBadgeTag(GUIFrame* frame, RichTextWidgets, TagArgs const& args) {
    if (RichText::argAt(args, 0).empty() || RichText::argAt(args, 1).empty()) return false;
    addWidget(frame,
              GUIBadge::createBadge(RichText::readInt(args[0]), RichText::readInt(args[1]), false));
    return true;
}

bool GUICustomRichTextView::processShipTag(GUIFrame* frame, RichTextWidgets, TagArgs const& args) {
    if (args.size() < 2) return true;
    TextDecoration bold = getDecoration();
    bold.setBold(true);
    drawIn_(frame, args[0], TextDecoration(true, bold.fontFace, Gui::Default::Color("standart")));
    return true;
}

bool GUICustomRichTextView::processSysTag(GUIFrame* frame, RichTextWidgets, TagArgs const& args) {
    TextDecoration look = getDecoration();
    look.setBold(true);
    if (args.size() >= 2) look.color = HtmlColor(RichText::dataArg(args[1]));
    drawIn_(frame, RichText::argAt(args, 0), look);
    return true;
}

// Runs at every layout of a text holding it. Outside text reaches mark-up
// escaped, so only the server's and the client's own texts can carry it.
bool GUICustomRichTextView::processClearTag(GUIFrame* frame, RichTextWidgets, TagArgs const& args) {
    if (RichText::argAt(args, 0) != "cd") return true;
    processBlocks(frame, "clear custom data");
    World::sharedInstance().user().clearCustomData();
    return true;
}
