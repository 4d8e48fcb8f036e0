/*
 * Turns the player's complaints into a list of striped rows and keeps it current while the page is
 * loaded. onLoad sizes the list, fills it and starts listening; the change event runs updateList
 * again, and onUnload drops the rows and the listener. updateList sorts a copy of the complaints
 * and builds a row for each through createComplaintItem, unless a row of the last fill shows
 * exactly the same. complaintText and copiedText give both the row's content and the key by which
 * it is found again.
 */
#include "gui/windows/profiles/GUIComplainPage.h"

#include "app/bus/Model.h"
#include "app/platform/MorvikPlatforms.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Markup.h"
#include "app/text/Translate.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/GUIWebViewBase.h"
#include "gui/windows/profiles/SocialKit.h"
#include "messages/records/PartyRecords.h"
#include "templates/ChatTemplates.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <vector>

namespace {

constexpr Evt kComplaintsChanged = Evt(213);

// The nick of "from": an object's "nick", else the value itself.
std::string complaintSender(ComplaintData const& complaint) {
    core::Amf const& from = complaint.get<"from">();
    if (from.isArray() && from.isset("nick")) return static_cast<std::string>(from["nick"]);
    return static_cast<std::string>(from);
}

// Returns the coloured channel title and reports through privateMark whether the channel is the
// private one; otherwise privateMark stays as the caller passed it.
std::string complaintChannelMarks(ComplaintData const& complaint, std::string& privateMark) {
    World const& world = World::sharedInstance();
    ChatChannel const* channel = world.getChatChannelById(complaint.get<"channel">());
    if (!channel) return "(no channel)";
    // Only a channel found can be the private one: a missing channel and a
    // missing "user" channel are not the same record.
    if (channel == world.getChannelByCode("user"))
        privateMark = "<b><font color=#b10000>" + Morvik::translate("приватное") + "</font></b> ";
    return "<b><font color=" + channel->get<"textColor">() + ">(" +
           Utils::escapeMarkup(channel->get<"title">()) + ")</font></b> ";
}

// The nicks "A" and "B" give " >> A, B". The comma goes before each nick but the first, so none is
// left at the end.
std::string complaintRecipients(AmfLongMap<std::string> const& recipients) {
    if (recipients.empty()) return {};
    std::string out = " >> ";
    bool first = true;
    for (auto const& [key, nick] : recipients) {
        if (!first) out += ", ";
        out += Utils::escapeMarkup(nick);
        first = false;
    }
    return out;
}

} // namespace

std::shared_ptr<GUIComplainPage> GUIComplainPage::complainPage() {
    return Morvik::create<GUIComplainPage>();
}

GUIComplainPage::GUIComplainPage() : GUIPropertyPage("", Morvik::translate("Жалобы")) {}

GUIComplainPage::~GUIComplainPage() = default;

void GUIComplainPage::init_construct() {
    GUIPropertyPage::init_construct();
    list_ = GUIListPanel::listPanel(false, false);
    list_->setListMargin(int(XY(8)), 0, int(XY(8)), 0);
    addWidget(list_);
}

void GUIComplainPage::onLoad() {
    if (list_) {
        // The size comes first because updateList takes the row width from the list.
        list_->setWidthAndHeight(getClientWidth(), getClientHeight());
        updateList();
    }
    Model::sharedInstance()->addEventListener(kComplaintsChanged, this);
}

void GUIComplainPage::onUnload() {
    if (list_) list_->clearList();
    rows_.clear();
    Model::sharedInstance()->removeEventListener(kComplaintsChanged, this);
}

bool GUIComplainPage::complaintSortFunc(ComplaintData const& a, ComplaintData const& b) {
    // Newest first. Equal times compare false both ways, as a sort needs, and the stable sort then
    // leaves such complaints in the order of the player's map.
    return a.get<"complaintTime">() > b.get<"complaintTime">();
}

void GUIComplainPage::updateList() {
    if (!list_) return;
    list_->clearList();
    std::vector<ComplaintData> complaints;
    for (auto const& [key, complaint] : World::sharedInstance().user().getComplaints())
        complaints.push_back(complaint);
    std::stable_sort(complaints.begin(), complaints.end(), complaintSortFunc);
    int const width = list_->getListClientWidth();
    std::unordered_multimap<std::string, std::shared_ptr<GUIFrame>> kept;
    // The swap empties rows_ for the new fill and leaves the old rows in kept; those not taken
    // back are released when the function ends.
    kept.swap(rows_);
    // The rows go in with the list's layout stopped and are laid out once at
    // the end: each row added would lay out every row before it again.
    int const gap = list_->getListSpace();
    list_->stopListLayout();
    for (std::size_t i = 0; i < complaints.size(); ++i) {
        bool const odd = i % 2 == 1;
        std::string shown = complaintText(complaints[i]);
        // The zero characters hold the parts of the key apart: without them "ab" with "c" and "a"
        // with "bc" would give the same key.
        shown += '\0';
        shown += copiedText(complaints[i]);
        shown += '\0';
        // Width and stripe belong to the key because a row is built for both. A complaint that
        // moves from index 0 to 1 changes from "e" to "o" and gets a new row; one that moves from
        // 0 to 2 keeps its row.
        shown += std::to_string(width) + (odd ? "o" : "e");
        std::shared_ptr<GUIFrame> row;
        if (auto const it = kept.find(shown); it != kept.end()) {
            row = it->second;
            // A row can stand in the list only once, so it leaves kept when used. Two identical
            // complaints with the same stripe then need two rows, which is why the map allows
            // equal keys.
            kept.erase(it);
        } else {
            row = createComplaintItem(complaints[i], width, odd);
        }
        list_->addListItem(row);
        rows_.emplace(std::move(shown), row);
    }
    // The gap goes back unchanged, as read before the layout was stopped; this call closes the
    // fill and brings on the one layout.
    list_->setListSpace(gap);
}

