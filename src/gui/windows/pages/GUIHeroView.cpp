// GUIHeroView, GUIUserInfoPage, GUIHeroStats, GUIUserInfoStatsPage. GL
// thread only.
#include "gui/windows/pages/GUIHeroView.h"

#include "animation/skeleton/BattleSprite.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/toolkit/GUIBuffData.h"
#include "gui/toolkit/GUIBuffFrame.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/character/HeroSlotCell.h"
#include "gui/windows/inventory/StatsViewImmutable.h"
#include "gui/windows/pages/GUIDragonView.h"
#include "messages/records/PlayerRecords.h"
#include "network/commands/GameCommands.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <array>

namespace {

// Shows a player as a figure between equipment cells, with a ring button for the spouse, and gives
// the equipment and the statistics a page each. The cells come from one table and are sorted into
// frames by side and row, while the hands get a row of their own; refresh then fills cells,
// figure, ring and buffs from the world's user. One flag chooses between the player and the other
// user's data, another marks a comparison, in which each page also announces itself on load. The
// pages own no data and pass refresh on to their view or table.
constexpr Evt kHeroComparePage = static_cast<Evt>(372);
constexpr char const* kHeroTab = "static/data/gui/icons/tabHero.png";

// Where a slot cell goes: a row or column of the left or right group, or
// the hands row.
enum HeroSlotFrame : int {
    // These values index the frames array in createSlots, so they start at 0 and run without gaps.
    LeftTop = 0,
    LeftMiddleLeft,
    LeftMiddleRight,
    LeftBottomLeft,
    LeftBottomRight,
    RightTop,
    RightMiddleLeft,
    RightMiddleRight,
    RightBottomLeft,
    RightBottomRight,
    Hands,
    // Must stay last: it sizes the frames array and ends the loop that fills it.
    HeroSlotFrameCount
};

// The key names the slot and also singles out the three hand cells in createSlots, which are
// placed by key, so their frame value is not read.
struct HeroSlot {
    char const* key;
    char const* picture;
    int cellType;
    HeroSlotFrame frame;
};

// In the order the cells are made; inside a frame that is left to right,
// or bottom to top for a column. The hands row is filled apart.
constexpr HeroSlot kHeroSlots[] = {
    {"ring1", "ring_01.png", HeroSlotCell::CellBig, LeftTop},
    {"ring2", "ring_01.png", HeroSlotCell::CellBig, LeftTop},
    {"brace", "brace.png", HeroSlotCell::CellBig, LeftMiddleRight},
    {"boot", "boot.png", HeroSlotCell::CellBig, LeftMiddleLeft},
    {"glove", "glove.png", HeroSlotCell::CellBig, LeftMiddleRight},
    {"shoulder", "shoulder.png", HeroSlotCell::CellBig, LeftMiddleLeft},
    {"regal2", "regal2.png", HeroSlotCell::CellBig, LeftMiddleLeft},
    {"regal1", "regal1.png", HeroSlotCell::CellBig, LeftMiddleRight},
    {"bag1", "bag_01.png", HeroSlotCell::CellBig, LeftBottomLeft},
    {"mech", "mech.png", HeroSlotCell::CellBig, LeftBottomLeft},
    {"bag2", "bag_01.png", HeroSlotCell::CellBig, LeftBottomRight},
    {"tool", "tool.png", HeroSlotCell::CellBig, LeftBottomRight},
    {"leftHand", "lefthand.png", HeroSlotCell::CellBig, Hands},
    {"rightHand", "righthand.png", HeroSlotCell::CellBig, Hands},
    {"dualHand", "", HeroSlotCell::CellLong, Hands},
    {"accessory", "accessory.png", HeroSlotCell::CellBig, RightMiddleRight},
    {"trousers", "trousers.png", HeroSlotCell::CellBig, RightMiddleLeft},
    {"body", "body.png", HeroSlotCell::CellBig, RightMiddleLeft},
    {"amulet", "amulet.png", HeroSlotCell::CellBig, RightMiddleRight},
    {"neck", "chain.png", HeroSlotCell::CellBig, RightMiddleLeft},
    {"head", "head.png", HeroSlotCell::CellBig, RightMiddleRight},
    {"ear1", "ear_02.png", HeroSlotCell::CellBig, RightTop},
    {"ear2", "ear_02.png", HeroSlotCell::CellBig, RightTop},
    {"morok1", "morok1.png", HeroSlotCell::CellBig, RightBottomRight},
    {"belt1", "belt_02.png", HeroSlotCell::CellBig, RightBottomRight},
    {"morok2", "morok2.png", HeroSlotCell::CellBig, RightBottomLeft},
    {"belt2", "belt_03.png", HeroSlotCell::CellBig, RightBottomLeft},
};

// Schedules an event that tells which page is shown and for whom: stats is false from the
// equipment page and true from the statistics page.
void announceHeroPage(bool stats, bool ext) {
    Model::sharedInstance()->scheduleEvent(
        kHeroComparePage, {{"page", std::string("user")}, {"stats", stats}, {"ext", ext}});
}

// Gives an empty string when there is no spouse, which the callers test for. The result is a
// reference, so the player without a spouse needs a string that outlives the call, hence the
// static one.
std::string const& spouseNick(bool ext) {
    static std::string const none;
    UserVO const& user = World::sharedInstance().user();
    if (ext) return user.getExtUser().getMarried().getNick();
    BaseUser const* married = user.getMarried();
    return married ? married->getNick() : none;
}

} // namespace

