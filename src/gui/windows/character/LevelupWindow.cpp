// Gui::Levelup::Window. GL thread only.
#include "gui/windows/character/LevelupWindow.h"

#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUIMoney.h"
#include "gui/controls/GUISeparator.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/ButtonLayers.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/GUIAlert.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/character/UpgradeWindowBase.h"
#include "templates/Npc.h"
#include "templates/ProgressionTemplates.h"
#include "user/UserVO.h"
#include "world/Locale.h"
#include "world/World.h"

#include <algorithm>

namespace Gui::Levelup {

namespace {

constexpr char const* kNormalFont = "static/data/font/normal.fnt";
constexpr char const* kPanel = "static/data/gui/panels/panel10";
// The window opened (GUIWindow2's announcement).
constexpr int kActionOpened = 315;

// The level's number, bold in the level-up green.
std::string levelTag(Level const& level) {
    // Builds rich text markup that both the headline and the award line embed: level 12 gives
    // "{sys 12, #47610e}".
    return "{sys " + Utils::itoa(level.get<"level">()) + ", #47610e}";
}

// A width of 0 lets the view grow with its text, as the award line beside the money does; any
// other width is fixed. The decoration is pushed before the text is set, so that the text is built
// with it.
std::shared_ptr<GUICustomRichTextView> richText(engine::Size const& size, std::string const& text,
                                                TextDecoration const& decoration) {
    auto view = GUICustomRichTextView::customRichText(size);
    if (size.width == 0) view->setIsAutoWidth(true);
    view->pushDecoration(decoration);
    view->setText(text, 0, false);
    return view;
}

TextDecoration normalText() {
    TextDecoration decoration;
    decoration.setFontFace(kNormalFont);
    decoration.color = Gui::Default::Color("standart");
    return decoration;
}

using PressableFrame = Gui::Button::ActionAdapter::Widget<GUIFrame>;

} // namespace

int infoTableListPanelHeight() {
    // Each part is cut to a whole number before the sum. If XY(n) gave 0.75 n, this would be 30 +
    // 3 × 67 = 231, while cutting the sum once would give 232.
    return int(XY(40)) + 3 * int(XY(90));
}

Window::Window() : GUIWindow2("levelUp", WithTitle) {}

Window::~Window() = default;

void Window::init_construct() {
    GUIWindow2::init_construct();
    setIsModal(true);
    setDelaydOpenAfterFight(true);
    // The ribbon stands where the skin's top row was.
    setClientMargin(getClientLeft(), getClientBottom(), getClientRight(),
                    getClientTop() - int(XY(70)));
    if (auto const& skin = getSkin()) {
        skin->setTile(7, "", false);
        skin->setTile(8, "", false);
        skin->setTile(9, "", true);
    }
    setSoundForAction(kActionOpened, "morvik_level_up");
}

// Called on opening and on closing. Without a main frame there is nothing to drop, so a repeated
// call returns at once. The button is released too, so getContinueButton gives null between
// openings.
void Window::clear() {
    if (!mainFrame_) return;
    mainFrame_->removeAllWidgets();
    removeWidget(mainFrame_);
    mainFrame_.reset();
    continueButton_.reset();
}

// Builds the contents for the level the player has at this moment. It overwrites mainFrame_
// without detaching an earlier frame, so clear must run first, as onOpen does.
void Window::setupWidgets() {
    // The window object can be opened again, so size, position and automatic height start afresh
    // here; the end of this method leaves the height fixed.
    setWidthAndHeight(0, 0);
    setPosition(0, 0, AnchorLeft | AnchorBottom);
    setIsCloseButton(false);
    setWidth(int(XY(1330)));
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorCenterX | AnchorTop);
    setIsAutoHeight(true);

    World& world = World::sharedInstance();
    UserVO const& user = world.user();
    Level const* level = world.getLevelById(user.getLevel());
    // Leaves before mainFrame_ is made, so a level without a record has no contents and a later
    // clear has nothing to do.
    if (!level) return;

