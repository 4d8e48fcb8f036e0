// GUIFightResults. GL thread only.
#include "fight/gui/results/GUIFightResults.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "battle/FightModel.h"
#include "fight/gui/results/GUIFightAwards.h"
#include "fight/gui/results/NegativeAwards.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISeparator.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/GUIRoot.h"
#include "gui/core/Tileset.h"
#include "gui/main/MainGUI.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/richtext/TagArgs.h"
#include "gui/toolkit/GUIAlert.h"
#include "templates/Settings.h"
#include "world/Locale.h"
#include "world/World.h"

#include <algorithm>
#include <list>

namespace {

// Shows the outcome of a fight in a modal window with a header, a damage and kill summary, and a
// height-capped list of gains and losses. openWithResults rebuilds the widgets from the result and
// opens the window at once, or after a delay that clientUpdate counts down. While a result is held
// the window listens for three bag events and refreshes its lists, and size changes of those lists
// come back through onWidgetAction to adjust the list and header. Closing clears the fight model
// if it still holds this fight, drops the widgets and stops listening.
constexpr Evt EvtBagItemChanged = static_cast<Evt>(144);
constexpr Evt EvtBagItemRemoved = static_cast<Evt>(145);
constexpr Evt EvtUserItemsArrived = static_cast<Evt>(148);
constexpr Evt EvtFightResultClosed = static_cast<Evt>(365);
constexpr int kCloseFightResultsTag = -159;
constexpr char kModule[] = "fightresults";
constexpr int kCentreXTop = AnchorCenterX | AnchorTop;
constexpr int kCentreXBottom = AnchorCenterX | AnchorBottom;

// Null when there is no GUI root; openWithResults then skips the centring.
GUIFrame* mainFrame() {
    auto root = GUIRoot::current();
    return root ? root->rootFrame() : nullptr;
}

} // namespace

GUIFightResults::GUIFightResults() = default;

GUIFightResults::~GUIFightResults() = default;

// Sets up the window itself only. The content is made anew for each result by setupWidgets_, so
// the content pointers are null until then.
void GUIFightResults::init_construct() {
    GUIFrame::init_construct();
    setModuleName(kModule);
    unsetBits(FlagOpen);
    setIsVisible(false);
    setIsTransparent(false);
    setIsMovable(true);
    setUseEffect(true);
    setIsMoveTopSelected(true);
    setLayout(LayoutColumn, 0);
    // The band above the body in which the header stands.
    setClientMargin(0, 0, 0, int(XY(200)));
    GUIFrame::setWidthAndHeight(int(XY(1040)), getHeight());
    setIsAutoHeight(true);
    setIsModal(true);
    setIsHideKeyboard(true);
}

// ---- Showing a result ----

void GUIFightResults::openWithResults(FightResultVO const& result, float delay) {
    // The same fight refreshes the open window in place; any other result
    // (or one without an id) closes it first.
    if (result_.getFightId().empty() || result_.getFightId() != result.getFightId()) close();
    // Stored after the close above, because onClose sets the delay to 0.
    openDelay_ = delay;
    // The content is filled before open, also for a delayed window, since the opening sound is
    // chosen while the header is built.
    setData_(result);
    if (openDelay_ <= 0) open();
    if (GUIFrame* gui = mainFrame())
        setPosition(gui->getWidth() / 2, gui->getHeight() / 2, AnchorCenterX | AnchorCenterY);
}

void GUIFightResults::clientUpdate(float dt) {
    if (openDelay_ > 0) {
        // With a delay of 1.0 and steps of 0.4 the rest goes 0.6, 0.2, -0.2, and the window opens
        // on the third update. Setting it to 0 keeps later updates from opening it again.
        openDelay_ -= dt;
        if (openDelay_ <= 0) {
            openDelay_ = 0;
            open();
        }
    }
    GUIFrame::clientUpdate(dt);
}