std::string GUIComplainPage::createRecipientsList(AmfLongMap<std::string> const& recipients) const {
    return complaintRecipients(recipients);
}

std::string GUIComplainPage::complaintText(ComplaintData const& complaint) {
    std::string const author = Gui::Social::userLink(complaint.get<"author">(), "0");
    std::string const from = Gui::Social::userLink(complaintSender(complaint), "0");
    std::string const recipients = complaintRecipients(complaint.get<"to">());
    std::string const authorLabel = Morvik::translate("Автор жалобы");
    std::string const timeLabel = Morvik::translate("Время получения жалобы");
    std::string const received =
        "<b>" + Gui::Social::serverClock(complaint.get<"complaintTime">(), true) + "</b>";
    std::string const written = Gui::Social::serverClock(complaint.get<"msgTime">(), true);
    std::string const msg = Utils::escapeMarkup(complaint.get<"msg">());
    std::string const& type = complaint.get<"type">();
    if (type == "chat") {
        std::string privateMark;
        // Needs its own statement before the format call, since it also fills the privateMark that
        // the call reads.
        std::string const channel = complaintChannelMarks(complaint, privateMark);
        return Morvik::format("%s: %s\n%s: %s\n%s%s%s%s: %s%s", authorLabel, author, timeLabel,
                              received, written, channel, from, recipients, privateMark, msg);
    }
    if (type == "mentorTicket")
        return Morvik::format("%s: %s\n%s: %s\n%s<b><font color=#FF8080>%s</font></b>%s%s: %s",
                              authorLabel, author, timeLabel, received, written,
                              Morvik::translate("(Вопросы мудрецам) "), from, recipients, msg);
    // Every type other than the two above is shown as a forum post, with the url in place of the
    // message. An address that is not allowed appears as plain escaped text.
    std::string const& url = complaint.get<"url">();
    std::string const link =
        Detail::GUIWebViewBase::isAllowedUrl(url)
            ? Morvik::format("{link %s, %s}", Utils::escapeMarkup(url), Utils::escapeMarkup(url))
            : Utils::escapeMarkup(url);
    return Morvik::format("%s: %s\n%s: %s\n%s%s%s: %s%s", authorLabel, author, timeLabel, received,
                          written, from, recipients, link,
                          Morvik::translate("сообщение на форуме"));
}

// Goes to the clipboard and not into mark-up, so nick and message stay unescaped here, unlike in
// complaintText.
std::string GUIComplainPage::copiedText(ComplaintData const& complaint) {
    return Gui::Social::serverClock(complaint.get<"msgTime">(), true) + complaintSender(complaint) +
           ": " + complaint.get<"msg">();
}

std::shared_ptr<GUIFrame> GUIComplainPage::createComplaintItem(ComplaintData const& complaint,
                                                               int width, bool odd) const {
    auto row = GUIFrame::frame(width, 0);
    row->setLayout(LayoutRow, 0);
    row->setLayoutAnchor(AnchorRight | AnchorCenterY);
    row->setClientMargin(int(XY(20)), int(XY(4)), int(XY(20)), int(XY(4)));
    row->setIsAutoHeight(true);
    // The button's handler keeps its own copy of the text, because complaint refers to an element
    // of updateList's local vector, which is gone by the time of a push.
    std::string const copied = copiedText(complaint);
    auto copy = Gui::Social::captionButton(
        Morvik::translate("Копировать"), [copied] { MorvikPlatforms::setClipboardText(copied); },
        false);
    // The text gets the width the button leaves over, so the button is made first although it is
    // added second.
    row->addWidget(
        Gui::Social::richText(row->getClientWidth() - copy->getWidth(), complaintText(complaint)));
    row->addWidget(copy);
    Gui::Social::addStripeSkin(*row, odd);
    return row;
}

void GUIComplainPage::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == kComplaintsChanged) updateList();
    GUIWidget::onEvent(evt, sender, data);
}