    mainFrame_ = GUIFrame::frame(getClientWidth(), 0);
    mainFrame_->setLayout(LayoutColumn, 0);
    mainFrame_->setLayoutAnchor(AnchorCenterX | AnchorTop);
    mainFrame_->setIsAutoHeight(true);
    mainFrame_->setClientMargin(0, int(XY(20)), 0, 0);

    auto content = GUIFrame::frame(mainFrame_->getClientWidth(), 0);
    content->setLayout(LayoutColumn, 0);
    content->setLayoutAnchor(AnchorRight | AnchorTop);
    content->setIsAutoHeight(true);
    content->setClientMargin(int(XY(20)), 0, 0, int(XY(100)));

    // The room left of it is the NPC portrait's.
    auto inner = GUIFrame::frame(content->getClientWidth() - int(XY(300)), 0);
    inner->setLayout(LayoutColumn, 0);
    inner->setLayoutAnchor(AnchorCenterX | AnchorTop);
    inner->setIsAutoHeight(true);

    std::string const line = Morvik::format(
        Morvik::translate("Теперь Вам доступны предметы %s уровня!"), levelTag(*level));
    auto row = GUIFrame::frame(inner->getClientWidth(), 0);
    row->setLayout(LayoutRow, int(XY(10)));
    row->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    row->setIsAutoHeight(true);
    row->setClientMargin(0, int(XY(10)), int(XY(30)), 0);
    auto textColumn = GUIFrame::frame(0, 0);
    textColumn->setLayout(LayoutColumn, 0);
    textColumn->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    textColumn->setIsAutoHeight(true);
    auto more = Modules::Upgrade::WindowBase::createLinkButton(Morvik::translate("Уровни игрока"),
                                                               level->get<"link">());
    // Shown even without a page: the web window then opens empty.
    more->setIsVisible(true);
    row->addWidget(textColumn);
    row->addWidget(more);
    // Needs both children in the row, because the column takes the width that the link button
    // leaves. The text below is sized from the result; with the column's initial width of 0 it
    // would switch to automatic width instead.
    Gui::Layout::setWidgetWidthToMax(textColumn.get());
    TextDecoration lineLook;
    lineLook.setFontFace("static/data/font/large.fnt");
    lineLook.color = Modules::Upgrade::kStepTextColor;
    lineLook.align = 2;
    textColumn->addWidget(richText({float(textColumn->getClientWidth()), 0}, line, lineLook));

    std::shared_ptr<GUIListPanel> items;
    if (!level->get<"items">().empty()) setupItems(items, *inner, level->get<"items">());
    // The level line above the items: a column stacks its first child lowest.
    inner->addWidget(items);
    inner->addWidget(row);

    // Kind 1 takes the "sadarNpc" record, and every other kind takes "valorNpc".
    int const npcId = user.getKind() == 1 ? level->get<"sadarNpc">() : level->get<"valorNpc">();
    Npc const* npc = world.getNpcById(npcId);
    // The portrait is created even when the NPC is unknown, just with an empty path, so the
    // placing below needs no check.
    auto portrait = GUILazySprite::lazySprite(npc ? npc->get<"picture">() : std::string(), 0);
    portrait->setIsPined(true);
    content->addWidget(inner);

    std::vector<LevelInfo const*> infos;
    for (auto const& [id, info] : world.getLevelsInfo())
        if (info.get<"level">() == user.getLevel()) infos.push_back(&info);
    // The sort is stable, so news entries with the same "order" keep the sequence in which the
    // loop above met them.
    std::stable_sort(infos.begin(), infos.end(), [](LevelInfo const* a, LevelInfo const* b) {
        return a->get<"order">() < b->get<"order">();
    });
    std::shared_ptr<GUIFrame> table;
    setupInfoTable(table, *mainFrame_, *level, infos);

