// GUISelectClass, its class panels and school columns. GL thread only.
#include "gui/windows/hero/GUISelectClass.h"

#include "animation/skeleton/BattleSprite.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUISeparator.h"
#include "gui/controls/GUISmallFrames.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/windows/character/CharacterViewBase.h"
#include "messages/records/ItemTplRecords.h"
#include "messages/records/NpcStoreRecords.h"
#include "templates/SpellTemplates.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <vector>

namespace {

// The window registers itself under this name and the class panels close it by the same name, so
// both uses must keep sharing the one constant.
constexpr char const* kSelectClassModule = "selectclass";

std::shared_ptr<GUILabel> classLabel(std::string const& text, char const* font, int width,
                                     int alignment) {
    auto label = GUILabel::labelWithString(text, font, width, alignment, false);
    label->setColor(Gui::Default::Color("title"));
    return label;
}

} // namespace

// Strictly less: two classes with equal "order" compare false both ways, as a sort requires, and
// the stable sort in setData then leaves them in the order World's table yields them.
bool trendSortFunc(Trend const& a, Trend const& b) {
    return a.get<"order">() < b.get<"order">();
}

// ---- The window ----

GUISelectClass::GUISelectClass() : GUIWindow2(kSelectClassModule, WithTitle, 0) {}

GUISelectClass::~GUISelectClass() = default;

// Builds only the shell: items_ stays empty until setData fills it on opening. The window's size
// is set before items_ is made, because the frame takes its width and height from the client area.
void GUISelectClass::init_construct() {
    GUIWindow2::init_construct();
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    setDefaultSizeAndPlace(2);
    setTitle(Morvik::translate("Выберите класс"), 1);
    setIsForeground(true);
    items_ = GUIFrame::frame(getClientWidth(), getClientHeight());
    addWidget(items_);
}

// Starts by clearing, so a second call replaces the panels and does not double them. Needs items_,
// so init_construct must have run.
void GUISelectClass::setData() {
    clearData();
    // Every opening starts from the built spacing: a narrow opening before
    // must not leave its gaps to this one.
    int const margin = int(XY(10));
    items_->setLayout(LayoutRow, int(XY(20)));
    items_->setClientMargin(margin, margin, margin, margin);

    // Copies, so that sorting leaves World's table alone. Each panel again keeps its own copy of
    // its trend, so this vector may go when the method returns.
    std::vector<Trend> trends;
    for (auto const& [id, trend] : World::sharedInstance().getTrends()) trends.push_back(trend);
    std::stable_sort(trends.begin(), trends.end(), trendSortFunc);

    int const w = items_->getClientWidth(), space = items_->getLayoutSpace();
    int const h = items_->getClientHeight();
    // Three panels with two gaps between them, whatever the number of classes. For w = 1240 and
    // space = 20 this gives (1240 - 40) / 3 = 400; the division drops any remainder.
    int width = (w - 2 * space) / 3;
    int const half = h / 2;
    // Never wider than half the height: three such panels then share the
    // row with equal gaps.
    if (half < width) {
        // Two gaps between the panels and one at each end. With w = 1240 and h = 700, half is 350,
        // below 400, so gap is (1240 - 1050) / 4 = 47. It cannot turn negative: half < width
        // already means that three halves fit into w.
        int const gap = (w - 3 * half) / 4;
        items_->setLayout(LayoutRow, gap);
        items_->setClientMargin(gap, margin, gap, margin);
        width = half;
    }
    for (Trend const& trend : trends)
        items_->addWidget(GUISelectClassItem::selectClassItem(trend, width, h));
}

// Empties the frame but keeps it, so setData can fill the same items_ at the next opening.
void GUISelectClass::clearData() {
    items_->removeAllWidgets(false);
}

// The panels are built before the base class opens the window, so its opening code already finds
// them in place. Building here also picks up the player's present looks and the present class
// table.
void GUISelectClass::onOpen() {
    setData();
    GUIWindow2::onOpen();
}

void GUISelectClass::onClose() {
    clearData();
    GUIWindow2::onClose();
}

// Adds nothing to the base handling: the "Выбрать" buttons work through their own push action, not
// through this call.
void GUISelectClass::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    GUIWindow2::onWidgetAction(sender, eventId, evt, param);
}

// ---- A class panel ----

GUISelectClassItem::GUISelectClassItem(Trend const& trend, int width, int height)
    : GUIFrame(width, height), trend_(trend) {}

GUISelectClassItem::~GUISelectClassItem() = default;