void GUIFightResults::setupWidgets_() {
    // Starts from an empty window, which also resets result_; setData_ therefore stores the result
    // after this call.
    clearData_();
    bodyFrame_ = GUIFrame::frame(getClientWidth(), 0);
    bodyFrame_->setIsAutoHeight(true);
    bodyFrame_->setLayout(LayoutColumn, 0);
    addWidget(bodyFrame_, 0);

    panelFrame_ = GUIFrame::frame(bodyFrame_->getClientWidth(), 0);
    panelFrame_->setIsAutoHeight(true);
    panelFrame_->setLayout(LayoutColumn, int(XY(16)));
    panelFrame_->setClientMargin(int(XY(16)), int(XY(16)), int(XY(16)), int(XY(80)));
    panelFrame_->addTileset(Tileset::tilesetWithPattern(0, "static/data/gui/panels/default", 8));
    bodyFrame_->addWidget(panelFrame_, 1);

    statusLabel_ =
        GUILabel::labelWithString("", "static/data/font/small_gradient.fnt", 0, 0, false);
    // fillHeader_ places this label by hand, once the panel's height is known.
    statusLabel_->setIsPined(true);
    panelFrame_->addWidget(statusLabel_, 0);

    auto buttons = GUIFrame::frame();
    buttons->setIsAutoWidth(true);
    buttons->setIsAutoHeight(true);
    buttons->setLayout(LayoutRow, int(XY(20)));
    statsButton_ = makeFrameButton(Morvik::translate("Статистика"), "Yellow");
    statsButton_->setModuleName("fightresults_stats");
    statsButton_->setDelegate(this, 0);
    buttons->addWidget(statsButton_, 0);
    closeButton_ = makeFrameButton(Morvik::translate("Закрыть"), "Green");
    closeButton_->setModuleName("fightresults_close");
    closeButton_->setDelegate(this, 0);
    buttons->addWidget(closeButton_, 0);
    buttons->updateLayout();
    panelFrame_->addWidget(buttons, 0);

    awardsList_ = GUIListPanel::listPanel(false, false);
    // The height starts at 0 and gets its real value from refreshListHeight_ after both blocks are
    // filled.
    awardsList_->setWidthAndHeight(getClientWidth(), 0);
    panelFrame_->addWidget(awardsList_, 0);
    fightAwards_ = GUIFightAwards::fightAwards(panelFrame_->getClientWidth());
    negativeAwards_ = GUINegativeAwards::negativeAwards(bodyFrame_->getClientWidth() - int(XY(80)));
    awardsList_->addListItem(fightAwards_);
    awardsList_->addListItem(negativeAwards_);

    panelFrame_->addWidget(
        GUISeparator::createWithImage("static/data/gui/separators/horizontal_yellow.png", 0, false),
        0);

    summaryText_ = GUICustomRichTextView::customRichText({0, 0});
    TextDecoration decoration = summaryText_->getDecoration();
    decoration.color = {32, 32, 0};
    summaryText_->pushDecoration(decoration);
    // The second decoration reuses the first, so it keeps the dark colour and changes the
    // alignment alone.
    decoration.align = 2;
    summaryText_->pushDecoration(decoration);
    summaryText_->setIsAutoWidth(true);
    panelFrame_->addWidget(summaryText_, 1);
}

// The argument must not refer to result_ itself: setupWidgets_ resets that member before the copy
// is made.
void GUIFightResults::setData_(FightResultVO const& result) {
    setupWidgets_();
    result_ = result;
    updateButtons_();

    std::string const colour = Utils::intToHexStr(0xA80000);
    std::string const damage = "{sys " + Utils::itoa(result_.getDmg()) + ", " + colour + "}   ";
    std::string const kills = "{sys " + Utils::itoa(result_.getKillCnt()) + ", " + colour + "}";
    summaryText_->setText(Morvik::format(Morvik::translate("Вы нанесли урон: %s"), damage) + "\n" +
                              Morvik::format(Morvik::translate("Вы убили: %s"), kills),
                          0, true);

    fightAwards_->setData(result_);
    negativeAwards_->setData(result_);
    for (GUIFrame* block : {static_cast<GUIFrame*>(fightAwards_.get()),
                            static_cast<GUIFrame*>(negativeAwards_.get())}) {
        block->setDelegate(this, 0);
        block->setIsTransparent(true);
    }
    // Forced, so that the header is built even if the list height happens to be unchanged. It also
    // takes in the sizes the blocks reached while being filled, before this window became their
    // delegate.
    refreshListHeight_(true);
    // setupWidgets_ turned listening off through clearData_, so it is turned on again once there
    // are blocks to refresh.
    listen_(true);
}