    // From the top: content, separator, award band.
    mainFrame_->addWidget(table, 5);
    mainFrame_->addWidget(GUISeparator::createWithImage("static/data/gui/panels/defaultH.png",
                                                        mainFrame_->getWidth(), false),
                          4);
    mainFrame_->addWidget(content, 1);
    setupDecor(*mainFrame_, 2);
    mainFrame_->addWidget(portrait, 3);
    addWidget(mainFrame_, 0);
    // The portrait hangs from the content's lower edge, XY(150) below it, and that edge is known
    // only once the column has been laid out.
    updateLayout();
    portrait->setPosition(int(XY(440)), content->getBottom() - int(XY(150)),
                          AnchorRight | AnchorBottom);
    // The heights are settled by now, so automatic sizing is switched off for both frames before
    // the window is centred by its final size.
    mainFrame_->setIsAutoHeight(false);
    setIsAutoHeight(false);
    setPositionToWinCenter(this, AnchorCenterX | AnchorCenterY);
}

// Hands back a new list through the first parameter; the caller adds it to the frame, which serves
// here only for its width. The height is XY(450) however many packs there are. The caller skips
// this for a level without items.
void Window::setupItems(std::shared_ptr<GUIListPanel>& list, GUIFrame& frame,
                        AmfLongMap<int> const& items) {
    list = GUIListPanel::listPanel(false, false);
    list->setListSpace(int(XY(8)));
    list->setClientMargin(0, 0, int(XY(30)), 0);
    list->setWidthAndHeight(frame.getClientWidth(), int(XY(450)));
    Modules::Upgrade::addItemPacks(list.get(), items);
}

// Builds the award band: the money block, then one block for each entry of infos in the given
// order, with the button underneath. The caller adds the finished table to the main frame.
void Window::setupInfoTable(std::shared_ptr<GUIFrame>& table, GUIFrame& mainFrame,
                            Level const& level, std::vector<LevelInfo const*> const& infos) {
    // The window's side margins are added back so that the band runs across them: a client width
    // of 1290 with margins of 20 and 20 gives 1330.
    table = GUIFrame::frame(mainFrame.getClientWidth() + getClientLeft() + getClientRight(), 0);
    table->setLayout(LayoutColumn, int(XY(20)));
    table->setLayoutAnchor(AnchorCenterX | AnchorTop);
    table->setIsAutoHeight(true);
    table->setClientMargin(int(XY(20)), 0, int(XY(20)), int(XY(20)));
    // Only the middle band of the panel is drawn.
    if (auto skin = Tileset::tilesetWithPattern(0, "static/data/gui/panels/default", 8)) {
        for (int tile : {1, 2, 3, 7, 8}) skin->setTile(tile, "", false);
        skin->setTile(9, "", true);
        table->addTileset(skin);
    }

    auto blocks = GUIFrame::frame(table->getClientWidth(), 0);
    blocks->setLayout(LayoutBlock, 0);
    blocks->setLayoutAnchor(AnchorCenterX | AnchorTop);
    blocks->setIsAutoHeight(true);
    std::shared_ptr<GUIFrame> block;
    engine::Size iconSize;
    // Must come before the news blocks, because it fills iconSize, which they use to line up with
    // the money icon.
    setupMoneyBlock(block, iconSize, *blocks, level);
    blocks->addWidget(block);
    for (LevelInfo const* info : infos) {
        // Each call points block at a new frame, so the one variable serves for all of them once
        // the previous frame has been added.
        setupInfoBlock(block, *blocks, *info, iconSize);
        blocks->addWidget(block);
    }
    // Added first: the column shows it below the blocks.
    setupContinueButton(*table);
    // Two news entries make three blocks with the money and are shown in full. From three entries,
    // so four blocks, they go into a list of fixed height.
    if (infos.size() < 3) {
        table->addWidget(blocks);
        return;
    }
    auto list = GUIListPanel::listPanel(false, false);
    list->setWidthAndHeight(table->getWidth(), infoTableListPanelHeight());
    // The table's top margin moves into the list. It has to be read here, before the next call
    // sets it to 0, or the space above the first block would be lost.
    list->setListMargin(0, 0, 0, table->getClientTop());
    table->setClientMargin(table->getClientLeft(), table->getClientBottom(),
                           table->getClientRight(), 0);
    list->addListItem(blocks);
    table->addWidget(list);
}

