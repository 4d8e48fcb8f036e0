/*
 * Shows one chat message in a window and lets the player copy it, pass it on or complain about it.
 * init_construct builds the widgets once; openWithMessage then stores the message, fills the title
 * and the field, decides on the mentors button and opens. A button push arrives in onWidgetAction,
 * which acts and closes the window, and onClose drops the stored message. The two copy buttons
 * take the text from the field with the player's edits, while the mentors ticket and the complaint
 * take the stored message.
 */
#include "gui/windows/chat/GUIChatMessageWindow.h"

#include "app/platform/MorvikPlatforms.h"
#include "app/platform/XY.h"
#include "app/text/Markup.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUISeparator.h"
#include "gui/controls/GUITextEdit.h"
#include "gui/richtext/ChatTags.h"
#include "gui/richtext/GUIRichTextEdit.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/chat/GUIChatPanel.h"
#include "messages/records/ChatRecords.h"
#include "messages/records/UserInfoParts.h"
#include "network/commands/GameCommands.h"
#include "network/game/MorvikServer.h"
#include "user/ChatVO.h"
#include "user/UserVO.h"
#include "world/World.h"

GUIChatMessageWindow::GUIChatMessageWindow() : GUIWindow2("chatMessageWindow", WithTitle) {}

GUIChatMessageWindow::~GUIChatMessageWindow() = default;

void GUIChatMessageWindow::init_construct() {
    GUIWindow2::init_construct();
    // The window is built closed; openWithMessage opens it once there is a message to show.
    unsetBits(FlagOpen);
    setWidthAndHeight(int(XY(1200)), int(XY(600)));
    setLayout(LayoutColumn, int(XY(4)));
    int const widen = int(XY(4));
    // Widens the margins the base window has already set, so the base init_construct has to run
    // first.
    setClientMargin(getClientLeft() + widen, getClientBottom() + widen, getClientRight() + widen,
                    getClientTop() + widen);

    auto buttons = GUIFrame::frame(getClientWidth(), int(XY(92)));
    buttons->setLayout(LayoutRow, int(XY(8)));
    int const margin = int(XY(16));
    buttons->setClientMargin(margin, margin, margin, margin);
    buttons->setIsAutoHeight(true);
    copyToClipboardButton_ =
        makeFrameButton(Morvik::translate(std::string("Копировать в буффер")), "Yellow");
    copyToChatButton_ =
        makeFrameButton(Morvik::translate(std::string("Копировать в чат")), "Yellow");
    mentorsButton_ =
        makeFrameButton(Morvik::translate(std::string("Хранителям мудрости")), "Green");
    complainButton_ = makeFrameButton(Morvik::translate(std::string("Пожаловаться")), "Red");
    for (auto const& button :
         {copyToClipboardButton_, copyToChatButton_, mentorsButton_, complainButton_}) {
        // All four share delegate id 0, so onWidgetAction tells them apart by pointer.
        button->setDelegate(this, 0);
        buttons->addWidget(button);
    }
    // Hidden until openWithMessage has looked at the player's mentors and rights.
    mentorsButton_->setIsVisible(false);

    auto separator =
        GUISeparator::createWithImage("static/data/gui/separators/horizontal_yellow.png", 0, false);

    // The text takes the height the buttons leave, so the button row must be filled before it is
    // measured here.
    auto textFrame = GUIFrame::frame(getClientWidth(),
                                     getClientHeight() - getLayoutSpace() - buttons->getHeight());
    textFrame->setClientMargin(int(XY(16)), int(XY(4)), int(XY(16)), int(XY(16)));
    textFrame->setLayout(LayoutColumn, 0);
    textFrame->setLayoutAnchor(20);
    textEdit_ = GUIRichTextEdit::textEdit(
        "static/data/font/normal.fnt", textFrame->getClientWidth(), textFrame->getClientHeight());
    textEdit_->setDefaults();
    textEdit_->setDetachWhenLooseFocuse(true);
    textEdit_->setKeyboardType(3);
    textFrame->addWidget(textEdit_);

    // The column stacks from the bottom: the text, the line, the buttons.
    addWidget(buttons);
    addWidget(separator);
    addWidget(textFrame);
}

