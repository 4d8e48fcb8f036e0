// GUISloughStatus, GUIUserScoreItem, GUISloughPersList. GL thread.
#include "gui/windows/arena/GUISloughStatus.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/toolkit/GUIPopup.h"
#include "gui/windows/WindowsScreenPort.h"
#include "user/BgVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

namespace {

// Shows battleground participants by score, in a pad with a countdown and in a popup list.
// GUISloughStatus::setData starts the timer from the phase end, drops unbound users, sorts the
// rest and adds one GUIUserScoreItem for each; clientUpdate then drives the timer.
// GUISloughPersList keeps the order of the users it is given and shows them as
// GUISloughPersListItem rows. Both kinds of row get their labels from scoreLabels, and a push on
// either asks for that player's profile unless nicks are hidden.
constexpr char kSloughScoreFont[] = "static/data/font/normal_gradient.fnt";

// The nick label and the number label of a participant row, in the player's
// own colour or the others'.
std::pair<std::shared_ptr<GUILabel>, std::shared_ptr<GUILabel>>
scoreLabels(std::string const& nick, int value, char const* font, int nickWidth, int valueAlign,
            bool valueSingleLine, char const* own, char const* other) {
    auto const colour = Gui::Default::Color(
        nick == World::sharedInstance().user().getNick() ? own : other);
    auto nickLabel = GUILabel::labelWithString(nick, font, nickWidth, 0, true);
    // The number has a fixed width, so callers subtract the same 100 from their client width to
    // size the nick.
    auto valueLabel = GUILabel::labelWithString(Utils::itoa(value), font, int(XY(100)), valueAlign,
                                                valueSingleLine);
    nickLabel->setColor(colour);
    valueLabel->setColor(colour);
    return {nickLabel, valueLabel};
}

void sloughRequestProfile(std::string const& nick) {
    UserVO& user = World::sharedInstance().user();
    if (!user.isHideNicks()) user.getUserFullPubData(nick, false);
}

} // namespace

// Higher scores come first. The comparison must stay strict: with >= two equal scores would each
// precede the other, which breaks the ordering std::stable_sort requires.
bool compareUsers(BgUser const& a, BgUser const& b) {
    return a.getScore() > b.getScore();
}

// ---- GUIUserScoreItem -----------------------------------------------------------

GUIUserScoreItem::GUIUserScoreItem(int width, std::string nick, int score)
    : nick_(std::move(nick)), score_(score) {
    setWidthAndHeight(width, 0);
}

GUIUserScoreItem::~GUIUserScoreItem() = default;

void GUIUserScoreItem::init_construct() {
    GUIFrame::init_construct();
    setIsAutoHeight(true);
    setLayout(LayoutRow, int(XY(16)));
    setLayoutAnchor(AnchorLeft | AnchorCenterY);
    setClientMargin(int(XY(16)), 0, int(XY(16)), 0);
    // The nick takes what the number and the gap leave. With XY(n) equal to n, a 600-unit row with
    // margins of 16 has 568 inside, and 568 - 100 - 16 = 452 go to the nick.
    std::tie(nickLabel_, scoreLabel_) =
        scoreLabels(nick_, score_, kSloughScoreFont, int(float(getClientWidth()) - XY(100) - XY(16)), 2,
                    true, "lightGreen", "lightYellow");
    addWidget(nickLabel_);
    addWidget(scoreLabel_);
}

// ---- GUISloughStatus ------------------------------------------------------------

GUISloughStatus::GUISloughStatus() {
    setModuleName("sloughStatus");
}

GUISloughStatus::~GUISloughStatus() {
    timer_.stop();
}

void GUISloughStatus::init_construct() {
    GUIFrame::init_construct();
    timeLabel_ = GUILabel::labelWithString("0", kSloughScoreFont, 0, 0, true);
    timeLabel_->setColor(Gui::Default::Color("lightYellow"));
    build_({GUISprite::spriteWithName("static/data/gui/icons/clock.png"), timeLabel_});
    checkContentSize();
}

void GUISloughStatus::clearData() {
    clearRows_();
    ranked_.clear();
}

void GUISloughStatus::setData() {
    clearData();
    BgVO const& bg = World::sharedInstance().user().getBg();
    timer_.init(bg.getPhaseFinishTime());
    // The callback holds the label weakly, so the timer does not keep it alive and a tick after
    // its release does nothing.
    std::weak_ptr<GUILabel> label = timeLabel_;
    timer_.setOnTimerFunction([label](int seconds) {
        if (auto shown = label.lock()) shown->setString(Utils::secondsToStr(seconds, false, 2));
    });
    std::vector<BgUser const*> users;
    for (auto const& [key, user] : bg.getUsers())
        if (!user.getUnbound()) users.push_back(&user);
    // A stable sort keeps players with equal scores in the order getUsers gave them: scores 5, 9,
    // 5 become 9, the first 5, the second 5.
    std::stable_sort(users.begin(), users.end(),
                     [](BgUser const* a, BgUser const* b) { return compareUsers(*a, *b); });
    int const width = getFirstPlaces()->getClientWidth();
    int index = 0;
    for (BgUser const* user : users) {
        ranked_.push_back(user->getNick());
        addRow_(GUIUserScoreItem::userScoreItem(width, user->getNick(), user->getScore()), index++);
    }
    checkContentSize();
    onWindowResized();
}

