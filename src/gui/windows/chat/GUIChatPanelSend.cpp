// The chat panel's sending within the client's limits, its action handler,
// the smiles popup, complaints, the channel tabs' switching, removal,
// saving and restoring, and what it tells the chat model.
#include "gui/windows/chat/GUIChatPanel.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/MorvikPlatforms.h"
#include "app/platform/XY.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Format.h"
#include "app/text/Markup.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUITextEdit.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/GUIPopup.h"
#include "gui/toolkit/MessageWindows.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/chat/GUIChatChannelTab.h"
#include "gui/windows/chat/GUIChatSettingsFrame.h"
#include "gui/windows/chat/GUIChatUsersList.h"
#include "gui/windows/chat/GUIChatWidgets.h"
#include "messages/records/ChatRecords.h"
#include "messages/records/PartyRecords.h"
#include "messages/records/UserInfoParts.h"
#include "network/commands/GameCommands.h"
#include "templates/ChatTemplates.h"
#include "templates/LoadedTemplates.h"
#include "user/ChatVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <vector>

namespace {

namespace Request = Morvik::Network::Default::Request;

// Channel numbers come from the loaded "chatChannel" enum by name, never from constants here, so
// the templates must be loaded before a caller compares or sends on a channel.
int channelOf(char const* name) {
    return Morvik::Templates::getLoadedEnum("chatChannel", name);
}

std::string tr(std::string const& text) {
    return Morvik::translate(text);
}

// Every "}{", then every "},{" and "} {", becomes "}, {": braced tags the
// player wrote side by side always reach the others apart. One pass per
// pattern, each linear in the text.
void separateTags(std::wstring& text) {
    // The search goes on after each hit and the replacement holds none of the three patterns, so a
    // later pass leaves the work of an earlier one alone. "{a}{b},{c} {d}" ends as "{a}, {b}, {c},
    // {d}".
    auto replaceAll = [&text](std::wstring const& from) {
        std::wstring out;
        out.reserve(text.size() + text.size() / 2);
        std::size_t at = 0;
        for (std::size_t hit; (hit = text.find(from, at)) != std::wstring::npos;
             at = hit + from.size())
            out.append(text, at, hit - at).append(L"}, {");
        out.append(text, at, std::wstring::npos);
        text.swap(out);
    };
    replaceAll(L"}{");
    replaceAll(L"},{");
    replaceAll(L"} {");
}

// A setting that was never stored counts as unlocked. clearInput() asks this to decide whether the
// recipients stay for the next message.
bool lockChat() {
    core::Amf const* lock = World::sharedInstance().user().getGlobalSettings().find("lockChat");
    return lock && static_cast<bool>(*lock);
}

// Only a non-zero period counts as a gag, the same test canSendMsg() makes; the end time is not
// looked at here.
bool silenced() {
    return World::sharedInstance().user().getGagSet().get<"period">() != 0;
}

// Builds the body shared by both complaint dialogs, chat messages and mentor tickets. The width is
// fixed and the height starts at 0, to grow with the text.
std::shared_ptr<GUICustomRichTextView> complaintText(std::string const& nick,
                                                     std::string const& text) {
    auto view = GUICustomRichTextView::customRichText({XY(800), 0});
    view->setIsAutoHeight(true);
    view->pushDecoration(
        TextDecoration(true, "static/data/font/normal.fnt", Gui::Default::Color("standart")));
    // The nick and the message are the players' own text: escaped, so they
    // can open no tag of the dialog.
    view->setText(tr("Вы уверены, что хотите пожаловаться на сообщение?\n") +
                      Utils::escapeMarkup(nick) + ": " + Utils::escapeMarkup(text),
                  0, true);
    return view;
}

} // namespace

// ---- Sending ----------------------------------------------------------------

void GUIChatPanel::sendTypedMessage() {
    // Settles the channel and recipients, then the text, then runs the checks, and only then
    // sends. The order matters: the checks need the final channel, and a refusal at any point
    // leaves the typed text in the edit for the player to correct.
    auto const tab = selectedChannelTab_();
    if (!tab || !chatEdit_) return;
    int channel = tab->getSelectedChannel();
    // Channel 0 means the tab has no channel picked, so one is chosen by the tab's mode:
    // "fightTeam" for a virtual tab, "area" for the others.
    if (channel == 0) channel = channelOf(tab->getData().getVitualMode() ? "fightTeam" : "area");
    std::list<std::string> recipients;
    for (auto const& item : chatEdit_->getPromptItems()) {
        auto const box = std::dynamic_pointer_cast<GUIChatUserBox>(item);
        if (!box) continue;
        // One private box is enough to turn the whole message private, whatever channel the tab
        // has. The nicks of the open boxes still go into the same recipient list.
        if (box->getVisualState() == GUIChatUserBox::Private) channel = channelOf("user");
        recipients.push_back(box->getNick());
    }
    std::wstring text = chatEdit_->getWString();
    // Everyone but an admin loses the leading asterisks: "**hi" becomes "hi" and "***" becomes
    // empty, which ends the send below. Asterisks after the first other character stay.
    if (!World::sharedInstance().user().getIsAdmin()) {
        std::size_t const stars = text.find_first_not_of(L'*');
        text.erase(0, stars == std::wstring::npos ? text.size() : stars);
    }
    if (text.empty()) return;
    // Runs before canSendMsg(), so the length limit applies to the text as it will be sent.
    // "{a}{b}" is typed as 6 characters but counted as 8.
    separateTags(text);
    std::string const utf8 = Utils::utf16ToUtf8(text);
    if (!canSendMsg(text, channel)) return;
    std::string const lang = World::sharedInstance().getEnum("langs", curLangBit_);
    // Checked last, so a text refused by canSendMsg() shows its own reason and does not count as a
    // sent message. With kFloodCount entries still in the list the next send is refused.
    if (int(sentMessageAges_.size()) >= kFloodCount) {
        onSpamAlert(channel);
        return;
    }
    Request::sendChatMessage(utf8, recipients, channel, lang);
    // Each sent message enters with age 0; refused ones are never recorded.
    sentMessageAges_.push_back(0);
    clearInput();
}

