// The player, party and clan tags: a player's name in the colour of its
// faction or of the tag, which adds the player to the chat's recipients,
// opens the player's menu or profile on a tap; the reply arrow of a
// message's recipients; the hidden player's "Морок"; a party's leader; a
// clan's name with its emblem. Nicks are shown as written and decoded only
// for the tap data. GL thread only.
#include "gui/richtext/ChatTags.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/richtext/PrivateMsgArrow.h"
#include "gui/richtext/TagArgs.h"

#include "app/text/Format.h"
#include "app/text/HtmlColor.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/core/Defaults.h"
#include "templates/ClanTemplates.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <cstdlib>
#include <set>

namespace {

// The third argument of a player's name: a faction number ("1", "2") in the
// faction's colour, else a colour text; black without one.
engine::Color3B nameColor(GUICustomRichTextView::TagArgs const& args) {
    if (args.size() < 3) return {0, 0, 0};
    std::string text = args[2];
    Utils::trim(text);
    if (text == "1" || text == "2")
        text = std::atoi(text.c_str()) == World::sharedInstance().getEnum("kind", "sadar")
                   ? "0xA40001"
                   : "0x385D83";
    return HtmlColor(RichText::decodeEntities(text));
}

} // namespace

bool GUICustomRichTextView::playerName_(GUIFrame* frame, TagArgs const& args,
                                        std::string const& tag, bool meToo) {
    std::string const& shown = RichText::argAt(args, 0);
    std::string const nick = RichText::decodeEntities(shown);
    RichTextWidgets made = drawIn_(frame, shown, boldCopy_(nameColor(args)));
    if (!meToo && World::sharedInstance().user().isMe(nick)) return true;
    addAreas_(made, {{"tag", tag}, {"nick", nick}});
    return true;
}

bool GUICustomRichTextView::processUserTag(GUIFrame* frame, RichTextWidgets, TagArgs const& args) {
    return playerName_(frame, args, "user", false);
}

bool GUICustomRichTextView::processUserMenuTag(GUIFrame* frame, RichTextWidgets,
                                               TagArgs const& args) {
    return playerName_(frame, args, "usermenu", true);
}

bool GUICustomRichTextView::processPrivateUserTag(GUIFrame* frame, RichTextWidgets,
                                                  TagArgs const& args) {
    return playerName_(frame, args, "privateuser", false);
}

bool GUICustomRichTextView::processUserInfoTag(GUIFrame* frame, RichTextWidgets,
                                               TagArgs const& args) {
    std::string const& shown = RichText::argAt(args, 0);
    title_(frame, shown, boldCopy_(Gui::Default::Color("link")),
           {{"tag", std::string("userinfo")}, {"nick", RichText::decodeEntities(shown)}});
    return true;
}

void GUICustomRichTextView::playerList_(GUIFrame* frame, TagArgs const& args, bool isPrivate) {
    std::set<std::string> nicks;
    for (std::string const& arg : args)
        if (!arg.empty()) nicks.insert(RichText::decodeEntities(arg));
    auto arrow = PrivateMsgArrow::createPrivateMsgArrow(nicks, isPrivate);
    addVisible(frame, arrow);
    addActiveArea(RichTextActiveArea(
        arrow, {{"tag", std::string("users")}, {"nicks", nicks}, {"private", isPrivate}}));
}

bool GUICustomRichTextView::processUsersTag(GUIFrame* frame, RichTextWidgets, TagArgs const& args) {
    playerList_(frame, args, false);
    return true;
}

bool GUICustomRichTextView::processPrivateUsersTag(GUIFrame* frame, RichTextWidgets,
                                                   TagArgs const& args) {
    playerList_(frame, args, true);
    return true;
}

bool GUICustomRichTextView::processInvisTag(GUIFrame* frame, RichTextWidgets, TagArgs const&) {
    drawIn_(frame, Morvik::translate("Морок"), fresh_(Gui::Default::Color("standart")));
    return true;
}

// Every word of the line, "Группа" too, addresses the leader.
bool GUICustomRichTextView::processPartyTag(GUIFrame* frame, RichTextWidgets, TagArgs const& args) {
    bool const hidden = args.empty();
    std::string const leader = hidden ? RichText::escape(Morvik::translate("Морок")) : args[0];
    RichTextWidgets made = drawIn_(frame, Morvik::format("Группа во главе с %s", leader),
                                   boldCopy_(engine::Color3B{0, 0, 0}));
    if (!hidden)
        addAreas_(made, {{"tag", std::string("user")}, {"nick", RichText::decodeEntities(leader)}});
    return true;
}

bool GUICustomRichTextView::processClanTag(GUIFrame* frame, RichTextWidgets, TagArgs const& args) {
    if (args.empty()) return true;
    if (args.size() >= 4)
        if (ClanEmblem const* emblem =
                World::sharedInstance().getClanEmblemById(RichText::readInt(args[3])))
            addSprite(frame, emblem->get<"icon">());
    if (args.size() == 1) return true;
    char const* colour = args.size() < 3 ? "standart" : args[2] == "1" ? "sadar" : "valor";
    drawIn_(frame, args[0], boldCopy_(Gui::Default::Color(colour)));
    return true;
}