// The statistics address is built from the fight id, so the button is hidden when the id is empty,
// and also while the fight is unfinished.
void GUIFightResults::updateButtons_() {
    if (statsButton_)
        statsButton_->setIsVisible(result_.getFinish() && !result_.getFightId().empty());
    if (closeButton_) closeButton_->setIsVisible(true);
}

void GUIFightResults::refreshListHeight_(bool force) {
    // The list and both blocks are created and dropped together, so this one check covers all
    // three.
    if (!awardsList_) return;
    int const sum = fightAwards_->getHeight() + negativeAwards_->getHeight();
    // The list grows with its blocks up to a cap. If XY(560) came to 560, blocks of 200 and 250
    // would give 450, while 400 and 300 would be cut from 700 to 560.
    int const h = std::min(sum, int(XY(560)));
    if (h != awardsList_->getHeight()) {
        awardsList_->setWidthAndHeight(awardsList_->getWidth(), h);
        // A new list height changes the heights of the panel and window, from which the header is
        // placed, so the header is built again.
        fillHeader_();
    } else if (force) {
        fillHeader_();
    }
}

// ---- Header ----

void GUIFightResults::fillHeader_() {
    if (!statusLabel_) return;
    // Layout goes from the inside out, panel, body, then window, because each automatic height
    // depends on the one before. The positions below read the final heights.
    panelFrame_->updateLayout();
    bodyFrame_->updateLayout();
    updateLayout();
    // An unfinished fight gets a line of text and no header frame, which also affects isMoveArea.
    if (!result_.getFinish()) {
        statusLabel_->setString(Morvik::translate("Вы покинули бой"));
        statusLabel_->setPosition(panelFrame_->getWidth() / 2,
                                  panelFrame_->getHeight() - int(XY(6)), kCentreXTop);
        return;
    }
    statusLabel_->setString("");
    // Winner 0 means a draw. For a player in team 2, winner 2 shows the victory header, winner 1
    // the defeat header and 0 the draw text on the red ribbon. The draw sets no sound of its own,
    // so the empty one from clearData_ stays.
    int const winner = result_.getWinnerTeam();
    if (winner != 0 && winner == result_.getTeam()) {
        buildHeader_("static/data/gui/fight/ribbonGreen.png",
                     Morvik::Locale::localizedResource("gui/youWinText.png"),
                     "static/data/gui/fight/winHeader.png");
        setSoundForAction(EvtWidgetOpened, "morvik_win");
    } else if (winner != 0) {
        buildHeader_("static/data/gui/fight/ribbonRed.png",
                     Morvik::Locale::localizedResource("gui/youLoseText.png"),
                     "static/data/gui/fight/loseHeader.png");
        setSoundForAction(EvtWidgetOpened, "morvik_lose");
    } else {
        buildHeader_("static/data/gui/fight/ribbonRed.png",
                     Morvik::Locale::localizedResource("gui/drawText.png"),
                     "static/data/gui/fight/loseHeader.png");
    }
}