void GUIChatMessageWindow::openWithMessage(std::shared_ptr<ChatMessage> const& message) {
    if (!message) return;
    message_ = message;
    // A message without a sender is titled with a fixed, translated system name.
    std::string const sender = message->getFrom().empty()
                                   ? Morvik::translate(std::string("Глас Небесный"))
                                   : message->getFrom();
    setTitle(sender + ":", 0);
    // The field shows its text as mark-up while not edited: the sender's
    // text goes in escaped, so it can open no tag; copies decode it again.
    textEdit_->setString(Utils::escapeMarkup(message->getMsg()));
    if (auto const screen = WindowsScreenPort::current())
        setPosition(screen->getGuiWidth() / 2, screen->getGuiHeight(), AnchorCenterX | AnchorTop);
    UserVO const& user = World::sharedInstance().user();
    AccessType const* access = user.getAccess();
    // A player without an access record counts as no staff; otherwise one of the four rights is
    // enough.
    bool const staff =
        access && (access->get<"gameModerator">() || access->get<"gameSuperModerator">() ||
                   access->get<"guard">() || access->get<"superGuard">());
    // Decided again at each opening, because mentors and rights may differ from the last time.
    mentorsButton_->setIsVisible(!user.getMentors().empty() || staff);
    open();
}

void GUIChatMessageWindow::onClose() {
    GUIWindow2::onClose();
    message_.reset();
    // Emptying the field and detaching it keeps the old text and the keyboard from outliving the
    // window.
    if (textEdit_) {
        textEdit_->setString("");
        textEdit_->detachWithIME();
    }
}

void GUIChatMessageWindow::onWidgetAction(GUIWidget* sender, int eventId, int evt,
                                          WidgetParam param) {
    bool const ours =
        sender && (sender == copyToClipboardButton_.get() || sender == copyToChatButton_.get() ||
                   sender == mentorsButton_.get() || sender == complainButton_.get());
    // Other events, other senders and pushes without a stored message go to the base window.
    if (evt != EvtWidgetPush || !ours || !message_) {
        GUIWindow2::onWidgetAction(sender, eventId, evt, param);
        return;
    }
    // The local copy keeps the message alive to the end of the handler, since onClose resets the
    // member.
    auto const message = message_;
    if (sender == copyToClipboardButton_.get()) {
        // Decoding undoes the escaping done in openWithMessage, so a typed "<" is copied as "<"
        // and not as its entity.
        MorvikPlatforms::setClipboardText(
            ChatVO::getCopyMessageText(*message, RichText::decodeEntities(textEdit_->getString())));
    } else if (sender == copyToChatButton_.get()) {
        if (auto panel = WindowsScreenPort::chatPanel(); panel && panel->getChatEdit()) {
            auto const& edit = panel->getChatEdit();
            edit->attachWithIME();
            edit->setWString(Utils::utf8ToUtf16(RichText::decodeEntities(textEdit_->getString())));
            edit->setCleanTextFlag(false);
        }
    } else if (sender == mentorsButton_.get()) {
        // Without a session the ticket is sent with an empty language.
        SessionDescriptor const* session = MorvikServer::shared()->getSession();
        Morvik::Network::Default::Request::addMentorsTicketFromChat(
            message->getChannel(), message->getFrom(), message->getMsg(), message->getTo(),
            message->getMsgTime(), message->getKey(), session ? session->get<"lang">() : "");
    } else if (sender == complainButton_.get()) {
        if (auto panel = WindowsScreenPort::chatPanel()) panel->sendReport(message);
    }
    // Reached from all four buttons, even when there was no chat panel to receive the text or the
    // complaint.
    close();
}