// The band is narrower than the block by half an icon and sits at its right, which leaves room for
// the icon centred on the band's left edge. With a width of 1000 and an icon of 90, the band is
// 955 wide and its text starts XY(8) + 45 in, clear of the icon.
void Window::setupMoneyBlock(std::shared_ptr<GUIFrame>& block, engine::Size& iconSize,
                             GUIFrame& blocksFrame, Level const& level) {
    int const w = blocksFrame.getClientWidth();
    block = GUIFrame::frame(w, 0);
    block->setLayout(LayoutColumn, 0);
    block->setLayoutAnchor(AnchorRight | AnchorTop);
    block->setIsAutoHeight(true);

    // Half of it stands out to the left of the band.
    auto icon = GUISprite::spriteWithName("static/data/gui/moneyAwardIcon.png", false);
    icon->setIsPined(true);
    icon->setPosition(0, 0, AnchorCenterX | AnchorBottom);
    iconSize = {float(icon->getWidth()), float(icon->getHeight())};
    int const half = icon->getWidth() / 2;

    auto band = GUIFrame::frame(w - half, icon->getHeight());
    band->setLayout(LayoutRow, 0);
    band->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    band->setClientMargin(int(XY(8)) + half, 0, 0, 0);
    band->addTileset(Tileset::tilesetWithPattern(0, kPanel, 8));
    std::string const text =
        Morvik::format(Morvik::translate("За достижение %s уровня Вы получаете в награду"),
                       levelTag(level)) +
        " ";
    auto money = GUIMoney::createMoneyWithSize(false, false, {});
    money->setMoney(level.get<"money">(), true);
    band->addWidget(icon);
    band->addWidget(richText({0, 0}, text, normalText()));
    band->addWidget(money);
    block->addWidget(band);
}

// Follows the layout of the money block with that block's icon size, so the icons and bands of all
// the blocks line up. Unlike there, the band may grow taller than the icon to fit a long text.
void Window::setupInfoBlock(std::shared_ptr<GUIFrame>& block, GUIFrame& blocksFrame,
                            LevelInfo const& info, engine::Size const& iconSize) {
    block = GUIFrame::frame(blocksFrame.getClientWidth(), 0);
    block->setLayout(LayoutColumn, 0);
    block->setLayoutAnchor(AnchorRight | AnchorTop);
    block->setIsAutoHeight(true);

    int const half = int(iconSize.width) / 2;
    std::string const link = info.get<"link">();
    // The link is captured by value, so a tap does not depend on the record. An entry with an
    // empty link has the same kind of band, but tapping it opens nothing.
    auto band = Morvik::create<PressableFrame>([link] {
        if (!link.empty())
            WindowsScreenPort::currentOrNone()->showWebWindow(Morvik::translate("Портал"), link,
                                                              true, true);
    });
    band->setWidth(block->getClientWidth() - half);
    band->setLayout(LayoutRow, 0);
    band->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    band->setIsAutoHeight(true);
    band->setClientMargin(half + int(XY(8)), 0, 0, 0);
    band->addTileset(Tileset::tilesetWithPattern(0, kPanel, 8));
    // Relies on the width and margins set above. The extra XY(8) keeps the text off the right
    // edge.
    auto text =
        richText({float(band->getClientWidth() - int(XY(8))), 0}, info.get<"text">(), normalText());
    auto icon = GUILazySprite::lazySprite(info.get<"icon">(), 0);
    // The picture takes the money icon's size instead of its own, so an odd-sized one cannot upset
    // the column.
    icon->setWidthAndHeight(int(iconSize.width), int(iconSize.height));
    icon->setIsPined(true);
    icon->setPosition(0, 0, AnchorCenterX | AnchorBottom);
    band->addWidget(icon);
    band->addWidget(text);
    band->updateLayout();
    // After the layout the band has the height of its text, and the icon sets the minimum: with an
    // icon of 90, a text of 40 gives 90 and a text of 120 gives 120. Automatic height goes off
    // before the value is set, so that a later layout does not replace it.
    int const height = std::max(band->getHeight(), int(iconSize.height));
    band->setIsAutoHeight(false);
    band->setHeight(height);
    block->addWidget(band);
}