void GUIFightResults::buildHeader_(std::string const& ribbonImage, std::string const& textImage,
                                   std::string const& headerImage) {
    // fillHeader_ may run many times for one result, so the previous header is taken out first to
    // avoid stacking them.
    clearHeader_();
    headerFrame_ = GUIFrame::frame();
    headerFrame_->setIsPined(true);
    addWidget(headerFrame_, 10);
    int mode = 0;
    int offset = -int(XY(40));
    // The sprite mode and the header's offset are picked by the ribbon's file name. Another file
    // name would keep mode 0 and the smaller offset, so renaming a picture means changing this
    // test too.
    if (ribbonImage.find("ribbonGreen.png") != std::string::npos) {
        mode = 1;
    } else if (ribbonImage.find("ribbonRed.png") != std::string::npos) {
        mode = 4;
        offset = -int(XY(60));
    }
    auto ribbon = GUIBatchSprite::batchSprite("", mode);
    ribbon->setSprite(ribbonImage, mode);
    // The frame takes the ribbon's size, which also sets the area by which the window can be
    // dragged.
    headerFrame_->setWidthAndHeight(ribbon->getWidth(), ribbon->getHeight());
    auto text = GUISprite::spriteWithName(textImage);
    text->setIsPined(true);
    text->setPosition(ribbon->getWidth() / 2, ribbon->getHeight() - int(XY(32)), kCentreXTop);
    auto header = GUISprite::spriteWithName(headerImage);
    header->setIsPined(true);
    header->setPosition(ribbon->getWidth() / 2, ribbon->getHeight() + offset, kCentreXBottom);
    // setWidthAndHeight repeats this formula when the window is resized; the two must stay the
    // same or the header would jump.
    headerFrame_->setPosition(getWidth() / 2, getHeight() - int(XY(128)), kCentreXTop);
    headerFrame_->addWidget(ribbon, 0);
    headerFrame_->addWidget(text, 0);
    headerFrame_->addWidget(header, 0);
}

void GUIFightResults::clearHeader_() {
    if (!headerFrame_) return;
    removeWidget(headerFrame_);
    headerFrame_.reset();
}

// Automatic height can change the window after the header is placed, so the header is moved along
// with the top edge.
void GUIFightResults::setWidthAndHeight(int width, int height) {
    GUIFrame::setWidthAndHeight(width, height);
    if (headerFrame_)
        headerFrame_->setPosition(getWidth() / 2, getHeight() - int(XY(128)), kCentreXTop);
}

// With a header the window is dragged by that alone; without one, as for an unfinished fight, any
// point will do.
bool GUIFightResults::isMoveArea(engine::Point const& point) {
    if (!headerFrame_) return true;
    return headerFrame_->isIntersect(point);
}

void GUIFightResults::visit() {
    if (getIsVisible() && !getIsHidden()) Detail::visitWithEffect(this, getEffectTime());
    GUIFrame::visit();
}

// ---- Closing ----

void GUIFightResults::closeFightResult() {
    // Carcasses left in the list keep the window open, and the player is warned of losing them.
    // The alert's closing button carries kCloseFightResultsTag; this method does not wait for the
    // answer. Calling close directly skips the question.
    if (fightAwards_ && fightAwards_->corpseBlockHasItems()) {
        if (auto gui = World::sharedInstance().gui()) {
            std::list<GUIAlertButtonWithTag> buttons{
                {Morvik::translate("Вернуться"), "Green", 0},
                {Morvik::translate("Закрыть"), "Red", kCloseFightResultsTag}};
            gui->showAlert(Morvik::translate("Внимание"),
                           Morvik::translate("У Вас остались неразделанные тушки животных! "
                                             "Советуем их разделать, иначе Вы их потеряете."),
                           buttons, false, true, nullptr);
        }
        return;
    }
    close();
}

void GUIFightResults::onOpen() {
    GUIFrame::onOpen();
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(EvtWidgetOpened),
                                           {{"module", getModuleName()}, {"id", getId()}});
}

