// GUIFightStands. GL thread only.
#include "fight/gui/GUIFightStands.h"

#include "app/bus/EventRead.h"
#include "app/platform/XY.h"
#include "battle/FightModel.h"
#include "gui/controls/GUIActionPointsBar.h"
#include "fight/scene/FlightSymbols.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIProgressBar.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "templates/SpellTemplates.h"
#include "world/World.h"

#include <algorithm>

namespace {

// Builds the strip of bars, stance icons and stance names, and runs the numbers that float up on a
// gain. init_construct creates the widgets once; afterwards the owner changes stances or hides
// bars and calls repositionControls, which works out the positions again from the bar height and
// the hidden flags. A gain event only appends a symbol to pendingSymbols_. clientUpdate then
// starts waiting symbols one at a time, hangs each on its bar and takes it off when its flight is
// done.
constexpr char kPanelBg[] = "static/data/gui/fight/fightPanelManaBg.png";
constexpr char kManaFill[] = "static/data/gui/fight/fightPanelManaFill.png";
constexpr char kRageFill[] = "static/data/gui/fight/fightPanelManaFillMore.png";
constexpr char kBarCap[] = "static/data/gui/fight/fight_manabar_left.png";
constexpr char kGuard[] = "static/data/gui/fight/buttons/stanceGuard.png";
constexpr int kBottomCentre = AnchorCenterX | AnchorBottom;

// The strip's size is that of its background picture.
engine::Size panelSize() {
    // Loads the picture just to measure it, so the strip follows the art and no size is written in
    // the code.
    auto probe = GUISprite::spriteWithName(kPanelBg);
    return {float(probe->getWidth()), float(probe->getHeight())};
}

// Cut to whole units. It is both the gap beside the bars and the margin inside the name frames, so
// a change here moves both.
int b4() {
    return int(XY(4));
}

// Wraps the name in a frame with an equal margin on all four sides; this frame, not the label, is
// what gets placed and hidden.
std::shared_ptr<GUIFrame> standFrame(std::shared_ptr<GUILabel> const& title) {
    auto frame = GUIFrame::frameAuto();
    frame->setLayout(GUIFrame::LayoutRow, 0);
    frame->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    int const m = b4();
    frame->setClientMargin(m, m, m, m);
    frame->addWidget(title, 0);
    return frame;
}

std::shared_ptr<GUILabel> standTitle() {
    auto title = GUILabel::labelWithString("", "static/data/font/normal_outlined.fnt", int(XY(160)),
                                           1, false);
    title->setColor(Gui::Default::Color("lightYellow"));
    title->setLineSpace(int(XY(-6)));
    return title;
}

} // namespace

std::shared_ptr<GUIFightStands> GUIFightStands::fightStands() {
    return Morvik::create<GUIFightStands>();
}

GUIFightStands::GUIFightStands() = default;

GUIFightStands::~GUIFightStands() = default;