// ---- Paper doll ----

GUIHeroView::GUIHeroView(bool ext, bool compare, int width, int height)
    : CharacterViewBase("slots", width, height, ext, compare), compare_(compare) {}

GUIHeroView::~GUIHeroView() = default;

void GUIHeroView::init_construct() {
    CharacterViewBase::init_construct();
    // The ring must exist before createSlots runs, because that method sets its position once the
    // left group's width is known.
    ring_ = GUISpriteButton::buttonWithName("static/data/gui/userInfo/ringAvatar.png");
    ring_->setIsPined(true);
    ring_->setDelegate(this, 0);
    addWidget(ring_, 10);

    slotsFrame_ = createSlots();
    slotsFrame_->setIsPined(true);
    slotsFrame_->setPosition(getWidth() / 2, getClientBottom(), AnchorCenterX | AnchorBottom);
    addWidget(slotsFrame_, 9);

    // The strip shows the other user's buffs, so the player's own doll gets none here.
    if (!getIsOtherPlayer()) return;
    addBuffStrip();
}

std::shared_ptr<GUIFrame> GUIHeroView::createSlots() {
    // A negative spacing: neighbouring cells overlap by this much.
    float const overlap = -XY(4);
    std::array<std::shared_ptr<GUIFrame>, HeroSlotFrameCount> frames;
    for (int i = 0; i < HeroSlotFrameCount; ++i) {
        // The two top frames and the hands are rows; the other eight are columns.
        bool const column = i != LeftTop && i != RightTop && i != Hands;
        frames[std::size_t(i)] =
            layoutFrame(column ? LayoutColumn : LayoutRow,
                        i == Hands ? AnchorLeft | AnchorTop : AnchorLeft | AnchorBottom, overlap);
    }
    for (HeroSlot const& slot : kHeroSlots) {
        auto cell = addSlotStatic("slotMask", slot.key, slot.picture, slot.cellType);
        std::string const key = slot.key;
        // The hand cells are kept as members and added after the loop, because their order in the
        // row differs from the order in the table.
        if (key == "leftHand")
            leftHandCell_ = cell;
        else if (key == "rightHand")
            rightHandCell_ = cell;
        else if (key == "dualHand")
            twoHandCell_ = cell;
        else
            frames[std::size_t(slot.frame)]->addWidget(cell);
    }
    // The two-handed cell shares the row with the two single ones and starts hidden.
    twoHandCell_->setIsVisible(false);
    auto& hands = frames[Hands];
    // Adding the right hand first puts its cell at the left end of the row.
    hands->addWidget(rightHandCell_);
    hands->addWidget(leftHandCell_);
    hands->addWidget(twoHandCell_);

    // A group: its bottom, middle and top rows spread over the doll's height.
    int const height = getHeight();
    // Builds one side from its five frames. The middle row is handed back through the last
    // argument because the ring is aligned with it.
    auto group = [&](HeroSlotFrame top, HeroSlotFrame middleLeft, HeroSlotFrame middleRight,
                     HeroSlotFrame bottomLeft, HeroSlotFrame bottomRight,
                     std::shared_ptr<GUIFrame>& middle) {
        middle = layoutFrame(LayoutRow, AnchorLeft | AnchorBottom, overlap);
        middle->addWidget(frames[std::size_t(middleLeft)]);
        middle->addWidget(frames[std::size_t(middleRight)]);
        auto bottom = layoutFrame(LayoutRow, AnchorLeft | AnchorBottom, overlap);
        bottom->addWidget(frames[std::size_t(bottomLeft)]);
        bottom->addWidget(frames[std::size_t(bottomRight)]);
        auto const& topRow = frames[std::size_t(top)];
        auto column = layoutFrame(LayoutColumn, AnchorLeft | AnchorTop, 0);
        // A column stacks upwards, so the bottom row is added first.
        column->addWidget(bottom);
        column->addWidget(middle);
        column->addWidget(topRow);
        // What the three rows leave of the doll's height is split over the two gaps between them.
        // With a height of 500 and rows of 80, 200 and 160, 60 is left and each gap gets 30. The
        // rows must hold their cells by now, or their heights would be too small; an odd pixel is
        // lost in the division.
        int const free = height - topRow->getHeight() - middle->getHeight() - bottom->getHeight();
        column->setLayout(LayoutColumn, free / 2);
        return column;
    };
    std::shared_ptr<GUIFrame> leftMiddle, rightMiddle;
    auto left = group(LeftTop, LeftMiddleLeft, LeftMiddleRight, LeftBottomLeft, LeftBottomRight,
                      leftMiddle);
    auto right = group(RightTop, RightMiddleLeft, RightMiddleRight, RightBottomLeft,
                       RightBottomRight, rightMiddle);

    auto result = GUIFrame::frame(getWidth(), getClientHeight());
    // The left group starts at 0, so its width is also the x of its right edge, which the ring's
    // position below relies on.
    left->setPosition(0, 0, AnchorLeft | AnchorBottom);
    right->setPosition(result->getWidth(), 0, AnchorRight | AnchorBottom);
    hands->setPosition(result->getWidth() / 2, 0, AnchorCenterX | AnchorBottom);
    result->addWidget(left);
    result->addWidget(hands);
    result->addWidget(right);
    // Puts the ring just right of the left group, its top level with the top of the middle row.
    ring_->setPosition(int(XY(12) + float(left->getWidth())), leftMiddle->getTop(),
                       AnchorLeft | AnchorTop);
    return result;
}