// Tests length, then invisibility, then the gag, and stops at the first failure, so the player
// sees one reason at a time. The reason appears as a system line on the channel the message was
// meant for. The channel must already be resolved: 0 would match none of the exempt channels.
bool GUIChatPanel::canSendMsg(std::wstring const& text, int channel) {
    // Counts wide characters, not the UTF-8 bytes that go out, so Cyrillic text is not charged
    // double. A text of exactly kMaxMessageLength passes.
    if (text.size() > std::size_t(kMaxMessageLength)) {
        addSystemLine_(tr("Превышен размер сообщения."), channel);
        return false;
    }
    UserVO const& user = World::sharedInstance().user();
    // An invisible player may still write to party, raid, clan and in private; every other channel
    // is refused. This line alone is flagged as a moroc ban through the last argument.
    if (user.getInvis() && channel != channelOf("party") && channel != channelOf("raid") &&
        channel != channelOf("clan") && channel != channelOf("user")) {
        addSystemLine_(tr("Нельзя отправлять публичные сообщения находясь под действием заклятия "
                          "морока."),
                       channel, true);
        return false;
    }
    GagSet const& gag = user.getGagSet();
    // The clan channel stays open to a gagged player. The decision rests on the period alone; the
    // time and the reason only feed the text shown.
    if (gag.get<"period">() != 0 && channel != channelOf("clan")) {
        // The gag's time is an end moment on the server's clock: an end of 1300 at server time
        // 1000 leaves 300 to print. The subtraction is narrowed with a clamp because the result
        // must fit an int.
        int const left =
            Utils::toIntClamped(gag.get<"time">() - Morvik::Network::Default::getTime());
        std::string line = Morvik::format(
            tr("На Вас наложено Заклинание тишины. Вы не можете писать в чат еще %s"),
            Utils::secondsToStr(left, false, 2));
        if (!gag.get<"reason">().empty())
            // The duration may end with its blank already.
            line = Utils::withBlank(std::move(line), tr("Причина") + ": " +
                                                         Utils::escapeMarkup(gag.get<"reason">()));
        addSystemLine_(line, channel);
        return false;
    }
    return true;
}

void GUIChatPanel::onSpamAlert(int channel) const {
    addSystemLine_(tr("Вы пытаетесь отправлять сообщения слишком часто."), channel);
}

// Makes a local message and schedules it on the model as EvtChatMessage instead of adding a row to
// messageList_, which is why this and onSpamAlert() can be const. The text is set as given, so
// callers must escape whatever came from a player, as the gag reason and the complaint nick are.
void GUIChatPanel::addSystemLine_(std::string const& text, int channel, bool morokBan) const {
    auto line = std::make_shared<ChatMessage>();
    line->setMsg(text);
    // The server's clock: the line sorts and shows its time with the others.
    line->setMsgTime(Morvik::Network::Default::getTime());
    line->setSystem("SYSTEM");
    line->setChannel(channel);
    if (morokBan) line->setMorokBan(true);
    Model::sharedInstance()->scheduleEvent(EvtChatMessage, {{"chatMessage", line}});
}

void GUIChatPanel::clearInput() {
    if (!chatEdit_) return;
    chatEdit_->setString("");
    // With the chat locked the recipient boxes survive, so the next message goes to the same
    // nicks; otherwise each message starts with an empty prompt.
    if (!lockChat()) chatEdit_->clearPrompt();
}

// ---- Message lines ------------------------------------------------------------