void GUIFightResults::onClose() {
    GUIFrame::onClose();
    openDelay_ = 0;
    auto const& model = FightModel::shared();
    // Compared before clearData_ empties result_. The model is cleared only if it still holds the
    // fight shown here, so closing an old result leaves the data of another fight alone.
    if (model->getId() == result_.getFightId()) {
        Model::sharedInstance()->scheduleEvent(EvtFightResultClosed, {});
        model->clear();
    }
    clearData_();
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(EvtWidgetClosed),
                                           {{"module", getModuleName()}, {"id", getId()}});
}

void GUIFightResults::clearData_() {
    // Removes the win or lose sound of the previous result, since a draw or an unfinished fight
    // sets none.
    setSoundForAction(EvtWidgetOpened, "");
    result_ = FightResultVO();
    panelFrame_.reset();
    awardsList_.reset();
    statusLabel_.reset();
    headerFrame_.reset();
    bodyFrame_.reset();
    fightAwards_.reset();
    negativeAwards_.reset();
    summaryText_.reset();
    closeButton_.reset();
    statsButton_.reset();
    // The resets above give up this window's own pointers, but the widget tree still holds the
    // widgets until this call. Once the drop block's last holder is gone its destructor sends a
    // ticked sale, so refilling the window can trigger a sale just as closing it does.
    removeAllWidgets();
    listen_(false);
}

void GUIFightResults::listen_(bool on) {
    // Makes repeated calls harmless: the listener is neither added twice nor removed when it was
    // not added.
    if (on == listening_) return;
    auto const& model = Model::sharedInstance();
    for (Evt evt : {EvtBagItemChanged, EvtBagItemRemoved, EvtUserItemsArrived}) {
        if (on)
            model->addEventListener(evt, this);
        else
            model->removeEventListener(evt, this);
    }
    listening_ = on;
}

// Both blocks are recomputed before the height is taken, as their new sizes decide it.
void GUIFightResults::refresh_() {
    if (fightAwards_) fightAwards_->refresh();
    if (negativeAwards_) negativeAwards_->refresh();
    refreshListHeight_(true);
}

bool GUIFightResults::isItemInDamagedList(std::string const& itemId) const {
    // Before a result is set and after closing there is no list, and the answer is false.
    if (!negativeAwards_ || !negativeAwards_->getItems()) return false;
    auto const& broken = negativeAwards_->getItems()->getDamagedItems();
    return std::find(broken.begin(), broken.end(), itemId) != broken.end();
}

// ---- Events and actions ----

void GUIFightResults::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    bool const bagEvent =
        evt == EvtBagItemChanged || evt == EvtBagItemRemoved || evt == EvtUserItemsArrived;
    // Bag events from the model end here and are not passed to the base class; the same event from
    // another sender is.
    if (bagEvent && sender == Model::sharedInstance().get()) {
        refresh_();
        return;
    }
    GUIFrame::onEvent(evt, sender, data);
}

void GUIFightResults::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    if (evt == EvtWidgetSizeChanged &&
        (sender == fightAwards_.get() || sender == negativeAwards_.get())) {
        // Not forced: if the capped sum stays the same, nothing is laid out again. A block growing
        // from 600 to 700 under a cap of 560 changes nothing, for instance.
        refreshListHeight_(false);
    } else if (evt == EvtWidgetPush && closeButton_ && sender == closeButton_.get()) {
        // The button takes the route with the carcass warning rather than calling close itself.
        closeFightResult();
    } else if (evt == EvtWidgetPush && statsButton_ && sender == statsButton_.get()) {
        openStatistics_();
    }
    (void)eventId;
    (void)param;
}

// Reads the id from result_, so it has to run while the result is still held, before clearData_
// empties it.
void GUIFightResults::openStatistics_() {
    // The id goes into the address encoded; the web window itself loads only
    // https pages on a game host.
    std::string const address =
        Morvik::format(World::sharedInstance().getSettings().get<"fightResultURI">(),
                       RichText::percentEncode(result_.getFightId()));
    // Without a main GUI the press has no effect.
    if (auto gui = World::sharedInstance().gui())
        gui->showWebWindow(Morvik::translate("Бой"), address, true, true);
}