// Layout and margins come first, since the parts added below size themselves from the panel's
// client area.
void GUISelectClassItem::init_construct() {
    GUIFrame::init_construct();
    int const margin = int(XY(8));
    setLayout(LayoutColumn, 0);
    setClientMargin(margin, margin, margin, margin);
    setLayoutAnchor(AnchorCenterX | AnchorTop);
    addTileset(Tileset::tilesetWithPattern(
        0, "static/data/gui/tilesets/general/frames/panel_dark_yellow_", 8));
    // Each part keyed by the count before it, so they read from the top in
    // the order added.
    addCharacterFrame();
    addSeparator_();
    addTitleFrame();
    addSeparator_();
    addDescriptionFrame();
    addSeparator_();
    addMagicFrame();
    addButton();
}

// The count is taken before the separator goes in, so parts and separators share one rising
// sequence: figure 0, separator 1, title 2, and so on to the magic part at 6.
void GUISelectClassItem::addSeparator_() {
    addWidget(
        GUISeparator::createWithImage("static/data/gui/separators/horizontal_yellow.png", 0, false),
        -1, getWidgetCount());
}

void GUISelectClassItem::addCharacterFrame() {
    // The largest scale at which the 410 by 402 picture fits both ways. A client area 205 wide and
    // 804 high gives min(2, 0.5) = 0.5 and a frame of 205 by 201. The offsets and scales of the
    // figure, logo and name below are multiplied by s, so they keep their place on the picture.
    float const s = std::min(float(getClientHeight()) / 402, float(getClientWidth()) / 410);
    auto frame = GUIFrame::frame(int(s * 410), int(s * 402));
    int const margin = int(XY(4));
    frame->setClientMargin(margin, margin, margin, margin);
    int const w = frame->getWidth(), h = frame->getHeight();

    hall_ = GUILazySprite::lazySprite("static/data/gui/userInfo/userInfoHall.jpg", 0);
    hall_->setIsPined(true);
    hall_->setSpriteScale(s);
    hall_->setPosition(w / 2, h / 2, AnchorCenterX | AnchorCenterY);
    frame->addWidget(hall_, 1);

    // Kept as a member because clientUpdate hands it over together with the figure on each update.
    gear_ = GUISimpleGear::simpleGear(180);
    gear_->setIsPined(true);
    gear_->setPosition(w / 2, h / 2, AnchorCenterX | AnchorCenterY);
    frame->addWidget(gear_, 11);

    // The player's own figure in the class's sample equipment; pieces
    // without a template or a slot stay off.
    World& world = World::sharedInstance();
    // Maps item template id to the mask of the slot it is worn in. The key is the template, so a
    // template listed twice makes one entry.
    AmfLongMap<int> parts;
    for (auto const& [key, tplId] : trend_.get<"equipment">()) {
        ItemTpl const* tpl = world.getItemTplById(tplId);
        Slot const* slot = tpl ? world.getSlotById(tpl->get<"slotId">()) : nullptr;
        if (slot) parts[tplId] = slot->getMask();
    }
    UserVO const& user = world.user();
    // Gender and looks come from the player, the equipment from the class. The figure is held by
    // its horizontal middle: for s = 0.5 and w = 205 it stands at (102.5, 40).
    figure_ = BattleSprite::battleSprite();
    figure_->setAnchorPoint({0.5f, 0});
    figure_->setFramesOffset(0, 0);
    figure_->setScale(s);
    figure_->setPosition(engine::Point{float(w) / 2, s * 80});
    figure_->initFromSkeletonName(user.getGender(), user.getLooks(), parts, "", nullptr);
    frame->addChild(figure_, 2);

    auto logo = GUILazySprite::lazySprite(trend_.get<"classLogo">(), 0);
    logo->setIsPined(true);
    logo->setSpriteScale(s * 1.5f);
    // Negative offsets push the logo's corner a little outside the frame: -10 and -10 at s = 0.5.
    logo->setPosition(int(s * -20), int(s * -20), AnchorLeft | AnchorBottom);
    frame->addWidget(logo, 3);

    auto title = classLabel(trend_.get<"title">(), "static/data/font/login_large.fnt", 0, 0);
    title->setIsPined(true);
    title->setLabelScale(s * 0.5f);
    title->setPosition(w / 2, int(s * 60), AnchorCenterX | AnchorCenterY);
    frame->addWidget(title, 4);
    addWidget(frame, 0, getWidgetCount());
}

void GUISelectClassItem::addTitleFrame() {
    auto frame = GUIFrame::frame(getClientWidth(), 0);
    frame->setIsAutoHeight(true);
    frame->setLayout(LayoutColumn, 0);
    frame->setClientMargin(0, int(XY(10)), 0, int(XY(10)));
    frame->addWidget(
        classLabel(trend_.get<"shortClassDescription">(), Gui::Default::Font::largeFont(), 0, 0));
    addWidget(frame, 0, getWidgetCount());
}