void GUIChatPanel::addMessageText(std::shared_ptr<ChatMessage> const& message, bool popOldest) {
    // Builds one row, the time label beside the rich text, and hands it to the list. With
    // popOldest set, one row leaves for the one added, so the list keeps its length.
    if (!messageList_ || !message) return;
    std::set<std::string> nicks;
    bool isPrivate = false;
    // The text is made from a copy, so whatever the helper does to its argument cannot alter the
    // message that others share. The helper also fills nicks and isPrivate, which are read just
    // below.
    ChatMessage copy = *message;
    std::string text = ChatVO::getMsgTextString(copy, nicks, isPrivate);
    if (!nicks.empty()) {
        // The nicks are the players' own: escaped, so none can close the tag
        // early or add a name of its own.
        std::string tag = isPrivate ? "{privateusers " : "{users ";
        bool first = true;
        for (auto const& nick : nicks) {
            if (!first) tag += ',';
            first = false;
            tag += Utils::escapeMarkup(nick);
        }
        text.insert(0, tag + "}");
    }
    int const timeWidth = int(XY(112));
    auto row = GUIFrame::frame();
    auto time = GUIChatTimeLabel::chatTimeLabel(message, timeWidth);
    // The tag is what onWidgetAction() recognises when the label is pushed, to open the dialog of
    // the message the label holds.
    time->setDelegate(this, TagTimeLabel);
    row->addWidget(time);
    int const listWidth = messageList_->getWidth();
    // The text gets what is left of the list's width after the time label, the spacing and a
    // reserve of XY(120). If XY left numbers unscaled, a list 1000 wide with spacing 8 would give
    // 1000 - 112 - 8 - 120 = 760. A list narrower than that sum gives 0, not a negative width.
    auto view = GUICustomRichTextView::customRichText(
        {std::max(0.0f, float(listWidth) - XY(112) - float(messageSpacing_) - XY(120)), 0});
    view->setDispatchSmileEvent(true);
    view->setIsAutoHeight(true);
    view->pushDecoration(
        TextDecoration(true, Gui::Default::Font::largeFont(), Gui::Default::Color("standart")));
    view->setText(text, 0, true);
    row->addWidget(view);
    row->setWidth(listWidth);
    row->setIsAutoHeight(true);
    row->setLayoutAnchor(AnchorLeft | AnchorTop);
    row->setLayout(LayoutRow, messageSpacing_);
    messageList_->addListItem(row);
    // The list puts each new row first: the oldest is the last one.
    if (popOldest && messageList_->getListSize() > 0)
        messageList_->removeListItem(messageList_->getListItem(messageList_->getListSize() - 1),
                                     false);
}

void GUIChatPanel::clearMessagesText() {
    if (messageList_) messageList_->clearList();
}

// ---- Tabs -------------------------------------------------------------------

std::shared_ptr<GUIChatChannelTab> GUIChatPanel::selectedChannelTab_() const {
    return channelTabPanel_
               ? GUIChannelTabPanel::tabToChannelTab(channelTabPanel_->getSelectedTab())
               : nullptr;
}

// Returns 0 both when no tab is selected and when the tab has no channel picked; callers treat the
// two alike.
int GUIChatPanel::getSelectedChannelOfCurrentTab() const {
    auto const tab = selectedChannelTab_();
    return tab ? tab->getSelectedChannel() : 0;
}

// Reloads the messages only when the tab really changes, judged by currentTabId_. The gear and the
// channel icons are refreshed on every call, so calling it again for the current tab is cheap and
// keeps the scroll position.
void GUIChatPanel::onSwitchToTab(std::shared_ptr<GUIChatChannelTab> const& tab) {
    if (!tab) return;
    if (currentTabId_ != tab->getId()) {
        currentTabId_ = tab->getId();
        if (messageList_) {
            // Layout is held while the old rows go and the new ones come, then done once. The
            // scroll length is read only after refreshListLayout(), since before it the length
            // would not match the new rows.
            messageList_->stopListLayout();
            messageList_->clearList();
            tab->fillMessages();
            messageList_->refreshListLayout();
            messageList_->setScrollPosition(messageList_->getScrollLength());
            messageList_->checkIsStickEnabled();
        }
    }
    channelTabPanel_->setGearPressed(tab, false);
    refreshChannelCircles(tab);
}

// Returns the channel numbers a tab with this mask may offer. Being a set, it holds a channel once
// even if several records carry its number.
std::set<int> GUIChatPanel::channelsOfTabMask(int mask) {
    std::set<int> out;
    for (auto const& [id, channel] : Morvik::Templates::getLoadedChatChannels())
        if (chatChannelOffered(channel, mask)) out.insert(channel.get<"channel">());
    return out;
}

// Brings the input row in line with the tab: which channel icons show, whether a language applies,
// and how wide the edit may be. Call it after any change of the tab's mask or selected channel.
void GUIChatPanel::refreshChannelCircles(std::shared_ptr<GUIChatChannelTab> const& tab) {
    if (!tab || !chatEdit_) return;
    // Each channel owns two icons: the first is shown when it is offered but not selected, the
    // second when it is selected. All are hidden first, so icons left from another tab's mask
    // cannot stay.
    for (auto const& [channel, icons] : channelIcons_) {
        icons.first->setIsVisible(false);
        icons.second->setIsVisible(false);
    }
    int const selected = tab->getSelectedChannel();
    ChatChannel const* record = nullptr;
    for (auto const& [id, channel] : Morvik::Templates::getLoadedChatChannels())
        if (channel.get<"channel">() == selected) record = &channel;
    if (selected != 0 && record && record->get<"langDepend">()) {
        auto const screen = WindowsScreenPort::current();
        auto const language = screen ? screen->getServerLanguage() : std::nullopt;
        // A language already chosen is kept, and so is the current value when the server's
        // language is unknown. Only a first use with a known server language goes through
        // setCurLangBit(), which also stores the choice.
        if (curLangBit_ != 0 || !language)
            chatEdit_->setCurLangBit(curLangBit_);
        else
            setCurLangBit(World::sharedInstance().getEnum("langs", *language));
    } else {
        // Only the edit is told 0; curLangBit_ keeps the player's choice, so returning to a
        // channel that depends on language restores it.
        chatEdit_->setCurLangBit(0);
    }
    for (int channel : channelsOfTabMask(tab->getData().getMask())) {
        auto it = channelIcons_.find(channel);
        if (it == channelIcons_.end()) continue;
        (channel == selected ? it->second.second : it->second.first)->setIsVisible(true);
    }
    // The icons frame must be laid out before its width is read, because the edit takes the rest
    // of the row. With a row of 900, icons of 200 and an unscaled XY(6), the edit gets 694.
    if (channelIconsFrame_) channelIconsFrame_->updateLayout();
    int const iconsWidth = channelIconsFrame_ ? channelIconsFrame_->getWidth() : 0;
    chatEdit_->setWidth(std::max(0, int(float(inputRowWidth - iconsWidth) - XY(6))));
    chatEdit_->addChatButtons(this);
}

