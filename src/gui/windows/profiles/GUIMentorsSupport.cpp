/*
 * Builds the question form on opening, sends its text and matches the server's answer to that
 * request by number. onOpen builds the widgets, a push on the send button runs onSendMessage, and
 * onEvent passes the matching reply to onSendSuccess or onSendFault, which both close the window.
 * pendingSeq_ links request and reply: it is set once a send is accepted and returns to 0 when the
 * reply is handled or a later send is refused. The reply listener is added only after an accepted
 * send and removed on the reply and on closing.
 */
#include "gui/windows/profiles/GUIMentorsSupport.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/core/Defaults.h"
#include "gui/richtext/GUIRichTextEdit.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/profiles/SocialKit.h"
#include "network/commands/GameCommands.h"
#include "network/game/MorvikServer.h"
#include "world/World.h"

namespace {
// Carries "seq", compared with the number addMentorsTicket returned, and "status", the outcome.
constexpr Evt kSupportReply = Evt(17);
}

GUIMentorsSupport::GUIMentorsSupport() : GUIWindow2("mentors_support", WithTitle, 0) {}

GUIMentorsSupport::~GUIMentorsSupport() = default;

void GUIMentorsSupport::init_construct() {
    GUIWindow2::init_construct();
    setTitle(Morvik::translate("Поддержка"));
    setIsHelpButton(false);
    // With no close button, "Отмена" is the player's way out, and it disappears with the form
    // while a reply is awaited.
    setIsCloseButton(false);
}

// Also runs before anything is built, since setupWidgets starts with it. The buttons and the field
// sit inside inputBlock_, so removing the block takes them along and their pointers are simply
// dropped; the null checks elsewhere rely on that.
void GUIMentorsSupport::clearWidgets() {
    if (inputBlock_) removeWidget(inputBlock_);
    if (sendingLabel_) removeWidget(sendingLabel_);
    sendButton_.reset();
    cancelButton_.reset();
    questionField_.reset();
    inputBlock_.reset();
    sendingLabel_.reset();
}

void GUIMentorsSupport::setupWidgets() {
    clearWidgets();
    setDefaultSizeAndPlace(2.0f);
    auto const screen = WindowsScreenPort::currentOrNone();
    setHeight(screen->getGuiHeight() / 2);
    // Overrides the default placement with the upper half of the screen: at 800 by 600 the window
    // is 300 high, centred on x 400 with its top edge at 600.
    setPosition(screen->getGuiWidth() / 2, screen->getGuiHeight(), AnchorCenterX | AnchorTop);
    setLayout(LayoutColumn, 0);

    inputBlock_ = GUIFrame::frame(getClientWidth(), getClientHeight());
    inputBlock_->setLayout(LayoutColumn, 0);
    int const width = inputBlock_->getClientWidth();
    sendButton_ = Gui::Social::thinButton(Morvik::translate("Отправить"), this);
    cancelButton_ = Gui::Social::thinButton(Morvik::translate("Отмена"), this);
    auto header = Gui::Social::nameRow(width, Morvik::translate("Задать вопрос Хранителю Мудрости"),
                                       "static/data/font/huge.fnt",
                                       Gui::Social::headButtons({sendButton_, cancelButton_}));
    // The header's height is read just below, so its layout has to be settled first.
    header->updateLayout();
    auto line = Gui::Social::separator(width);

    auto list = GUIListPanel::listPanel(false, false);
    // The list takes what the header and the line leave: 300 minus 40 minus 2 gives 258. The floor
    // of 0 keeps a very low window from producing a negative height.
    list->setWidthAndHeight(width, std::max(0, inputBlock_->getClientHeight() -
                                                   header->getHeight() - line->getHeight()));
    list->setListItemsAnchor(AnchorLeft | AnchorTop);
    list->setListMargin(int(XY(16)), 0, int(XY(16)), 0);
    list->setStickMode(GUIListPanel::StickEnd);
    questionField_ = GUIRichTextEdit::textEdit(Gui::Default::Font::largeFont(),
                                               list->getListClientWidth(), 0);
    questionField_->setDefaults();
    // Losing focus does not end text input, so onSendMessage and onClose detach the field
    // themselves.
    questionField_->setDetachWhenLooseFocuse(false);
    questionField_->setKeyboardType(3);
    list->addListItem(questionField_);
    // A column stacks upwards: the field's list lowest, the header on top.
    inputBlock_->addWidget(list, 3);
    inputBlock_->addWidget(line, 2);
    inputBlock_->addWidget(header);
    addWidget(inputBlock_);
    questionField_->attachWithIME();

    sendingLabel_ = GUILabel::labelWithString(Morvik::translate("Отправка сообщения..."),
                                              Gui::Default::Font::largeFont(), 0, 0, false);
    sendingLabel_->setIsPined(true);
    sendingLabel_->setPosition(getClientLeft() + getClientWidth() / 2,
                               getClientBottom() + getClientHeight() / 2,
                               AnchorCenterX | AnchorCenterY);
    // The form and this label take turns: hideInputBlock and showInputBlock always switch both.
    sendingLabel_->setIsVisible(false);
    sendingLabel_->setColor(Gui::Default::Color("title"));
    addWidget(sendingLabel_);
}

