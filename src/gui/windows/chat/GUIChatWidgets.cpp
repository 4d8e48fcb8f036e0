/*
 * Builds three small chat widgets on the shared GUI base classes: a coloured time label, a box for
 * one addressee and a picker of languages. Each one calls the base init_construct first and then
 * sets itself up; the box and the picker also make themselves the delegate of their child widgets,
 * so a push on a child comes back to their onWidgetAction. From there the effect goes to the text
 * edit's prompt, to a popup on the current screen or to the chat panel's language bit. The edit,
 * the screen and the panel are fetched at the moment of use and checked, because each may be
 * absent.
 */
#include "gui/windows/chat/GUIChatWidgets.h"

#include "app/bus/Model.h"
#include "app/files/FileUtils.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/FormatDate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUISprite.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/controls/GUITextEdit.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/toolkit/GUIPopup.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/chat/GUIChatPanel.h"
#include "gui/windows/chat/GUIUserMenu.h"
#include "messages/records/ChatRecords.h"
#include "user/ChatVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <cmath>

// ---- GUIChatTimeLabel -------------------------------------------------------

GUIChatTimeLabel::GUIChatTimeLabel(std::shared_ptr<ChatMessage> message, int lineWidth)
    : GUILabel("", "static/data/font/large.fnt", lineWidth, 0, false, false, 0),
      message_(std::move(message)) {}

GUIChatTimeLabel::~GUIChatTimeLabel() = default;

// Adds the world's time zone offset before formatting: with an offset of 10800, a msgTime of 3600
// is formatted as 14400 seconds.
std::string GUIChatTimeLabel::timeText(double msgTime) {
    double const seconds = msgTime + double(World::sharedInstance().getTimeZoneOffset());
    std::string text = Morvik::FormatDate::toString("%H:%M", seconds);
    // A time from the server that is not a number (or no calendar holds)
    // shows as midnight.
    if (text.empty()) text = "00:00";
    return text;
}

void GUIChatTimeLabel::init_construct() {
    GUILabel::init_construct();
    // Without a message the label keeps the empty text given in the constructor.
    if (!message_) return;
    setString(timeText(message_->getMsgTime()));
    ChatMessage const& m = *message_;
    // The first match decides the colour, so a private message the player wrote is red, not the
    // dark green of the player's own messages.
    if (ChatVO::isPrivateMsg(m) || ChatVO::isSystemMsg(m))
        setColor(Gui::Default::Color("red"));
    else if (m.getFrom() == ChatVO::playerNick() || ChatVO::isMsgToMe(m.getTo()))
        setColor({0, 56, 0});
    else if (m.getKind() == 1)
        setColor(ChatVO::redColorS);
    else
        setColor(ChatVO::blueColorS);
}

// ---- GUIChatUserBox ---------------------------------------------------------

GUIChatUserBox::GUIChatUserBox(std::weak_ptr<GUITextEdit> textEdit, std::string nick, int state)
    : nick_(std::move(nick)), textEdit_(std::move(textEdit)), initialState_(state) {}

GUIChatUserBox::~GUIChatUserBox() = default;

void GUIChatUserBox::init_construct() {
    GUIFrame::init_construct();
    stateTilesets_[0] = Tileset::tilesetWithPattern(1, "static/data/gui/chat/chat_user_Gbox_", 8);
    stateTilesets_[1] = Tileset::tilesetWithPattern(1, "static/data/gui/chat/chat_user_Rbox_", 8);
    setHeight(int(XY(60)));
    setIsAutoWidth(true);
    setIsAutoHeight(false);
    setLayout(LayoutRow, int(XY(2)));
    setLayoutAnchor(3);
    innerFrame_ = GUIFrame::frameAuto();
    innerFrame_->setLayout(LayoutRow, int(XY(6)));
    innerFrame_->setLayoutAnchor(3);
    innerFrame_->setClientMargin(int(XY(6)), 0, 0, 0);
    TextDecoration const decoration(false, "static/data/font/large.fnt",
                                    Gui::Default::Color("white"));
    nickLabel_ = GUILabel::labelWithString(nick_, decoration.fontFace, 0, 0, false);
    nickLabel_->setColor(decoration.color);
    cancelButton_ =
        GUISpriteButton::buttonWithName("static/data/gui/iteminfo/buttons/chat_user_Gcancel.png");
    infoButton_ =
        GUISpriteButton::buttonWithName("static/data/gui/iteminfo/buttons/chat_user_box_info.png");
    innerFrame_->addWidget(nickLabel_);
    innerFrame_->addWidget(cancelButton_);
    addWidget(innerFrame_);
    addWidget(infoButton_);
    // Comes after the tilesets and the inner frame are made, since setVisualState puts one on the
    // other.
    setVisualState(initialState_);
    // The casts give the braced list one element type; three different pointer types would not
    // compile here.
    for (GUIWidget* widget :
         {static_cast<GUIWidget*>(cancelButton_.get()), static_cast<GUIWidget*>(nickLabel_.get()),
          static_cast<GUIWidget*>(infoButton_.get())})
        widget->setDelegate(this, 0);
    nickLabel_->setIsTransparent(false);
    // The hold is needed for the EvtWidgetHold branch of onWidgetAction, which opens the user menu
    // from the nick.
    nickLabel_->setIsHoldEnabled(true);
}