void Window::setupContinueButton(GUIFrame& frame) {
    continueButton_ =
        makeFrameButton(Morvik::translate("Продолжить"), Gui::Default::Color("white"),
                        "static/data/font/small_gradient.fnt",
                        "static/data/gui/tilesets/general/buttons/btn_light_green_shadow_h34_");
    // The action holds a copy of the module name and not the window, so it does not rely on this
    // object when it runs.
    continueButton_->setPushAction([module = getModuleName()] { scheduleCloseModule(module); });
    frame.addWidget(continueButton_);
}

// Adds the ribbon with the title picture and fits the main frame to the ribbon. The size is
// changed first, because the picture and the decor are then placed from the frame's new width and
// height.
void Window::setupDecor(GUIFrame& mainFrame, int z) {
    auto decor = GUIFrame::frame();
    auto ribbon = GUIBatchSprite::batchSprite("static/data/gui/quests/ribbonWideRed.png", 1);
    ribbon->setIsPined(true);
    ribbon->setPosition(-int(XY(70)), int(XY(90)), AnchorLeft | AnchorTop);
    auto picture =
        GUISprite::spriteWithName(Morvik::Locale::localizedResource("gui/levelUp.png"), false);
    picture->setIsPined(true);
    decor->addWidget(ribbon);
    decor->addWidget(picture);
    // The ribbon overhangs the frame by XY(70) on each side; without its
    // picture the frame keeps its width rather than going below none.
    int const width = ribbon->getWidth() - int(XY(140));
    // With XY(140) equal to 140, a ribbon of 1400 makes the frame 1260 wide. A ribbon of 140 or
    // less leaves the width alone.
    if (width > 0) mainFrame.setWidth(width);
    mainFrame.setHeight(std::max(mainFrame.getHeight(), ribbon->getHeight()));
    // Centres the title on the frame: a width of 1260 and a picture of 400 put its left edge at
    // 430.
    picture->setPosition((mainFrame.getWidth() - picture->getWidth()) / 2, int(XY(58)),
                         AnchorLeft | AnchorTop);
    decor->setIsPined(true);
    // Starts XY(20) below the frame's top edge, so the decor stands mostly above the contents and
    // overlaps them only slightly.
    decor->setPosition(0, mainFrame.getHeight() - int(XY(20)), AnchorLeft | AnchorBottom);
    mainFrame.addWidget(decor, z);
}

void Window::visit() {
    // An invisible or hidden window skips the opening effect as well as the drawing.
    if (!getIsVisible() || getIsHidden()) return;
    ::Detail::visitWithEffect(this, getEffectTime());
    GUIWindow2::visit();
}

// Drops old contents and builds new ones before the base class handles the opening, so the window
// is already filled at that point. The level is read now, not when the opening was requested.
void Window::onOpen() {
    clear();
    World& world = World::sharedInstance();
    bool const known = world.getLevelById(world.user().getLevel()) != nullptr;
    if (known) setupWidgets();
    GUIWindow2::onOpen();
    // Nothing to announce for a level without its record.
    if (!known) close();
}

// The base class closes while the contents are still in place; they are dropped after that, and
// the daily bonus check is asked for last.
void Window::onClose() {
    GUIWindow2::onClose();
    clear();
    WindowsScreenPort::currentOrNone()->checkMinLevelForDailyBonus();
}

} // namespace Gui::Levelup