// The choice is remembered in every case, but passed to the edit only when the selected tab's
// channel depends on language. On other channels it waits in curLangBit_ until
// refreshChannelCircles() applies it.
void GUIChatPanel::setCurLangBit(int value) {
    curLangBit_ = value;
    auto const tab = selectedChannelTab_();
    if (!tab || !chatEdit_ || tab->getSelectedChannel() == 0) return;
    for (auto const& [id, channel] : Morvik::Templates::getLoadedChatChannels())
        if (channel.get<"channel">() == tab->getSelectedChannel() && channel.get<"langDepend">())
            chatEdit_->setCurLangBit(value);
}

// The tabs named in kGameTabs can always go. Any other tab can go only while a second such tab
// remains, so the player is never left without an ordinary one.
bool GUIChatPanel::canRemoveChannelTab(std::string const& tabId) const {
    static constexpr char const* kGameTabs[] = {"team", "chatTab#clan", "chatTab#raid",
                                                "chatTab#party"};
    if (std::find(std::begin(kGameTabs), std::end(kGameTabs), tabId) != std::end(kGameTabs))
        return true;
    // Counts ordinary tabs by taking the game tabs present and the plus tab off the total. Five
    // tabs including a clan tab and the plus leave 3, so removal is allowed; three tabs with the
    // same two leave 1, so it is not.
    int count = channelTabPanel_->getTabCount();
    for (char const* id : kGameTabs) count -= channelTabPanel_->tabByDataId(id) ? 1 : 0;
    if (channelTabPanel_->getTabById(GUIChatChannelTab::kPlusTabId)) --count;
    return count > 1;
}

void GUIChatPanel::removeChannelTab(std::shared_ptr<GUIChatChannelTab> const& tab) {
    if (!tab) return;
    // The id is taken before the removal and compared with currentTabId_ afterwards, to tell
    // whether the tab on view was the one that went.
    int const removedId = tab->getId();
    channelTabPanel_->removeTab(tab);
    addPlusTabIfRoom_();
    if (currentTabId_ == removedId) {
        // currentTabId_ still holds the removed id here, so onSwitchToTab() sees a change and
        // fills the list with the first tab's messages. Removing a tab that was not on view leaves
        // the list as it is.
        channelTabPanel_->selectFirstTab();
        onSwitchToTab(selectedChannelTab_());
    }
    saveChannelTabs(false);
    channelTabPanel_->setVisibleTabs(0, channelTabPanel_->getVisibleCount());
    scheduleClosePopups_({10});
}

void GUIChatPanel::saveChannelTabs(bool /*unused*/) {
    channelTabPanel_->updateTabs();
    refreshChannelCircles(selectedChannelTab_());
}

// Turns a tap on the plus tab into a new tab: the plus is removed, the new tab added, and a fresh
// plus put after it if there is room. The new tab is then selected and its settings opened at
// once, as its mask is 0 and it offers nothing until set up.
void GUIChatPanel::onNewTab_() {
    auto const plus = GUIChannelTabPanel::tabToChannelTab(
        channelTabPanel_->getTabById(GUIChatChannelTab::kPlusTabId));
    if (!plus) return;
    bool const removable = canRemoveChannelTab(plus->getData().getId());
    channelTabPanel_->removeTab(plus);
    ChatTabData record("", tr("Новая вкладка"), 0, {}, {}, false, false);
    auto const tab = channelTabPanel_->addTab(record, false);
    // The count already includes the new tab, so a plus is added back only while it would be at
    // most the fifth tab.
    if (channelTabPanel_->getTabCount() <= 4) {
        ChatTabData empty;
        channelTabPanel_->addTab(empty, true);
    }
    channelTabPanel_->selectTabById(tab->getId(), false);
    onSwitchToTab(tab);
    // Must follow onSwitchToTab(), which releases the gear of the tab it is given.
    channelTabPanel_->setGearPressed(tab, true);
    tab->showSettingsPanel(true, !removable);
}

// ---- Smiles, languages, filter ------------------------------------------------