void GUIChatUserBox::setVisualState(int state) {
    // Folding the value to 0 or 1 also keeps it a valid index into the two tilesets: a state of 7
    // becomes Open.
    visualState_ = state == Private ? Private : Open;
    // Before init_construct there is no frame to skin. The state is then only stored, and
    // init_construct later replaces it with initialState_.
    if (!innerFrame_) return;
    // The old skin goes first, or the two would lie on each other. If the new tileset could not be
    // loaded, the frame stays without one.
    innerFrame_->clearTilesets();
    if (auto const& skin = stateTilesets_[std::size_t(visualState_)]) innerFrame_->addTileset(skin);
}

// The owner is handed both to the menu and to the popup's parameters. Without a current screen
// nothing opens.
void GUIChatUserBox::openUserMenu_(std::shared_ptr<GUIWidget> const& owner, bool restrictSides) {
    auto const screen = WindowsScreenPort::current();
    if (!screen) return;
    Gui::PopupParams params(17, GUIUserMenu::userMenu(nick_, 0, owner), owner);
    // Only the info button asks for this limit; a menu opened by holding the nick keeps the
    // default sides.
    if (restrictSides) params.sides = {Gui::SideRight, Gui::SideLeft};
    params.showLoader = true;
    params.detachKeyboard = true;
    screen->openPopup(params);
}

void GUIChatUserBox::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    // Null once the input is gone: cancel and nick pushes then change nothing, while the user menu
    // can still open.
    auto const edit = textEdit_.lock();
    if (evt == EvtWidgetPush && sender == cancelButton_.get()) {
        if (edit) edit->removeFromPrompt(this_widget());
    } else if (evt == EvtWidgetPush && sender == nickLabel_.get()) {
        // A push on one nick flips the boxes of the whole prompt, each from its own state: Open
        // and Private become Private and Open, so a mixed row stays mixed.
        if (edit)
            for (auto const& item : edit->getPromptItems())
                if (auto box = std::dynamic_pointer_cast<GUIChatUserBox>(item))
                    box->setVisualState(box->getVisualState() == Private ? Open : Private);
    } else if (evt == EvtWidgetPush && sender == infoButton_.get()) {
        openUserMenu_(infoButton_, true);
    } else if (evt == EvtWidgetHold && sender == nickLabel_.get()) {
        openUserMenu_(nickLabel_, false);
    }
    // Reached after each branch, so the base class sees the handled events too.
    GUIFrame::onWidgetAction(sender, eventId, evt, param);
}

// ---- GUISelectChatLanguageFrame ---------------------------------------------

GUISelectChatLanguageFrame::GUISelectChatLanguageFrame() = default;
GUISelectChatLanguageFrame::~GUISelectChatLanguageFrame() = default;

void GUISelectChatLanguageFrame::init_construct() {
    GUIFrame::init_construct();
    setLayout(LayoutColumn, int(XY(6)));
    setLayoutAnchor(3);
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    setClientMargin(int(XY(12)), int(XY(8)), int(XY(12)), int(XY(8)));
    if (auto skin = Tileset::tilesetWithPattern(
            0, "static/data/gui/tilesets/general/frames/panel_yellow_orange_noise_", 8))
        addTileset(skin);
    auto const panel = WindowsScreenPort::chatPanel();
    int const current = panel ? panel->getCurLangBit() : 0;
    int const mask = World::sharedInstance().user().getLangsMask();
    // Leaves out the language in use: a mask of 7 with a current bit of 2 gives 7 & ~2 = 5.
    // Without a panel, current is 0 and the mask stays whole.
    for (int bit : Utils::isBitVal(mask & ~current)) addFlag(bit);
}

void GUISelectChatLanguageFrame::addFlag(int bit) {
    std::string const name = World::sharedInstance().getEnum("langs", bit);
    // The name comes from the game data: it must stay a plain name inside
    // the flags' folder.
    if (!Utils::isSafeRelativePath(name) || name.find('/') != std::string::npos) return;
    auto flag = GUIFrame::frame();
    flag->setLayout(LayoutRow, 0);
    flag->setLayoutAnchor(3);
    flag->setIsAutoWidth(true);
    flag->setIsAutoHeight(true);
    // The id carries the language bit; onWidgetAction reads it back from the pushed flag.
    flag->setId(bit);
    flag->setDelegate(this, kFlagTag);
    flag->addWidget(GUISprite::spriteWithName("static/data/gui/flags/flag_" + name + ".png"));
    addWidget(flag);
}

void GUISelectChatLanguageFrame::onWidgetAction(GUIWidget* sender, int eventId, int evt,
                                                WidgetParam param) {
    if (evt == EvtWidgetPush && eventId == kFlagTag && sender) {
        if (auto panel = WindowsScreenPort::chatPanel()) panel->setCurLangBit(sender->getId());
        // Sent even when there is no chat panel, so a push on a flag asks for the popup to close
        // either way.
        Model::sharedInstance()->scheduleEvent(Evt(Gui::kEvtClosePopups), {{"type", 12}});
    }
    GUIFrame::onWidgetAction(sender, eventId, evt, param);
}