// The order matters: the strip needs its width before placeIcons_ puts the opponent's icon at the
// far end, and the icons need their places before placeStandFrames_ measures from their edges.
void GUIFightStands::init_construct() {
    GUIFrame::init_construct();
    iconOffset_ = int(XY(32));
    engine::Size const size = panelSize();
    setWidthAndHeight(int(size.width), int(size.height));
    int const b = b4();

    mpBar_ = GUIProgressBar::progressBar(size);
    mpBar_->addTileset(Tileset::tilesetWithBody(0, kPanelBg, 8));
    mpBar_->setFillTileset(Tileset::tilesetWithBody(0, kManaFill, 8));
    mpBar_->setPosition(0, b, AnchorDefault);
    int const w = mpBar_->getWidth(), h = mpBar_->getHeight();
    auto left = GUISprite::spriteWithName(kBarCap);
    // The caps are centred b outside the bar's two ends, at half its height; with b = 4 and w =
    // 400 they stand at x = -4 and x = 404. Both use one picture, mirrored for the right end.
    left->setPosition(-b, h / 2, AnchorCenterX | AnchorCenterY);
    mpBar_->addChild(left, 2);
    auto right = GUISprite::spriteWithName(kBarCap);
    right->setSpriteFlipX(true);
    right->setPosition(w + b, h / 2, AnchorCenterX | AnchorCenterY);
    mpBar_->addChild(right, 2);
    addWidget(mpBar_, 2);

    rageBar_ = GUIProgressBar::progressBar(size);
    rageBar_->addTileset(Tileset::tilesetWithBody(0, kPanelBg, 8));
    // The dimmed copy of the fill is laid over the background as an extra layer; if the art does
    // not load, the bar does without it.
    if (auto tint = Tileset::tilesetWithBody(1, kRageFill, 8)) {
        tint->setColor({128, 128, 128});
        rageBar_->addTileset(tint);
    }
    rageBar_->setFillTileset(Tileset::tilesetWithBody(0, kRageFill, 8));
    rageBar_->setIsHidden(true);
    rageBar_->setPosition(0, b, AnchorDefault);
    addWidget(rageBar_, 1);

    actionPointBar_ = GUIActionPointsBar::actionPointsBar();
    actionPointBar_->setPosition(0, b, AnchorDefault);
    addWidget(actionPointBar_, 1);

    myStandIcon_ = GUISprite::spriteWithName(kGuard);
    oppStandIcon_ = GUISprite::spriteWithName(kGuard);
    placeIcons_();
    addWidget(myStandIcon_, 3);
    addWidget(oppStandIcon_, 3);

    myStandTitle_ = standTitle();
    oppStandTitle_ = standTitle();
    myStandFrame_ = standFrame(myStandTitle_);
    oppStandFrame_ = standFrame(oppStandTitle_);
    // Same height as the one-row case of repositionControls; change the two together.
    placeStandFrames_(int(XY(8)) + h + b);
    addWidget(myStandFrame_, 0);
    addWidget(oppStandFrame_, 0);

    FightModel::shared()->addEventListener(EvtFightManaGained, this);
    FightModel::shared()->addEventListener(EvtFightRageGained, this);
}

// The icons straddle the strip's ends: with iconOffset_ = 32 and a width of 600 their centres are
// at x = -16 and x = 616. Reads getWidth(), so resize the strip first.
void GUIFightStands::placeIcons_() {
    int const b = b4();
    myStandIcon_->setPosition(-iconOffset_ / 2, b, kBottomCentre);
    oppStandIcon_->setPosition(getWidth() + iconOffset_ / 2, b, kBottomCentre);
}

// Measures from the icons' inner edges, so placeIcons_ has to run before it. The anchor is the
// frame's bottom centre, hence x is the middle of the name and y its lower edge.
void GUIFightStands::placeStandFrames_(int y) {
    if (myStandFrame_ && myStandIcon_)
        myStandFrame_->setPosition(myStandIcon_->getRight() + int(XY(40)) - iconOffset_, y,
                                   kBottomCentre);
    if (oppStandFrame_ && oppStandIcon_)
        oppStandFrame_->setPosition(oppStandIcon_->getLeft() - int(XY(50)) + iconOffset_, y,
                                    kBottomCentre);
}

void GUIFightStands::setStand_(FightStand const* stand, GUISprite& icon, GUILabel& title) {
    if (!stand) return;
    // The stance's number is turned into a key name through the fight constants, so the table
    // below holds names and does not depend on the numbering.
    std::string const kind =
        World::sharedInstance().getFightConstKey("standType", stand->get<"type">());
    static std::pair<char const*, char const*> const pictures[] = {
        {"attack", "static/data/gui/fight/buttons/stanceAttack.png"},
        {"defend", kGuard},
        {"magic", "static/data/gui/fight/buttons/stanceMagic.png"},
    };
    for (auto const& [name, picture] : pictures)
        if (kind == name) icon.setSprite(picture, true);
    title.setString(stand->get<"title">());
}

void GUIFightStands::setMyStand(FightStand const* stand) {
    setStand_(stand, *myStandIcon_, *myStandTitle_);
}