std::shared_ptr<GUIFrame> GUIChatPanel::createSmilesFrame() {
    auto frame = GUIFrame::frame();
    frame->setLayout(LayoutColumn, int(XY(20)));
    frame->setLayoutAnchor(3);
    frame->setIsAutoWidth(true);
    frame->setIsAutoHeight(true);
    int const margin = int(XY(30));
    frame->setClientMargin(margin, margin, margin, margin);
    if (auto skin = Tileset::tilesetWithPattern(
            0, "static/data/gui/tilesets/general/frames/panel_yellow_orange_noise_", 8))
        frame->addTileset(skin);
    frame->setDelegate(frame.get(), 0);
    UserVO const& user = World::sharedInstance().user();
    std::vector<Smile const*> smiles;
    // A smile needs a mobile picture to be listed, and a personal one must also be available to
    // this user. Pointers are collected rather than copies, for use within this call only.
    for (auto const& [key, smile] : World::sharedInstance().getSmiles())
        if (!smile.get<"pictureMobile">().empty() &&
            (!smile.get<"personal">() || user.checkSmileAvailable(smile.get<"code">())))
            smiles.push_back(&smile);
    // Smiles with the same order value keep the order in which they were collected, so the grid
    // does not shuffle between openings.
    std::stable_sort(smiles.begin(), smiles.end(), [](Smile const* a, Smile const* b) {
        return a->get<"order">() < b->get<"order">();
    });
    std::shared_ptr<GUIFrame> row;
    int count = 0;
    for (Smile const* smile : smiles) {
        // The counter is tested before it grows, so rows start at smiles 0, 10, 20 and so on: 23
        // smiles make rows of 10, 10 and 3. No row is made when there are no smiles.
        if (count++ % 10 == 0) {
            row = GUIFrame::frameAuto();
            row->setLayout(LayoutRow, int(XY(40)));
            row->setLayoutAnchor(3);
            // Rows read top-down in a column that stacks from the bottom.
            frame->addWidget(row, 0, frame->getWidgetCount());
        }
        auto cell = GUIFrame::frame(int(XY(42)), int(XY(42)));
        cell->setLayout(LayoutRow, 0);
        cell->setLayoutAnchor(3);
        // Lazy: a popup of many smiles fetches each picture only once shown.
        auto picture = GUILazySprite::lazySprite(smile->get<"pictureMobile">(), 0);
        picture->setDelegate(this, TagSmile);
        // The id is the only link back to the smile: onSmile_() looks it up from the sender when
        // the picture is pushed.
        picture->setId(smile->get<"id">());
        picture->setTextAlt("<b>" + Utils::escapeMarkup(smile->get<"title">()) + "</b>\n" +
                                Utils::escapeMarkup(smile->get<"code">()),
                            false);
        cell->addWidget(picture);
        row->addWidget(cell);
    }
    return frame;
}

// Needs chatEdit_ to exist; onWidgetAction() checks it before calling.
void GUIChatPanel::openSmiles_() {
    auto const screen = WindowsScreenPort::current();
    auto const& button = chatEdit_->getSmilesButton();
    auto content = createSmilesFrame();
    if (!screen || !content || !button) return;
    Gui::PopupParams params(Gui::kPopupSmiles, content, button);
    params.sides = {Gui::SideBottom};
    // The callback holds the button weakly, because the popup may close after the edit and its
    // button are gone. The button is shown as selected only if the popup really opened.
    std::weak_ptr<GUIPushButton> weak = button;
    params.onClosed = [weak] {
        if (auto smiles = weak.lock()) smiles->setIsSelected(false);
    };
    bool const opened = screen->openPopup(params);
    if (button) button->setIsSelected(opened);
}

// Appends the smile's text code to the end of the input, not at the cursor. An id that World no
// longer knows changes nothing.
void GUIChatPanel::onSmile_(GUIWidget* sender) {
    Smile const* smile = World::sharedInstance().getSmileById(sender->getId());
    if (!smile || !chatEdit_) return;
    chatEdit_->setString(chatEdit_->getString() + smile->get<"code">());
    chatEdit_->setCleanTextFlag(false);
}

void GUIChatPanel::openLanguages_() {
    // The current language is left out of the offer: a mask of 7 with bit 2 current leaves 5. If
    // nothing remains there is nothing to switch to, and no popup opens.
    int const mask = World::sharedInstance().user().getLangsMask() & ~curLangBit_;
    auto const screen = WindowsScreenPort::current();
    if (Utils::isBitVal(mask).empty() || !screen || !chatEdit_) return;
    Gui::PopupParams params(12, GUISelectChatLanguageFrame::createLangFrame(),
                            chatEdit_->getFlagsFrame());
    params.sides = {Gui::SideBottom};
    params.detachKeyboard = true;
    screen->openPopup(params);
}

// Opens the filter for the users list on view, anchored to the filter button but aligned to the
// list. The numpad is tied to the popup: it is closed with it, and one already open is named among
// the popup's touch widgets.
void GUIChatPanel::openUsersFilter_() {
    auto const list = getSelectedChatUsersList();
    auto const screen = WindowsScreenPort::current();
    if (!list || !screen) return;
    auto content = GUIChatSettingsFrame::createFilter(list);
    Gui::PopupParams params(11, content, usersFilterButton_);
    params.alignTarget = list;
    params.sides = {Gui::SideBottom};
    params.onClosed = [] { scheduleCloseModule("numpad"); };
    if (auto numpad = std::dynamic_pointer_cast<GUIFrame>(screen->getModuleByName("numpad")))
        params.touchWidgets.push_back(numpad);
    params.detachKeyboard = true;
    screen->openPopup(params);
}