void GUISelectClassItem::addDescriptionFrame() {
    // The height is fixed here, unlike in the title and magic frames, so the length of the text
    // does not shift the parts below.
    auto frame = GUIFrame::frame(getClientWidth(), int(XY(140)));
    frame->setLayout(LayoutColumn, 0);
    frame->addWidget(classLabel(trend_.get<"classDescription">(), Gui::Default::Font::normalFont(),
                                frame->getClientWidth(), 1));
    addWidget(frame, 0, getWidgetCount());
}

void GUISelectClassItem::addMagicFrame() {
    auto frame = GUIFrame::frame(getClientWidth(), 0);
    frame->setIsAutoHeight(true);
    frame->setLayout(LayoutColumn, int(XY(10)));
    frame->setClientMargin(0, int(XY(10)), 0, int(XY(10)));
    auto label = classLabel(Morvik::translate("Доступная магия"), Gui::Default::Font::normalFont(),
                            frame->getClientWidth(), 1);
    magicRow_ = GUIFrame::frame(frame->getClientWidth(), 0);
    magicRow_->setIsAutoHeight(true);
    magicRow_->setLayout(LayoutRow, int(XY(10)));
    // The main school's column is taller by its "основная" line; anchoring at the top lets the
    // icons of all columns start at one height.
    magicRow_->setLayoutAnchor(AnchorCenterX | AnchorTop);

    // The main school second, after the first further one; a class without
    // further schools shows none.
    AmfLongMap<int> const& secondary = trend_.get<"secondarySpellDmgTypes">();
    int const n = int(secondary.size());
    // n further schools plus the main one make n + 1 columns with n gaps. A row of 320 with gaps
    // of 10 and n = 2 gives (320 - 20) / 3 = 100 each. With n = 0 the divisor is still 1 and the
    // loop adds no column.
    int const width = (magicRow_->getClientWidth() - magicRow_->getLayoutSpace() * n) / (n + 1);
    bool first = true;
    for (auto const& [key, schoolId] : secondary) {
        magicRow_->addWidget(GUITrendMagic::trendMagic(schoolId, width, false));
        if (first)
            magicRow_->addWidget(
                GUITrendMagic::trendMagic(trend_.get<"spellDmgType">(), width, true));
        first = false;
    }
    // The label above the row: a column stacks its first child lowest.
    frame->addWidget(magicRow_);
    frame->addWidget(label);
    addWidget(frame, 0, getWidgetCount());
}

void GUISelectClassItem::addButton() {
    button_ = makeFrameButton(Morvik::translate("Выбрать"), "Green");
    button_->setIsPined(true);
    button_->setPosition(getClientLeft() + getClientWidth() / 2, getClientBottom(),
                         AnchorCenterX | AnchorBottom);
    // A plain this is enough, because the panel owns the button. A shared pointer to the panel in
    // here would form a cycle and keep the panel alive after clearData.
    button_->setPushAction([this] { onSelectButton(); });
    addWidget(button_);
}

// The item is looked up at the push, not when the panel is built. If it is not found, the method
// returns before the close, so the window stays open.
void GUISelectClassItem::onSelectButton() {
    World& world = World::sharedInstance();
    NpcItem const* item = world.getNpcItemById(trend_.get<"itemId">());
    if (!item) return;
    world.user().buyNpcItem(*item, 1, "");
    scheduleCloseModule(kSelectClassModule);
}

void GUISelectClassItem::clientUpdate(float dt) {
    if (figure_ && gear_) driveIdleFigure(*figure_, *gear_, "userinfo");
    GUIFrame::clientUpdate(dt);
}

// ---- A school column ----

GUITrendMagic::GUITrendMagic(int schoolId, int width, bool main)
    : GUIFrame(width, 0), schoolId_(schoolId), main_(main) {}

GUITrendMagic::~GUITrendMagic() = default;

// Height and layout are set before the lookup, so an unknown school still leaves a column of the
// given width that takes its place in the row.
void GUITrendMagic::init_construct() {
    GUIFrame::init_construct();
    setIsAutoHeight(true);
    setLayout(LayoutColumn, 0);
    DmgType const* school = World::sharedInstance().getDmgTypeById(schoolId_);
    if (!school) return;
    // From the top: icon, name, "основная"; a column stacks its first child lowest.
    if (main_)
        addWidget(
            classLabel(Morvik::translate("основная"), Gui::Default::Font::normalFont(), 0, 0));
    addWidget(classLabel(school->get<"classTitle">(), Gui::Default::Font::largeFont(), 0, 0));
    addWidget(GUILazySprite::lazySprite(school->get<"classIcon">(), 0));
}
