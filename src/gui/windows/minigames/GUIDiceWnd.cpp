/*
 * Shows the state of the dice game and sends the player's roll; the decisions lie with
 * DiceController. updateDice() hands each new state to the controller, while the window's setters
 * change the score lines, fund, time, roll button and defeat text. The widgets are built once in
 * init_construct() and reused, so onClose() has to empty what a finished game left behind. The
 * frames are pinned, and updateGui() places them from the current client size. A score line runs
 * its own highlight from clientUpdate().
 */
#include "gui/windows/minigames/GUIDiceWnd.h"

#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/TextDecoration.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/DefaultButtons.h"
#include "gui/windows/WindowsScreenPort.h"
#include "messages/records/ShipDiceEvents.h"
#include "network/commands/GameCommands.h"

#include <algorithm>
#include <cmath>

namespace {

int diceXy(float length) {
    return static_cast<int>(XY(length));
}

constexpr char kLargeOutlined[] = "static/data/font/large_outlined.fnt";
constexpr char kPanel[] = "static/data/gui/panels/panel7";
constexpr double kPi = 3.14159265358979323846;

std::shared_ptr<GUILabel> diceLabel(std::string const& text, std::string const& font, int width = 0,
                                    int alignment = 0) {
    auto label = GUILabel::labelWithString(text, font, width, alignment, false);
    label->setColor(Gui::Default::Color("lightYellow"));
    return label;
}

} // namespace

// ---- GUIDiceScoreFrame ----

GUIDiceScoreFrame::GUIDiceScoreFrame(int width) : width_(width) {}

void GUIDiceScoreFrame::init_construct() {
    GUIFrame::init_construct();
    setWidthAndHeight(width_, 0);
    setIsAutoHeight(true);
    setLayout(LayoutRow, diceXy(8));
    setLayoutAnchor(AnchorCenterY | AnchorLeft);
    int const margin = diceXy(8);
    setClientMargin(margin, margin, margin, margin);
    // The highlight starts fully transparent and shows only after initVisualEffect(). The tileset
    // can be null, which is why clientUpdate() checks it again.
    if ((highlight_ = Tileset::tilesetWithPattern(0, kPanel, 8))) {
        highlight_->setColor({255, 255, 255});
        highlight_->setOpacity(0, true);
        addTileset(highlight_);
    }
    name_ = diceLabel("Player", "static/data/font/normal_outlined.fnt",
                      std::max(0, getClientWidth() - diceXy(80) - diceXy(16)), 0);
    score_ = diceLabel("0", "static/data/font/normal_gradient.fnt", diceXy(80), 2);
    addWidget(name_);
    addWidget(score_);
}

void GUIDiceScoreFrame::setPlayerName(std::string const& name) {
    name_->setString(name);
}

void GUIDiceScoreFrame::setScore(int score) {
    score_->setString(Utils::itoa(score));
}

// Calling this during a pulse starts it again from the first step.
void GUIDiceScoreFrame::initVisualEffect() {
    highlighted_ = true;
    step_ = 0;
}

void GUIDiceScoreFrame::clientUpdate(float dt) {
    if (highlighted_) {
        // Half a sine wave over steps 0 to 10: step 0 gives 0, step 1 gives 78, step 5 the full
        // 255 and step 10 again 0. The last step therefore leaves the highlight invisible without
        // extra cleanup. The pace follows the number of calls, not dt.
        double const level = std::trunc(std::sin(step_ * kPi / 10) * 255);
        if (highlight_) highlight_->setOpacity(static_cast<std::uint8_t>(std::clamp(level, 0.0, 255.0)), true);
        if (step_ >= 10) {
            highlighted_ = false;
            step_ = 0;
        } else {
            ++step_;
        }
    }
    GUIFrame::clientUpdate(dt);
}

// ---- GUIDiceWnd ----

GUIDiceWnd::GUIDiceWnd() : GUIWindow2("diceWindow", Big, 0) {}

// The controller holds a plain pointer to this window and is shared through getController(), so it
// may outlive the window and is cleared here. It is null if init_construct() never ran.
GUIDiceWnd::~GUIDiceWnd() {
    if (controller_) controller_->clear();
}

// Sets only the look and the layout; the caller gives the size, and because the frame is pinned it
// also needs an explicit position.
std::shared_ptr<GUIFrame> GUIDiceWnd::createDiceFrame() {
    auto frame = GUIFrame::frame();
    if (auto skin = Tileset::tilesetWithPattern(0, kPanel, 8)) {
        skin->setColor({0, 0, 0});
        skin->setOpacity(127, true);
        frame->addTileset(skin);
    }
    frame->setLayout(LayoutColumn, diceXy(8));
    frame->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    int const margin = diceXy(8);
    frame->setClientMargin(margin, margin, margin, margin);
    frame->setIsPined(true);
    return frame;
}