// Sets the button from the user's stored mode, so it settles on the value held there whatever the
// last push displayed.
void GUIChatPanel::onUserMode() {
    if (!chatEdit_) return;
    if (auto const& button = chatEdit_->getOnlyMyButton())
        button->setIsSelected(World::sharedInstance().user().getMode().get<"chatPersonal">());
}

// ---- Complaints -------------------------------------------------------------

void GUIChatPanel::sendReport(std::shared_ptr<ChatMessage> const& message) {
    auto const screen = WindowsScreenPort::current();
    if (!message || !screen) return;
    if (silenced()) {
        if (auto const alerts = ScreenPort::current())
            alerts->showAlert(tr("Отправить жалобу"),
                              tr("Будучи под заклинанием тишины, Вы не можете оставлять жалобы "
                                 "на сообщения других пользователей!"),
                              {}, false, true, {});
        return;
    }
    if (message->getFrom().empty() || message->getLog()) return;
    Gui::Message::MessageDef def;
    def.title = tr("Отправить жалобу");
    def.yesText = tr("Да");
    def.noText = tr("Нет");
    def.content = complaintText(message->getFrom(), message->getMsg());
    // The panel is held weakly, as it may be gone before the dialog is answered. The message is
    // held strongly, so it can still be sent after its row has left the list.
    std::weak_ptr<GUIChatPanel> weak = std::dynamic_pointer_cast<GUIChatPanel>(this_widget());
    def.onYes = [weak, message] {
        if (auto panel = weak.lock()) panel->complain_(message);
    };
    screen->showMsgWindow(def);
}

void GUIChatPanel::complain_(std::shared_ptr<ChatMessage> const& message) {
    int const seq = Request::complain("chat", message->getFrom(), message->getMsg(),
                                      message->getMsgTime(), message->getChannel(),
                                      message->getKey(), message->getLang(), message->getTo());
    // A complaint the session refused has no reply to wait for.
    if (seq < 0) return;
    // Remembered for event 212, which matches the sequence number and names the nick in the
    // confirmation. There is one pair of fields, shared with complainTicket_(), and it describes
    // the latest complaint.
    complaintSeq_ = seq;
    complaintNick_ = message->getFrom();
}

// The ticket counterpart of sendReport(): same dialog, but a gagged player or an unknown ticket id
// ends it without an alert.
void GUIChatPanel::sendMentorReport(int ticketId) {
    auto const screen = WindowsScreenPort::current();
    if (!screen || silenced()) return;
    auto const& tickets = World::sharedInstance().user().getTickets();
    auto const it = tickets.find(ticketId);
    if (it == tickets.end()) return;
    Gui::Message::MessageDef def;
    def.title = tr("Отправить жалобу");
    def.yesText = tr("Да");
    def.noText = tr("Нет");
    def.content = complaintText(it->second.get<"user">().getNick(), it->second.get<"msg">());
    std::weak_ptr<GUIChatPanel> weak = std::dynamic_pointer_cast<GUIChatPanel>(this_widget());
    // Carries the id, not a reference to the ticket, because the ticket may be removed while the
    // dialog is open. complainTicket_() looks it up again and does nothing if it is gone.
    def.onYes = [weak, ticketId] {
        if (auto panel = weak.lock()) panel->complainTicket_(ticketId);
    };
    screen->showMsgWindow(def);
}

void GUIChatPanel::complainTicket_(int ticketId) {
    auto const& tickets = World::sharedInstance().user().getTickets();
    auto const it = tickets.find(ticketId);
    if (it == tickets.end()) return;
    TicketData const& ticket = it->second;
    std::string const nick = ticket.get<"user">().getNick();
    int const seq = Request::complainFromMentors("mentorTicket", ticketId, ticket.get<"msg">(),
                                                 ticket.get<"time">(), ticket.get<"lang">(), nick,
                                                 ticket.get<"key">());
    if (seq < 0) return;
    complaintSeq_ = seq;
    complaintNick_ = nick;
}

// ---- Actions and events -------------------------------------------------------

void GUIChatPanel::onMinimize_() {
    auto const screen = WindowsScreenPort::current();
    int const fightHeight = MorvikPlatforms::getFightChatHeight();
    if (keyboardOpen_) {
        // Set before the detach, because detaching raises the event that leads to
        // onTextEditKeyboardClose().
        restoreHeightOnClose_ = true;
        if (chatEdit_) chatEdit_->detachWithIME();
    } else if (screen && screen->isFightState() && fightHeight >= 1) {
        setChatHeight(fightHeight);
        refreshChat(0, true);
    } else {
        scheduleCloseModule("chat");
        World::sharedInstance().user().setChatState(false);
    }
}