void GUISloughStatus::onWindowResized() {
    placeUnderTopPanel_(WindowsScreenPort::currentOrNone()->getGuiWidth() / 2 - int(XY(16)),
                        AnchorRight);
}

void GUISloughStatus::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    if (!sender || evt != EvtWidgetPush) return;
    // A push on a score row asks for a profile; the pad's other widgets go to the base as a
    // toggle.
    if (auto* row = dynamic_cast<GUIUserScoreItem*>(sender))
        sloughRequestProfile(row->getNick());
    else
        onToggle_(sender);
    (void)eventId;
    (void)param;
}

void GUISloughStatus::clientUpdate(float dt) {
    timer_.update();
    GUIFrame::clientUpdate(dt);
}

// ---- GUISloughPersListItem ------------------------------------------------------

GUISloughPersListItem::GUISloughPersListItem(std::string nick, int value)
    : nick_(std::move(nick)), value_(value) {}

GUISloughPersListItem::~GUISloughPersListItem() = default;

void GUISloughPersListItem::init_construct() {
    GUIFrame::init_construct();
    normal_ = Tileset::tilesetWithPattern(
        1, "static/data/gui/tilesets/general/chat_users/chatUserItem_", 8);
    touchedSkin_ = Tileset::tilesetWithPattern(
        1, "static/data/gui/tilesets/general/chat_users/chatUserSelected_", 8);
    setWidthAndHeight(int(XY(600)), normal_ ? normal_->getTilesetHeight() : 0);
    if (normal_) addTileset(normal_);
    setIsTransparent(false);
    setLayout(LayoutRow, int(XY(8)));
    setLayoutAnchor(AnchorLeft | AnchorCenterY);
    setClientMargin(int(XY(10)), 0, 0, 0);
    // With XY(n) equal to n, 590 of the 600 units remain after the left margin. The nick gets 590
    // - 100 - 24 = 466, and with the gap of 8 the row uses 574, leaving 16 free on the right.
    auto [nickLabel, valueLabel] =
        scoreLabels(nick_, value_, "static/data/font/normal_bold.fnt",
                    int(float(getClientWidth()) - XY(100) - XY(24)), 0, false, "green",
                    "standart");
    addWidget(nickLabel);
    addWidget(valueLabel);
}

void GUISloughPersListItem::setIsTouched(bool touched) {
    // Read before the base call below changes it. The skin is swapped only when the state really
    // flips, and a skin that failed to load leaves the current one in place.
    bool const was = getIsTouched();
    auto const& skin = touched && !was ? touchedSkin_ : (!touched && was ? normal_ : nullptr);
    if (skin) {
        clearTilesets();
        addTileset(skin);
    }
    GUIFrame::setIsTouched(touched);
}

// ---- GUISloughPersList ----------------------------------------------------------

GUISloughPersList::GUISloughPersList(std::vector<BgUser const*> const& users) {
    // Nick and score are copied, so the popup does not depend on the BgUser objects staying alive;
    // null entries are skipped.
    for (BgUser const* user : users)
        if (user) users_.emplace_back(user->getNick(), user->getScore());
}

void GUISloughPersList::init_construct() {
    GUIFrame::init_construct();
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    int const m = int(XY(20));
    setLayout(LayoutColumn, m);
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    setClientMargin(m, m, m, m);
    if (auto skin = Tileset::tilesetWithPattern(
            0, "static/data/gui/tilesets/general/frames/panel_yellow_orange_noise_", 8))
        addTileset(skin);
    auto list = GUIListPanel::listPanel(false, false);
    list->setListSpace(0);
    std::shared_ptr<GUIWidget> first;
    for (auto const& [nick, score] : users_) {
        auto row = GUISloughPersListItem::create(nick, score);
        row->setDelegate(this, 0);
        list->addListItem(row);
        if (!first) first = row;
    }
    // The list is five rows high whatever their number: at a row height of 40 it is 200 high, even
    // for two players. The first row can stand for all because they share one skin. With no users
    // the size is not set.
    if (first) list->setWidthAndHeight(first->getWidth(), 5 * first->getHeight());
    addWidget(list);
}

void GUISloughPersList::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    GUIFrame::onWidgetAction(sender, eventId, evt, param);
    auto* row = dynamic_cast<GUISloughPersListItem*>(sender);
    if (!row || evt != EvtWidgetPush) return;
    // With nicks hidden the push ends here and no closing is scheduled; otherwise the profile is
    // requested first and closing the popups is scheduled after it.
    if (World::sharedInstance().user().isHideNicks()) return;
    World::sharedInstance().user().getUserFullPubData(row->getNick(), false);
    Model::sharedInstance()->scheduleEvent(Evt(Gui::kEvtClosePopups), {{"type", 15}});
}