void GUIFightStands::setOppStand(FightStand const* stand) {
    setStand_(stand, *oppStandIcon_, *oppStandTitle_);
}

// Icon and name frame are switched together, so no name is left standing without its icon.
void GUIFightStands::setMyStandVisible(bool visible) {
    myStandIcon_->setIsHidden(!visible);
    myStandFrame_->setIsHidden(!visible);
}

void GUIFightStands::setOppStandVisible(bool visible) {
    oppStandIcon_->setIsHidden(!visible);
    oppStandFrame_->setIsHidden(!visible);
}

// Reads the hidden flags of both optional bars, so set those before calling. With h = 20, b = 4
// and XY(8) = 8 the names stand at 8 + 20 + 4 = 32 for one row and at 8 + 40 = 48 for two, where
// the second row starts at 20.
void GUIFightStands::repositionControls() {
    engine::Size const size = panelSize();
    int const b = b4(), h = mpBar_->getHeight();
    bool const oneRow = rageBar_->getIsHidden() && actionPointBar_->getIsHidden();
    setWidthAndHeight(int(size.width), int(size.height) * (oneRow ? 1 : 2));
    mpBar_->setPosition(0, b, AnchorDefault);
    placeIcons_();
    if (oneRow) {
        placeStandFrames_(int(XY(8)) + h + b);
        return;
    }
    placeStandFrames_(int(XY(8)) + 2 * h);
    // Both bars take the same place in the second row.
    rageBar_->setPosition(0, h, AnchorDefault);
    actionPointBar_->setPosition(0, h, AnchorDefault);
}

int GUIFightStands::getStateButtonSpace() const {
    // Goes negative when the strip is narrower than XY(540).
    return int(float(getWidth()) - XY(540));
}

void GUIFightStands::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == EvtFightManaGained || evt == EvtFightRageGained) {
        bool const rage = evt == EvtFightRageGained;
        // An event whose payload lacks the int under the expected key queues nothing. Both gain
        // events end here and are not passed on to the base class.
        if (int const* amount = findEventData<int>(data, rage ? "rage" : "mp"))
            pendingSymbols_.push_back(FlightSymbolSmall::flightSymbolSmall(*amount, rage));
        return;
    }
    GUIFrame::onEvent(evt, sender, data);
}

void GUIFightStands::startNextSymbol_() {
    // The list holds waiting and flying symbols alike; the first one not yet inited is the oldest
    // still waiting.
    auto const it = std::find_if(pendingSymbols_.begin(), pendingSymbols_.end(),
                                 [](auto const& symbol) { return !symbol->getInited(); });
    if (it == pendingSymbols_.end()) return;
    FlightSymbolSmall& symbol = **it;
    GUIProgressBar& bar = symbol.isRage() ? *rageBar_ : *mpBar_;
    symbol.setInited(true);
    // Progress counts as a percentage, so the number starts at the end of the fill: at 50 on a bar
    // 400 wide, x = 200.
    symbol.setPosition(bar.getProgress() * bar.getWidth() / 100, -int(XY(14)), AnchorDefault);
    bar.addChild(*it);
    // One less than the spacing, because the frame that finds the delay at 0 starts the next
    // symbol: 17 frames count down to 0 and the 18th starts it.
    symbolDelay_ = kSymbolDelay - 1;
}

void GUIFightStands::clientUpdate(float dt) {
    // Counts calls, not dt, so the spacing is in frames. With nothing waiting the delay rests at 0
    // and a new symbol starts on the next update.
    if (symbolDelay_ > 0)
        --symbolDelay_;
    else
        startNextSymbol_();
    for (auto it = pendingSymbols_.begin(); it != pendingSymbols_.end();) {
        // Symbols still waiting are kept whatever isDone says. A finished one must leave its bar
        // as well as the list, or it would stay on as the bar's child.
        if ((*it)->getInited() && (*it)->isDone()) {
            if (auto* parent = (*it)->getParent()) parent->removeChild(*it);
            it = pendingSymbols_.erase(it);
        } else {
            ++it;
        }
    }
    GUIFrame::clientUpdate(dt);
}