// The edit's own events come first and return without reaching the base class, except a push,
// which goes on like any other widget's. Tab panels are told apart by sender, buttons mostly by
// the tag in eventId.
void GUIChatPanel::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    if (sender && sender == chatEdit_.get()) {
        switch (evt) {
        case EvtTextEditAttach:
            onTextEditKeyboardOpen(chatEdit_.get(), false);
            return;
        case EvtTextEditDetach:
            onTextEditKeyboardClose(chatEdit_.get());
            return;
        case EvtTextEditReturn:
            onTextEditKeyboardEnter(chatEdit_.get());
            return;
        case EvtTextEditShowing:
            onTextEditKeyboardResized(chatEdit_.get());
            return;
        case EvtWidgetPush:
            break;
        default:
            return;
        }
    }
    // For the tab events the parameter is the id of the tab concerned.
    int const id = int(param.value);
    if (evt == EvtWidgetOtherSelected && sender == channelTabPanel_.get()) {
        // Dispatched at once rather than scheduled, so popups of type 10 are told to close before
        // onNewTab_() opens the new tab's settings.
        Model::sharedInstance()->dispatchEvent(Evt(Gui::kEvtClosePopups), {{"type", 10}});
        auto const tab = GUIChannelTabPanel::tabToChannelTab(channelTabPanel_->getTabById(id));
        if (tab && id == GUIChatChannelTab::kPlusTabId)
            onNewTab_();
        else if (tab)
            onSwitchToTab(tab);
    } else if (evt == EvtWidgetOtherSelected && sender == usersTabPanel_.get()) {
        // The users panel has its own tabs, which switch the visible list and leave the message
        // tabs alone.
        setVisibleTabView(id);
    } else if (evt == EvtWidgetSameSelected && sender == channelTabPanel_.get()) {
        auto const tab = GUIChannelTabPanel::tabToChannelTab(channelTabPanel_->getTabById(id));
        // Tapping the tab already selected toggles its settings through the gear, but not while
        // the keyboard is open; then only the base class handles the tap.
        if (keyboardOpen_ || !tab) return GUIFrame::onWidgetAction(sender, eventId, evt, param);
        if (tab->getIsGearPressed()) {
            scheduleClosePopups_({10});
            channelTabPanel_->setGearPressed(tab, false);
        } else {
            channelTabPanel_->setGearPressed(tab, true);
            tab->showSettingsPanel(true, !canRemoveChannelTab(tab->getData().getId()));
        }
    } else if (evt == EvtWidgetPush) {
        if (eventId == TagChannelIcon) {
            auto const tab = selectedChannelTab_();
            if (tab && sender && !channelsOfTabMask(tab->getData().getMask()).empty()) {
                // A channel icon carries its channel number as widget id. The icons are then
                // refreshed so the selected one changes its look and the language follows the
                // channel.
                tab->setSelectedChannel(sender->getId());
                refreshChannelCircles(tab);
            }
        } else if (sender && sender == usersFilterButton_.get()) {
            openUsersFilter_();
        } else if (sender && sender == minimizeButton_.get()) {
            onMinimize_();
        } else if (eventId == TagTimeLabel) {
            auto const* label = dynamic_cast<GUIChatTimeLabel*>(sender);
            auto const screen = WindowsScreenPort::current();
            if (label && label->getMessage() && screen)
                screen->showChatMessageDialog(label->getMessage());
        } else if (eventId == TagSmile && sender) {
            onSmile_(sender);
        } else if (eventId == ChatLineParts::TagFlags) {
            openLanguages_();
        } else if (eventId == ChatLineParts::TagLock && chatEdit_) {
            if (auto const& button = chatEdit_->getLockButton()) {
                // The new state is put on the button first and then read back for the user, so the
                // two agree.
                button->setIsSelected(!button->getIsSelected());
                World::sharedInstance().user().setLockChat(button->getIsSelected());
            }
        } else if (eventId == ChatLineParts::TagSmiles && chatEdit_) {
            openSmiles_();
        } else if (eventId == ChatLineParts::TagOnlyMy && chatEdit_) {
            if (auto const& button = chatEdit_->getOnlyMyButton()) {
                button->setIsSelected(!button->getIsSelected());
                Request::setMode("chatPersonal", button->getIsPressed() ? 1 : 0);
            }
        } else if (eventId == ChatLineParts::TagClear) {
            // Clears only the selected tab's messages; the other tabs keep theirs.
            if (auto const tab = selectedChannelTab_()) tab->removeAllMessages();
        }
    }
    GUIFrame::onWidgetAction(sender, eventId, evt, param);
}

void GUIChatPanel::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    switch (int(evt)) {
    case 212:
        // A complaintSeq_ of 0 means none is pending. Testing it first matters because a reply
        // without "seq" reads as 0 and would otherwise match.
        if (complaintSeq_ != 0 && getEventData<int>(data, "seq", 0) == complaintSeq_) {
            // Without a selected channel there is no place for the confirmation line, so it is
            // skipped, but the complaint still stops being pending.
            if (int const channel = getSelectedChannelOfCurrentTab(); channel > 0)
                addSystemLine_(Morvik::format(tr("Жалоба на сообщение %s отправлена."),
                                              Utils::escapeMarkup(complaintNick_)),
                               channel);
            complaintSeq_ = 0;
        }
        break;
    case 297:
        scheduleClosePopups_({10});
        break;
    case 305:
        checkChatInputText();
        break;
    case 34:
        createTeamTab(true);
        break;
    case 35:
        removeTeamTab();
        break;
    case 382:
        // Handles one group per event, the first found in the order clan, raid, party. The inner
        // break leaves only this loop; the one after it leaves the switch.
        for (char const* group : {"clan", "raid", "party"})
            if (data.count(group)) {
                onGroupInOut(group, getEventData<bool>(data, group, false));
                break;
            }
        break;
    case 190:
    case 191:
        checkClanWarTab();
        break;
    default:
        break;
    }
    GUIWidget::onEvent(evt, sender, data);
}