void GUIHeroView::refresh() {
    // Comes before the model check, so the cells are updated even when there is no figure; the
    // ring and the buffs are then left as they were.
    updateSlots();
    auto const& model = getModel();
    if (!model) return;
    UserVO const& user = World::sharedInstance().user();
    bool const ext = getIsOtherPlayer();
    if (ext) {
        UserFullPubData const& other = user.getExtUser();
        model->initFromSkeletonName(other.getGender(), other.getLooks(), other.getParts(), "",
                                    nullptr);
    } else {
        // The player's own parts are copied into a temporary map of the type given to the model;
        // it lasts until the call returns.
        model->initFromSkeletonName(user.getGender(), user.getLooks(),
                                    AmfLongMap<int>(user.getParts().begin(), user.getParts().end()),
                                    "", nullptr);
    }
    ring_->setIsVisible(!spouseNick(ext).empty());
    auto const& buffFrame = getBuffFrame();
    if (!buffFrame) return;
    // The strip is emptied and filled again, so buffs that have ended or belonged to another user
    // drop out.
    buffFrame->clearBuffs();
    double const now = Morvik::Network::Default::getTime();
    for (auto const& [id, buff] : user.getExtUser().getBuffs()) {
        // An expiry of 0 or less skips the time test and the buff is shown. With an expiry of 100
        // and a time of 99.4, the 0.6 left becomes 0 and the buff is passed over.
        double const expire = buff.get<"expireTime">();
        // Less than a whole second left is gone already.
        if (expire > 0 && Utils::toIntClamped(expire - now) <= 0) continue;
        GUIBuffData data(buff);
        data.setExternal(true);
        data.setAutoRemove(true);
        buffFrame->setBuff(data);
    }
}

