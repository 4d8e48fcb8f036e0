/*
 * Turns one set of event parameters into a filled window: title, quality colour and icon first,
 * then a row of action buttons if their keys are present, then the information blocks.
 * openWithData keeps a copy of the parameters in customData_, and the button handlers read their
 * ids and words from that copy later, so it has to stay filled while the buttons can be pressed.
 * clearData starts each opening and ends each closing. fillCustomBlock touches no member and can
 * fill a frame outside this window. Dropping a gift takes two steps: the button raises a question,
 * and confirmDropGift sends the command.
 */
#include "gui/windows/profiles/GUIMedalInfo.h"

#include "app/bus/EventRead.h"
#include "app/platform/XY.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Format.h"
#include "app/text/Markup.h"
#include "app/text/Translate.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUIMoney.h"
#include "gui/controls/GUISprite.h"
#include "gui/controls/GUITextEdit.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/chat/GUIChatPanel.h"
#include "gui/windows/inventory/StatsViewImmutable.h"
#include "messages/records/ItemTplRecords.h"
#include "network/commands/GameCommands.h"
#include "world/World.h"

#include <algorithm>

namespace {

// The type read follows the fallback: param(params, "price", 0) asks for an int and param(params,
// "unavailable", false) for a bool. Changing a literal such as 0 to 0.0 would therefore change the
// type that is looked up.
template <class T> T param(EventData const& params, char const* key, T fallback) {
    return getEventData<T>(params, key, std::move(fallback));
}

// An empty result stands for "not given". Callers test empty() and leave the button or block out,
// so an empty string sent on purpose looks the same as a missing key.
std::string text(EventData const& params, char const* key) {
    return param<std::string>(params, key, {});
}

// A block of the window: the list skin around a column.
std::shared_ptr<GUIFrame> block(GUIFrame const& target) {
    // The height starts at 0 and comes from the children through the auto height. Callers add
    // their content, call updateLayout on the block and then hand it to the parent.
    auto frame = GUIFrame::frame(target.getClientWidth(), 0);
    frame->setIsAutoHeight(true);
    frame->setClientMargin(xy(16), xy(8), xy(16), xy(8));
    frame->setLayout(GUIFrame::LayoutColumn, 0);
    frame->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    frame->addTileset(Tileset::tilesetWithPattern(0, "static/data/gui/panels/ListFrame", 8));
    return frame;
}

// The value is read as mark-up, so text typed by a player has to be escaped by the caller, as
// fillCustomBlock does for the note.
void addRichText(GUIFrame& frame, std::string const& value, engine::Color3B const& colour,
                 bool bold) {
    auto view = GUICustomRichTextView::customRichText({float(frame.getClientWidth()), 0});
    // Starts from the view's own decoration so that font and the rest stay as they are and just
    // the colour and, on request, the weight differ. It is pushed before setText so that the text
    // is set under it.
    TextDecoration decoration = view->getDecoration();
    decoration.color = colour;
    if (bold) decoration.setBold(true);
    view->pushDecoration(decoration);
    view->setText(value, 0, false);
    frame.addWidget(view);
}

std::shared_ptr<GUILabel> label(std::string const& value, char const* font,
                                engine::Color3B const& colour) {
    auto out = GUILabel::labelWithString(value, font, 0, 0, false);
    out->setColor(colour);
    return out;
}

// A tag word of the chat's rich text: lower-case letters only, so that the
// link cannot carry mark-up of its own.
bool isTagWord(std::string const& word) {
    // all_of is true for an empty range, hence the separate test for an empty word. "gift" passes;
    // "Gift", "gift1" and "a}b" do not.
    return !word.empty() &&
           std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

} // namespace

GUIMedalInfo::GUIMedalInfo() : GUIWindow2("medalInfoWindow", WithTitle, xy(200)) {}

GUIMedalInfo::~GUIMedalInfo() = default;

void GUIMedalInfo::init_construct() {
    GUIWindow2::init_construct();
    close();
    // The base version is named on purpose: the icon that this class's override moves has not been
    // made yet.
    GUIWindow2::setWidthAndHeight(xy(880), getHeight());
    setLayout(LayoutColumn, xy(16));
    setLayoutAnchor(AnchorLeft | AnchorBottom);
    setIsAutoHeight(true);
    setIsAutoClose(true);
    // The last margin is 8 more than the current getClientTop(), which is read before this call
    // replaces the margins. Calling it a second time would build on the already enlarged value.
    setClientMargin(xy(16), xy(16), xy(16), getClientTop() + xy(8));
    icon_ = GUILazySprite::lazySprite("", 0);
    // Pinned so that the column layout leaves the icon alone; setWidthAndHeight places it by hand.
    icon_->setIsPined(true);
    addWidget(icon_);
    // What changes from one opening to the next lives in a frame of its own, so clearData can
    // empty it without removing the icon.
    contentFrame_ = GUIFrame::frame(getClientWidth(), 0);
    contentFrame_->setIsAutoHeight(true);
    contentFrame_->setLayout(LayoutColumn, 0);
    contentFrame_->setLayoutAnchor(AnchorLeft | AnchorBottom);
    addWidget(contentFrame_);
    setPositionToWinCenter(this, 3);
}

// The icon follows the window's height: with a height of 300 and a 4 unit drop its top right
// corner lies at x 0, y 296. The null test covers resizing before init_construct has made the
// icon.
void GUIMedalInfo::setWidthAndHeight(int width, int height) {
    GUIWindow2::setWidthAndHeight(width, height);
    // The icon hangs out of the window's left side at the top.
    if (icon_) icon_->setPosition(0, height - xy(4), AnchorRight | AnchorTop);
}

void GUIMedalInfo::clearData() {
    customData_.clear();
    setTitle("");
    // The colour has to go back to the default here, because openWithData sets one only when it
    // finds the quality; otherwise the last medal's colour would stay.
    setTitleColor(Gui::Default::Color("title"));
    if (icon_) icon_->loadImage("", 0);
    if (contentFrame_) contentFrame_->removeAllWidgets();
    // The row was a child of the content frame and has just been removed from it. Dropping the
    // reference lets it go and makes addButton add nothing until a new row exists.
    buttonRow_.reset();
}

// params must not be a reference to customData_ itself, since clearData empties that before the
// copy is taken.
void GUIMedalInfo::openWithData(EventData const& params) {
    clearData();
    customData_ = params;
    setTitle(text(params, "title"), 0);
    // A missing or unknown quality gives null and keeps the default colour that clearData has just
    // set.
    if (auto const* quality = World::sharedInstance().getQualityById(param(params, "quality", 0)))
        setTitleColor(quality->getColor());
    icon_->loadImage(text(params, "icon"), 0);
    // The gift to drop is named by a number, with 0 for none, while the other two buttons are
    // switched on by a string that is not empty.
    bool const drop = param(params, "dropGift", 0) != 0;
    bool const reply = !text(params, "replyGift").empty();
    bool const chat = !text(params, "chatButton").empty();
    if (drop || reply || chat) {
        buttonRow_ = GUIFrame::frame(getClientWidth(), 0);
        buttonRow_->setIsAutoHeight(true);
        buttonRow_->setClientMargin(xy(12), xy(4), xy(12), xy(12));
        buttonRow_->setLayout(LayoutRow, xy(6));
        buttonRow_->setLayoutAnchor(AnchorCenterX | AnchorBottom);
        // The row goes in before the blocks because a column stacks upwards: what is added first
        // ends up lowest, so the buttons stand below the information.
        contentFrame_->addWidget(buttonRow_);
        if (drop)
            addButton(Morvik::translate("Выкинуть"), kDropTag,
                      "static/data/gui/iteminfo/buttons/icon_delete.png", 2);
        if (reply)
            addButton(Morvik::translate("Ответить"), kReplyTag,
                      "static/data/gui/iteminfo/buttons/icon_like.png", 0);
        if (chat)
            addButton(Morvik::translate("В чат"), kChatTag,
                      "static/data/gui/iteminfo/buttons/icon_arrow_in.png", 1);
        buttonRow_->updateLayout();
    }
    fillCustomBlock(*contentFrame_, params);
    // Layout runs from the inside out: button row, content frame, window. Each outer frame takes
    // its height from inner ones that are already measured.
    contentFrame_->updateLayout();
    updateLayout();
    // Centred again because the new content has changed the height since the window was last
    // placed.
    setPositionToWinCenter(this, 3);
    open();
}

// The button's press comes back to onWidgetAction with tag as its eventId. Colour 2 also gets the
// gradient font without a colour of its own. A value outside 0 to 2 falls through to the red skin
// but keeps the normal font: 3 gives a red button with standard text.
void GUIMedalInfo::addButton(std::string const& title, int tag, std::string const& icon,
                             int colour) {
    auto inner = GUIFrame::frameAuto();
    inner->setLayout(LayoutRow, xy(6));
    inner->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    inner->setClientMargin(xy(10), 0, xy(10), 0);
    inner->addWidget(GUISprite::spriteWithName(icon, false));
    if (colour == 2)
        inner->addWidget(
            GUILabel::labelWithString(title, "static/data/font/small_gradient.fnt", 0, 0, false));
    else
        inner->addWidget(
            label(title, "static/data/font/normal.fnt", Gui::Default::Color("standart")));
    // The content is measured before the button is built around it.
    inner->updateLayout();
    char const* skin =
        colour == 0   ? "static/data/gui/tilesets/general/buttons/btn_light_green_shadow_h34_"
        : colour == 1 ? "static/data/gui/tilesets/general/buttons/btn_light_yellow_shadow_h34_"
                      : "static/data/gui/tilesets/general/buttons/btn_light_red_shadow_h34_";
    auto button = GUIFrameButton::buttonWithWidget(skin, inner);
    button->setDelegate(this, tag);
    if (buttonRow_) buttonRow_->addWidget(button);
}

// A null value is allowed and leaves a row with the title alone.
void GUIMedalInfo::addStatBlock(GUIFrame& parent, std::string const& title,
                                std::shared_ptr<GUIWidget> const& value) {
    auto row = GUIFrame::frame(parent.getClientWidth(), 0);
    row->setIsAutoHeight(true);
    row->setLayout(LayoutStretchRow, 0);
    row->addWidget(label(title, "static/data/font/normal.fnt", Gui::Default::Color("title")));
    if (value) row->addWidget(value);
    row->updateLayout();
    parent.addWidget(row);
}

// The frame is taken to be a column that stacks upwards, so the code below reads from the bottom
// of the window to its top: the "not received" line lies lowest and the details block highest. A
// key that is missing, empty or 0 adds nothing.
void GUIMedalInfo::fillCustomBlock(GUIFrame& frame, EventData const& params) {
    if (param(params, "unavailable", false))
        frame.addWidget(label(Morvik::translate("Медаль не получена."),
                              "static/data/font/normal_bold.fnt", Gui::Default::Color("red")));
    if (std::string const reward = text(params, "reward"); !reward.empty()) {
        auto frameOf = block(frame);
        addRichText(*frameOf, reward, Gui::Default::Color("red"), true);
        // Added after the reward's text so that the caption stands above it.
        frameOf->addWidget(label(Morvik::translate("Награда") + ":",
                                 "static/data/font/normal_bold.fnt", Gui::Default::Color("title")));
        frameOf->updateLayout();
        frame.addWidget(frameOf);
    }
    if (std::string const description = text(params, "description"); !description.empty()) {
        auto frameOf = block(frame);
        addRichText(*frameOf, description, engine::Color3B{32, 32, 0}, false);
        frameOf->updateLayout();
        frame.addWidget(frameOf);
    }
    // The note is written by the sender: shown as text, never as mark-up.
    if (std::string const note = text(params, "note"); !note.empty()) {
        auto frameOf = block(frame);
        addRichText(*frameOf, Utils::escapeMarkup(note), Gui::Default::Color("red"), true);
        frameOf->updateLayout();
        frame.addWidget(frameOf);
    }
    auto const skills = param<StatsViewImmutable::Stats>(params, "skills", {});
    if (!skills.empty()) {
        // The names get three quarters of the width and the values one quarter: 800 gives 600 and
        // 200. The clamp to 0 matters because the sizes are unsigned, and a negative width would
        // turn into a huge one.
        int const width = std::max(0, frame.getClientWidth());
        frame.addWidget(StatsViewImmutable::statsView(
            skills, {unsigned(width * 3 / 4), unsigned(width / 4)}, false, false, false));
    }
    std::string const author = text(params, "author");
    std::string const expireTime = text(params, "expireTime");
    int const price = param(params, "price", 0);
    int const stars = param(params, "stars", 0);
    // The block is made only if at least one of its four rows will be shown, so that no empty skin
    // appears.
    if (!author.empty() || !expireTime.empty() || price != 0 || stars != 0) {
        auto details = block(frame);
        auto value = [](std::string const& shown) {
            return label(shown, "static/data/font/normal.fnt", Gui::Default::Color("title"));
        };
        // The price is the lowest row and the achievement points the highest. The currency is
        // chosen by comparing "moneyType", 0 when missing, with the world's "real" value; any
        // other value is shown as game money.
        if (price != 0) {
            auto money = GUIMoney::createMoneyWithSize(false, false, {});
            if (param(params, "moneyType", 0) ==
                World::sharedInstance().getEnum("moneyType", "real"))
                money->setReal(price);
            else
                money->setMoney(price, true);
            addStatBlock(*details, Morvik::translate("Цена"), money);
        }
        if (!expireTime.empty())
            addStatBlock(*details, Morvik::translate("Срок истекает через"), value(expireTime));
        if (!author.empty())
            addStatBlock(*details, Morvik::translate("Отправитель"), value(author));
        if (stars != 0)
            addStatBlock(*details, Morvik::translate("Очков достижений"),
                         value(std::to_string(stars)));
        details->updateLayout();
        frame.addWidget(details);
    }
}

// The id comes from the stored parameters, not from the question's answer. After onClose has
// emptied them it reads as 0, and a late confirmation sends nothing.
void GUIMedalInfo::confirmDropGift() {
    int const id = param(customData_, "dropGift", 0);
    if (id == 0) return;
    Morvik::Network::Default::Request::cmdDropGift(id);
    close();
}

void GUIMedalInfo::onClose() {
    GUIWindow2::onClose();
    clearData();
}

// Handles presses of this window's own three tags, then passes the event on to the base class in
// every case.
void GUIMedalInfo::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    if (evt == EvtWidgetPush) {
        if (eventId == kDropTag) {
            // Nothing is sent or closed yet: the window keeps the gift's id while the question is
            // up. "Да" carries kConfirmDropTag, which is not handled here, and "Нет" carries 0.
            if (auto screen = ScreenPort::current())
                screen->showAlert(
                    Morvik::translate("Выкидывание подарка"),
                    Morvik::translate("Вы уверены, что хотите выкинуть подарок?"),
                    {GUIAlertButtonWithTag(Morvik::translate("Да"), "Red", kConfirmDropTag),
                     GUIAlertButtonWithTag(Morvik::translate("Нет"), "Green", 0)},
                    false, true, {});
        } else if (eventId == kReplyTag) {
            // The recipient is read before close(), because closing empties customData_.
            if (auto screen = WindowsScreenPort::current())
                screen->showSendGiftWindow(text(customData_, "replyGift"), 0);
            close();
        } else if (eventId == kChatTag) {
            std::string const word = text(customData_, "chatButton");
            auto const panel = WindowsScreenPort::chatPanel();
            // The link is added behind what the player has already typed. With the word "gift" and
            // id 42 the text "hi " becomes "hi {gift 42}"; a missing id is written as 0. The
            // window stays open.
            auto const edit = panel ? panel->getChatEdit() : nullptr;
            // Without a chat panel the link has nowhere to go.
            if (edit && isTagWord(word))
                edit->setString(
                    edit->getString() +
                    Morvik::format("{%s %d}", word, getEventData<int>(customData_, "id", 0)));
        }
    }
    GUIWindow2::onWidgetAction(sender, eventId, evt, param);
}