void GUIDiceWnd::init_construct() {
    GUIWindow2::init_construct();
    controller_ = std::make_shared<DiceController>(this);
    setIsCloseButton(false);
    auto screen = WindowsScreenPort::currentOrNone();
    setPosition(screen->getGuiWidth() / 2, screen->getGuiHeight() / 2, AnchorCenterX | AnchorCenterY);

    rollFrame_ = createDiceFrame();
    rollFrame_->setWidthAndHeight(diceXy(280), diceXy(160));
    // The button only sends the roll request. Nothing in the window changes until the controller
    // acts on an answer.
    rollButton_ = Gui::Default::Button::Detail::createButtonFrame(
        "static/data/gui/tilesets/general/buttons/btn_light_red_shadow_h34_",
        "static/data/gui/tilesets/general/buttons/btn_light_red_pressed_h34_", std::nullopt, diceXy(20),
        diceXy(0), diceXy(20), diceXy(0), Morvik::translate("Бросить кости"), "static/data/font/small_gradient.fnt",
        std::nullopt, [] { Morvik::Network::Default::Request::makeDiceRoll(); });
    rollFrame_->addWidget(rollButton_);
    rollFrame_->addWidget(diceLabel(Morvik::translate("Ваш ход"), kLargeOutlined));
    setIsModal(true);
    // Hidden until setRollButtonFrameVisible(true), so the player cannot roll before the turn
    // comes.
    rollFrame_->setIsVisible(false);
    addWidget(rollFrame_);

    scoreList_ = createDiceFrame();
    // The width is fixed and the height grows with the number of player lines.
    scoreList_->setWidthAndHeight(diceXy(400), 0);
    scoreList_->setIsAutoHeight(true);

    fundFrame_ = createDiceFrame();
    fundFrame_->setIsAutoWidth(true);
    fundFrame_->setIsAutoHeight(true);
    fundAmount_ = GUICustomRichTextView::customRichText(engine::Size(0, 0));
    fundAmount_->setIsAutoWidth(true);
    TextDecoration decoration(false, "static/data/font/normal.fnt", Gui::Default::Color("lightYellow"));
    decoration.setOutlined(true);
    fundAmount_->pushDecoration(decoration);
    fundFrame_->addWidget(fundAmount_);
    fundFrame_->addWidget(diceLabel(Morvik::translate("Призовой фонд "), "static/data/font/normal_outlined.fnt"));
    addWidget(fundFrame_);

    timeLabel_ = diceLabel("", kLargeOutlined);
    timeLabel_->setIsPined(true);
    addWidget(timeLabel_);

    defeatLabel_ = diceLabel(Morvik::translate("Вы проиграли"), kLargeOutlined);
    defeatLabel_->setIsPined(true);
    defeatLabel_->setIsVisible(false);
    addWidget(defeatLabel_);

    addWidget(scoreList_);
}

// Passes on its own copy, so the controller can keep the state after the caller's object is gone.
void GUIDiceWnd::updateDice(DiceInfo const& info) {
    controller_->updateInfo(std::make_shared<DiceInfo>(info));
}

// Y grows upwards, so the top edge is at height. At a scale of 1, a client area of 1000 by 600
// puts the score list's top left corner at (40, 560) and the fund's top right corner at (960,
// 560). The defeat text is not placed here but in setLooser().
void GUIDiceWnd::updateGui() {
    int const width = getClientWidth(), height = getClientHeight();
    rollFrame_->setPosition(width / 2, 0, AnchorCenterX | AnchorBottom);
    scoreList_->setPosition(diceXy(40), height - diceXy(40), AnchorLeft | AnchorTop);
    fundFrame_->setPosition(width - diceXy(40), height - diceXy(40), AnchorRight | AnchorTop);
    timeLabel_->setPosition(width / 2, height, AnchorCenterX | AnchorTop);
}

void GUIDiceWnd::setRollButtonFrameVisible(bool visible) {
    rollFrame_->setIsVisible(visible);
}

void GUIDiceWnd::addPlayerScore(std::shared_ptr<GUIDiceScoreFrame> const& line) {
    scoreList_->addWidget(line);
}

// The lines go back in the order given. As the column fills from the bottom, the last entry ends
// on top, so the highest score has to come last.
void GUIDiceWnd::reorderScoreList(DiceScoreList const& lines) {
    scoreList_->removeAllWidgets(false);
    for (auto const& [line, player] : lines) scoreList_->addWidget(line);
}

// The amount is rich text: the "money" tag is resolved by the text view, not by this format call.
void GUIDiceWnd::setFund(int fund) {
    fundAmount_->setText(Morvik::format("{money %i}", fund), 0, true);
}

// The text is centred at the moment it is shown, from the size the window has then. The roll frame
// is hidden with it, since a player who has lost has no more turns.
void GUIDiceWnd::setLooser() {
    defeatLabel_->setPosition(getClientWidth() / 2, getClientHeight() / 2, AnchorCenterX | AnchorCenterY);
    defeatLabel_->setIsVisible(true);
    rollFrame_->setIsVisible(false);
}

void GUIDiceWnd::updateTimeUntilEnd(int seconds) {
    timeLabel_->setString(
        Morvik::format("%s: %s", Morvik::translate("До конца игры"), Utils::secondsToStr(seconds, false, 2)));
}

void GUIDiceWnd::onOpen() {
    GUIWindow2::onOpen();
}

// The controller drops its state before the lines are removed, and the defeat text and fund are
// reset because the same window serves the next game. The delayed results are opened last, after
// the base class has handled the closing.
void GUIDiceWnd::onClose() {
    controller_->clearInfo();
    scoreList_->removeAllWidgets();
    defeatLabel_->setIsVisible(false);
    fundAmount_->setText("", 0, true);
    GUIWindow2::onClose();
    WindowsScreenPort::currentOrNone()->openDelayedProcessResults();
}