// Only a push of the ring is handled here; everything else, cell pushes included, belongs to the
// base class.
void GUIHeroView::onWidgetAction(GUIWidget* widget, int tag, int evt, WidgetParam param) {
    if (evt != EvtWidgetPush || !widget || widget != ring_.get()) {
        CharacterViewBase::onWidgetAction(widget, tag, evt, param);
        return;
    }
    bool const ext = getIsOtherPlayer();
    // Copied, since spouseNick returns a reference and the request below works on the same user
    // object.
    std::string const nick = spouseNick(ext);
    if (nick.empty()) return;
    UserVO& user = World::sharedInstance().user();
    if (compare_) {
        // The spouse may be the player in the other pane already.
        std::string const& opposite = ext ? user.getNick() : user.getExtUser().getNick();
        if (nick == opposite) return;
    }
    // The flag goes along with the request, so the call knows whether it was made from a
    // comparison.
    user.getUserFullPubData(nick, compare_);
}

// ---- Equipment page ----

GUIUserInfoPage::GUIUserInfoPage(bool ext, bool compare, int width, int height)
    : GUICharacterInfoPage(Morvik::create<GUIHeroView>(ext, compare, width, height), "userinfo"),
      ext_(ext), compare_(compare) {}

GUIUserInfoPage::~GUIUserInfoPage() = default;

void GUIUserInfoPage::init_construct() {
    GUICharacterInfoPage::init_construct();
    setIconName(kHeroTab);
    setTitle(Morvik::translate("Экипировка"));
    open();
}

// Passes the call to the doll, which reads the user afresh; the page keeps no copy of its own.
void GUIUserInfoPage::refresh() {
    if (getView()) getView()->refresh();
}

// A page outside a comparison loads without any announcement.
void GUIUserInfoPage::onLoad() {
    GUICharacterInfoPage::onLoad();
    if (compare_) announceHeroPage(false, ext_);
}

// ---- Statistics ----

GUIHeroStats::~GUIHeroStats() = default;

void GUIHeroStats::refresh(int width, int height) {
    // The widget gets its size first, since the table is then built into it.
    setWidthAndHeight(width, height);
    UserVO const& user = World::sharedInstance().user();
    AmfMap<double> const& own = user.getSkills();
    AmfMap<double> const& other = user.getExtUser().getSkills();
    // The flag decides whose skills are shown. In a comparison the other side's go second: the
    // player's page compares own with other, the other user's page other with own.
    AmfMap<double> const& shown = ext_ ? other : own;
    if (compare_)
        Gui::Dragon::showSkillsTable(*this,
                                     StatsViewImmutable::compareSkills(shown, ext_ ? own : other));
    else
        Gui::Dragon::showSkillsTable(*this, shown);
}

GUIUserInfoStatsPage::GUIUserInfoStatsPage(bool ext, bool compare)
    : GUICharacterInfoStatsPage(GUIHeroStats::heroStats(ext, compare)), ext_(ext),
      compare_(compare) {}

GUIUserInfoStatsPage::~GUIUserInfoStatsPage() = default;

void GUIUserInfoStatsPage::init_construct() {
    GUICharacterInfoStatsPage::init_construct();
    setIconName("");
    setTitle(Morvik::translate("Характеристики"));
    open();
}

// The client size is read at each call, so the table follows a page that has been resized.
void GUIUserInfoStatsPage::refresh() {
    if (getStats()) getStats()->refresh(getClientWidth(), getClientHeight());
}

void GUIUserInfoStatsPage::onLoad() {
    GUICharacterInfoStatsPage::onLoad();
    // No character window (a page shown on its own): nothing to leave.
    if (!ext_) WindowsScreenPort::currentOrNone()->setPresetsMode(false, "slots");
    // Announced after the base class has loaded the page and, on the player's own page, after the
    // presets mode has been switched off.
    if (compare_) announceHeroPage(true, ext_);
}