// ---- ChatPanelPort ----------------------------------------------------------

std::vector<std::shared_ptr<ChatChannelTabPort>> GUIChatPanel::getChatChannelTabs() const {
    std::vector<std::shared_ptr<ChatChannelTabPort>> out;
    if (!channelTabPanel_) return out;
    for (auto const& base : channelTabPanel_->getTabs())
        if (auto tab = GUIChannelTabPanel::tabToChannelTab(base)) out.push_back(std::move(tab));
    return out;
}

// A missing edit counts as empty, so callers need not check for it.
bool GUIChatPanel::isEditEmpty() const {
    return !chatEdit_ || chatEdit_->getWString().empty();
}

void GUIChatPanel::setEditString(std::string const& text) {
    if (chatEdit_) chatEdit_->setString(text);
}

void GUIChatPanel::setExclamationChatValue(int value) {
    if (auto const screen = WindowsScreenPort::current()) screen->setExclamationChatValue(value);
}

// An unknown tab number gives null rather than an empty list, so the caller must check.
std::shared_ptr<ChatUsersListPort> GUIChatPanel::getTabsView(int tab) const {
    auto it = usersLists_.find(tab);
    return it == usersLists_.end() ? nullptr : it->second;
}

void GUIChatPanel::appendToEdit(std::string const& text) {
    if (!chatEdit_) return;
    chatEdit_->setString(chatEdit_->getString() + text);
    chatEdit_->setCleanTextFlag(false);
}

// Adds a nick once and puts every box in the prompt in the given state, so open and private boxes
// do not mix. With Anna and Boris open, adding Anna as private turns both private and adds no box.
void GUIChatPanel::addPrivateMessageNick(std::string const& nick, int visualState) {
    if (!chatEdit_ || nick.empty()) return;
    auto& items = chatEdit_->getPromptItems();
    bool present = false;
    for (auto const& item : items)
        if (auto box = std::dynamic_pointer_cast<GUIChatUserBox>(item)) {
            box->setVisualState(visualState);
            present = present || box->getNick() == nick;
        }
    if (!present)
        chatEdit_->addToPrompt(GUIChatUserBox::userBox(chatEdit_, nick, visualState), true);
}

// Unlike addPrivateMessageNick(), this leaves existing boxes alone: a new nick takes the state of
// the last user box, or open if there is none. A nick already present ends the call before
// anything changes.
void GUIChatPanel::addMessageToUser(std::string const& nick) {
    if (!chatEdit_ || nick.empty()) return;
    int state = GUIChatUserBox::Open;
    for (auto const& item : chatEdit_->getPromptItems())
        if (auto box = std::dynamic_pointer_cast<GUIChatUserBox>(item)) {
            if (box->getNick() == nick) return;
            state = box->getVisualState();
        }
    chatEdit_->addToPrompt(GUIChatUserBox::userBox(chatEdit_, nick, state), true);
}

// Replaces the recipients instead of adding to them. An empty set returns before the clearing, so
// it cannot be used to empty the prompt.
void GUIChatPanel::addMessageNicks(std::set<std::string> const& nicks, bool isPrivate) {
    if (!chatEdit_ || nicks.empty()) return;
    chatEdit_->clearPrompt();
    for (auto const& nick : nicks)
        if (!nick.empty())
            chatEdit_->addToPrompt(
                GUIChatUserBox::userBox(chatEdit_, nick,
                                        isPrivate ? GUIChatUserBox::Private : GUIChatUserBox::Open),
                true);
}

// Turns a typed "@nick" or "#nick" at the start of the input into a recipient box and leaves the
// rest as the message. "@Anna hi" gives an open box for Anna and the text "hi"; "#(Anna Maria) hi"
// gives a private box for "Anna Maria" and the text " hi".
void GUIChatPanel::checkChatInputText() {
    if (!chatEdit_) return;
    std::wstring const& text = chatEdit_->getWString();
    if (text.empty() || (text[0] != L'@' && text[0] != L'#')) return;
    wchar_t const prefix = text[0];
    // One pass over the typed text: the nick ends at ')' inside brackets or
    // at a blank or control character outside them.
    std::wstring nick;
    bool bracket = false;
    std::size_t end = std::wstring::npos;
    for (std::size_t i = 1; i < text.size(); ++i) {
        wchar_t const c = text[i];
        if (c == L'(') {
            // A bracket counts only right after the prefix. One later in the nick, or a second
            // one, means this is not a recipient and the input is left untouched.
            if (!nick.empty() || bracket) return;
            bracket = true;
        } else if (bracket ? c == L')' : c <= 32) {
            end = i;
            break;
        } else {
            nick.push_back(c);
        }
    }
    // No end found means the player is still typing the nick, so nothing happens until a later
    // call. An empty nick, as in "@ hi", is left as plain text.
    if (end == std::wstring::npos || nick.empty()) return;
    // The prefix and nick were copied out beforehand, as text may refer to the edit's own string,
    // which this call replaces.
    chatEdit_->setString(Utils::utf16ToUtf8(text.substr(end + 1)));
    addPrivateMessageNick(Utils::utf16ToUtf8(nick),
                          prefix == L'#' ? GUIChatUserBox::Private : GUIChatUserBox::Open);
}

bool checkExtLinks(std::string const& /*text*/) {
    return true;
}