// The form is hidden, not removed, so the typed text is still there if showInputBlock brings it
// back.
void GUIMentorsSupport::hideInputBlock() {
    if (inputBlock_) inputBlock_->setIsVisible(false);
    if (sendingLabel_) sendingLabel_->setIsVisible(true);
}

void GUIMentorsSupport::showInputBlock() {
    if (inputBlock_) inputBlock_->setIsVisible(true);
    if (sendingLabel_) sendingLabel_->setIsVisible(false);
}

void GUIMentorsSupport::onSendMessage() {
    if (!questionField_) return;
    std::wstring const text = formatMessage(questionField_->getWString());
    if (text.empty()) {
        Gui::Social::alert(Morvik::translate("Введите текст сообщения"));
        return;
    }
    questionField_->detachWithIME();
    hideInputBlock();
    // Without a session the request is still made, with an empty language.
    SessionDescriptor const* session = MorvikServer::shared()->getSession();
    int const seq = Morvik::Network::Default::Request::addMentorsTicket(
        Utils::utf16ToUtf8(text), session ? session->get<"lang">() : std::string());
    // A positive number means the question went out and a reply can be matched to it.
    if (seq <= 0) {
        // No reply will come for a refused question (the session said why):
        // the form comes back rather than a window that cannot be left.
        pendingSeq_ = 0;
        showInputBlock();
        return;
    }
    pendingSeq_ = seq;
    Model::sharedInstance()->addEventListener(kSupportReply, this);
}

void GUIMentorsSupport::onSendSuccess() {
    pendingSeq_ = 0;
    Model::sharedInstance()->removeEventListener(kSupportReply, this);
    Gui::Social::alert(Morvik::translate("Вы отправили вопрос Хранителям Мудрости. Если кто-то из "
                                         "них сейчас онлайн, то вы получите ответ в ближайшее "
                                         "время."));
    close();
}

// Closes with no message of its own; a "status" missing from the reply ends here too.
void GUIMentorsSupport::onSendFault() {
    pendingSeq_ = 0;
    Model::sharedInstance()->removeEventListener(kSupportReply, this);
    close();
}

void GUIMentorsSupport::onOpen() {
    setupWidgets();
    GUIWindow2::onOpen();
}

// The field is detached before clearWidgets drops its pointer. The listener is removed here as
// well because "Отмена" closes without a reply, possibly with nothing sent, so removing an absent
// listener has to stay harmless.
void GUIMentorsSupport::onClose() {
    GUIWindow2::onClose();
    if (questionField_) questionField_->detachWithIME();
    clearWidgets();
    World::sharedInstance().detachCurrentWithIME();
    scheduleCloseModule("numpad");
    Model::sharedInstance()->removeEventListener(kSupportReply, this);
}

void GUIMentorsSupport::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == kSupportReply) {
        int const seq = getEventData<int>(data, "seq", 0);
        // With 7 pending, a reply numbered 5 is ignored and 7 is handled. A missing "seq" reads as
        // 0 and never matches, even when pendingSeq_ is 0.
        if (seq != 0 && seq == pendingSeq_) {
            if (getEventData<bool>(data, "status", false))
                onSendSuccess();
            else
                onSendFault();
        }
    }
    GUIWidget::onEvent(evt, sender, data);
}

void GUIMentorsSupport::onWidgetAction(GUIWidget* sender, int eventId, int evt,
                                       WidgetParam param) {
    if (evt == EvtWidgetPush && sender) {
        if (sendButton_ && sender == sendButton_.get())
            onSendMessage();
        else if (cancelButton_ && sender == cancelButton_.get())
            close();
    }
    GUIWindow2::onWidgetAction(sender, eventId, evt, param);
}
