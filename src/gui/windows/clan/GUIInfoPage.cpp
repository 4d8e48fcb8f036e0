// GUIInfoPage. GL thread only.
#include "gui/windows/clan/GUIInfoPage.h"

#include "app/bus/Model.h"
#include "app/platform/MorvikPlatforms.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/HtmlColor.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUIProgressBar.h"
#include "gui/controls/GUISeparator.h"
#include "gui/controls/GUISprite.h"
#include "gui/controls/GUITextEdit.h"
#include "gui/core/Defaults.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/richtext/GUIRichTextEdit.h"
#include "gui/toolkit/DefaultButtons.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/clan/ClanKit.h"
#include "messages/records/UserInfoParts.h"
#include "network/commands/GameCommands.h"
#include "templates/ClanTemplates.h"
#include "templates/FeatureSettings.h"
#include "templates/PresentationTemplates.h"
#include "user/ClanVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <cmath>

namespace Request = Morvik::Network::Default::Request;

namespace {

constexpr char const* kYellow =
    "static/data/gui/tilesets/general/buttons/btn_light_yellow_shadow_h34_";
constexpr char const* kYellowPressed =
    "static/data/gui/tilesets/general/buttons/btn_light_yellow_pressed_h34_";
constexpr char const* kHugeFont = "static/data/font/huge.fnt";
constexpr char const* kObligations =
    "Клан будет расформирован после выполнения всех своих обязательств";
// refresh caps the level at this value before adding 1, so level 2 aims at 3 and level 4 at 5,
// while level 5 still aims at 5 rather than at a sixth level.
constexpr int kLastLevel = 4;

std::shared_ptr<GUIFrame> autoFrame(int layout, int spacing, int anchor) {
    auto frame = GUIFrame::frameAuto();
    frame->setLayout(layout, spacing);
    frame->setLayoutAnchor(anchor);
    return frame;
}

// A frame of that width whose height follows its children.
std::shared_ptr<GUIFrame> wideFrame(int width, int layout, int spacing, int anchor) {
    auto frame = GUIFrame::frame(width, 0);
    frame->setIsAutoHeight(true);
    frame->setLayout(layout, spacing);
    frame->setLayoutAnchor(anchor);
    return frame;
}

// H after one floating-point step, truncated toward zero.
int less(int h, float amount) {
    return int(float(h) - amount);
}

ClanVO const& ownClan() {
    return World::sharedInstance().user().getClan();
}

// Id 0 stands for "no clan" on both sides, so a player without a clan is never at war, whatever
// the opponent field holds.
bool atWar() {
    ClanVO const& clan = ownClan();
    return clan.getId() != 0 && clan.getOppClan().getId() != 0;
}

} // namespace

// Handed out by reference because clientUpdate both counts it down and resets it. From 2, one
// update leaves 1 and does nothing more; the next reaches 0, reads the screen height and sets 2
// again.
int& GUIInfoPage::keyboardCheckCounter() {
    static int counter = 2;
    return counter;
}

// Stores the arguments and builds no widgets; that is left to init_construct. The sheet is held
// weakly, so the page does not keep it alive.
GUIInfoPage::GUIInfoPage(std::string const& icon, std::string const& title, engine::Size size,
                         std::shared_ptr<GUIPropertySheet> const& sheet)
    : GUIPropertyPage(icon, title), sheet_(sheet), size_(size) {}

GUIInfoPage::~GUIInfoPage() = default;

// Builds the widget tree from the outside in, then fills it from the model, and registers for
// events last. Many widths are read from frames made a few lines earlier, so moving a block
// usually means moving what it measures too.
void GUIInfoPage::init_construct() {
    namespace DB = Gui::Default::Button;
    GUIPropertyPage::init_construct();
    setLayout(LayoutColumn, Gui::Clan::units(10));
    setLayoutAnchor(AnchorCenterX | AnchorTop);
    setWidthAndHeight(int(size_.width), int(size_.height));

    mainList_ = GUIListPanel::listPanel(false, false);
    mainList_->setWidthAndHeight(getClientWidth(), getClientHeight());
    mainList_->setListSpace(Gui::Clan::units(10));
    mainList_->setListItemsAnchor(AnchorCenterX | AnchorTop);
    mainList_->setListMargin(0, Gui::Clan::units(10), 0, 0);
    addWidget(mainList_);
    int const w0 = mainList_->getListClientWidth();

    dissolveBlock_ = wideFrame(w0, LayoutRow, Gui::Clan::units(10), AnchorCenterX | AnchorBottom);
    dissolveGroup_ = autoFrame(LayoutColumn, Gui::Clan::units(10), AnchorCenterX | AnchorCenterY);
    // Hidden until showingDissolveFrame decides. That method returns early for a player without a
    // clan, so this is the state such a player keeps.
    dissolveGroup_->setIsVisible(false);
    dissolveBlock_->addWidget(dissolveGroup_);

    descripBlock_ = autoFrame(LayoutColumn, Gui::Clan::units(10), AnchorCenterX | AnchorCenterY);
    descripList_ = GUIListPanel::listPanel(false, false);
    descripList_->setWidthAndHeight(w0, Gui::Clan::units(20));
    descripList_->setListItemsAnchor(AnchorLeft | AnchorTop);
    // The margins go on the list before the edit field is made, because the field takes its width
    // from the list's client width.
    int const side = int(XY(50) - XY(16));
    descripList_->setListMargin(side, 0, side, 0);
    descripList_->setStickMode(GUIListPanel::StickStart);
    descripEdit_ = GUIRichTextEdit::textEdit("static/data/font/large.fnt",
                                             descripList_->getListClientWidth(), 0);
    // Makes the field report to onWidgetAction, which handles both a press on it and its detach
    // event.
    descripEdit_->setDelegate(this, 0);
    descripEdit_->setDefaults();
    descripEdit_->setDetachWhenLooseFocuse(false);
    descripEdit_->setKeyboardType(3);
    // A player's text: its view shows it as it stands, never as mark-up.
    descripEdit_->setPlainView(true);
    descripList_->addListItem(descripEdit_);
    descripBlock_->addWidget(descripList_);
    separator_ =
        GUISeparator::createWithImage("static/data/gui/separators/horizontal_yellow.png", 0, false);
    separator_->setSeparatorLength(w0);
    descripBlock_->addWidget(separator_);
    headerRow_ = wideFrame(w0, LayoutRow, 0, AnchorCenterX | AnchorCenterY);
    headerLabel_ =
        GUILabel::labelWithString(Morvik::translate("Описание клана"), kHugeFont, 0, 0, false);
    headerLabel_->setColor(Gui::Default::Color("standart"));
    headerRow_->addWidget(headerLabel_);
    descripButtons_ = autoFrame(LayoutRow, Gui::Clan::units(10), AnchorCenterX | AnchorCenterY);
    headerRow_->addWidget(descripButtons_);
    descripBlock_->addWidget(headerRow_);

    // Turns a button's action into a push event for onWidgetAction, so these buttons share one
    // handler with the widgets that use the page as delegate. The button is captured as a raw
    // pointer: a shared_ptr inside its own action would make the button own itself and never be
    // freed.
    auto const forward = [this](std::shared_ptr<GUIFrame> const& button) {
        GUIWidget* sender = button.get();
        return [this, sender] { onWidgetAction(sender, 0, EvtWidgetPush, {}); };
    };
    auto const thin = [&](char const* text) {
        auto button = DB::createThinButtonFrame(Morvik::translate(text));
        button->setAction(forward(button));
        descripButtons_->addWidget(button);
        return std::shared_ptr<GUIFrame>(button);
    };
    editButton_ = thin("Редактировать описание");
    saveButton_ = thin("Сохранить");
    cancelButton_ = thin("Отмена");
    // Collects the buttons that later get one common width. Save and cancel are left out and keep
    // their own.
    std::vector<std::shared_ptr<GUIFrame>> equal{editButton_};
    UserVO const& user = World::sharedInstance().user();
    // Leadership is read once here. For other players hideCheckbox_ stays null, so code that uses
    // it must test it first.
    if (user.isMeClanLeader()) {
        int const fashion = ownClan().getFashionId();
        auto box = DB::createThinCheckboxFrame(Morvik::translate("Скрыть описание"));
        box->setOpacity(fashion != 0 ? 255 : 155);
        // The box's event number carries the fashion id to toggleHideCheckbox_, where 0 means the
        // switch may not be turned. The dimmed look above and the forced unchecked state below
        // follow the same rule.
        box->setEvent(fashion);
        box->setIsChecked(user.getMode().get<5>() && fashion != 0);
        box->setAction(forward(box));
        hideCheckbox_ = box;
        descripButtons_->addWidget(box);
        equal.push_back(hideCheckbox_);
    }
    descripButtons_->setIsAutoHeight(false);

    clanPanel_ = wideFrame(int(float(w0) - XY(20)), LayoutRow, 0, AnchorLeft | AnchorTop);
    clanPanel_->setClientMargin(Gui::Clan::units(30), Gui::Clan::units(20), Gui::Clan::units(30),
                                Gui::Clan::units(20));
    clanPanel_->addTileset(Tileset::tilesetWithPattern(
        0, "static/data/gui/tilesets/general/frames/panel_dark_yellow_", 8));
    float const w = float(clanPanel_->getClientWidth());

    leftGroup_ = autoFrame(LayoutColumn, Gui::Clan::units(10), AnchorLeft | AnchorTop);
    taxBlock_ = autoFrame(LayoutColumn, Gui::Clan::units(10), AnchorCenterX | AnchorCenterY);
    leftGroup_->addWidget(taxBlock_);
    // The left side gets 0.4 of the panel's client width and the right column the rest: a width of
    // 500 splits into 200 and 300.
    emblemBlock_ =
        wideFrame(int(0.4f * w), LayoutRow, Gui::Clan::units(20), AnchorLeft | AnchorCenterY);
    emblem_ = GUILazySprite::lazySprite("", 0);
    emblemBlock_->addWidget(emblem_);
    auto names = autoFrame(LayoutColumn, Gui::Clan::units(4), AnchorLeft | AnchorCenterY);
    empireLabel_ = GUILabel::labelWithString("", Gui::Clan::kBoldFont, 0, 0, false);
    // The name wraps within what is left of the left share after two fixed amounts, held at 0 so
    // that a narrow panel cannot give a negative width.
    clanNameLabel_ = GUILabel::labelWithString(
        "", kHugeFont, std::max(0, int(0.4f * w - XY(20) - XY(124))), 0, true);
    names->addWidget(empireLabel_);
    names->addWidget(clanNameLabel_);
    emblemBlock_->addWidget(names);
    leftGroup_->addWidget(emblemBlock_);
    clanPanel_->addWidget(leftGroup_);

    rightColumn_ = wideFrame(int(w - 0.4f * w), LayoutColumn, Gui::Clan::units(10),
                             AnchorCenterX | AnchorCenterY);
    auto buttonsRow = autoFrame(LayoutRow, Gui::Clan::units(10), AnchorCenterX | AnchorCenterY);
    for (auto const& [code, caption] : {std::pair{"clanServices", "Услуги для клана"},
                                        std::pair{"clanProgress", "Репутация клана"}}) {
        Url const* url = World::sharedInstance().getUrlByName(code);
        // A web page that the game data does not list gets no button, and the row closes up around
        // the other one.
        if (!url) continue;
        // Title and address are copied into the action, so a later press does not depend on the
        // Url record still being there.
        std::string const title = url->get<2>();
        std::string const address = url->get<3>();
        int const margin = Gui::Clan::units(20);
        auto button = DB::Detail::createButtonFrame(
            kYellow, kYellowPressed, std::nullopt, margin, 0, margin, 0, Morvik::translate(caption),
            Gui::Clan::kNormalFont, Gui::Default::Color("title"), [title, address] {
                WindowsScreenPort::currentOrNone()->showWebWindow(title, address, true, true);
            });
        buttonsRow->addWidget(button);
        equal.push_back(button);
    }
    rightColumn_->addWidget(buttonsRow);

    // The negative spacing makes neighbours overlap, which draws the round tips over the ends of
    // the bar. The row reports presses to onWidgetAction, which answers with the explanatory
    // alert.
    progressRow_ = autoFrame(LayoutRow, -Gui::Clan::units(16), AnchorCenterX | AnchorCenterY);
    progressRow_->setDelegate(this, 0);
    // The tips are made before the bar because its length depends on them: a column of 300 with a
    // green tip 40 wide leaves 300 - 2 * 40 = 220. Both ends are counted at the green tip's width.
    auto greenTipFrame = createProgressTip(true, greenTip_);
    auto redTipFrame = createProgressTip(false, redTip_);
    progressBar_ = GUIProgressBar::progressBar(
        float(rightColumn_->getClientWidth() - 2 * greenTipFrame->getWidth()),
        "static/data/gui/tilesets/progressbars/fillbarEmpty",
        "static/data/gui/tilesets/progressbars/fillbarFilled", "");
    progressRow_->addWidget(progressBar_);
    progressRow_->addWidget(greenTipFrame, 0, 1);
    progressRow_->addWidget(redTipFrame, 0, 0);
    rightColumn_->addWidget(progressRow_);

    levelText_ = GUICustomRichTextView::customRichText(
        engine::Size{float(rightColumn_->getClientWidth()), 0});
    levelText_->setIsAutoHeight(true);
    TextDecoration decoration(true, Gui::Clan::kNormalFont, Gui::Default::Color("standart"));
    decoration.align = 2;
    levelText_->pushDecoration(decoration);
    rightColumn_->addWidget(levelText_);
    clanPanel_->addWidget(rightColumn_);

    // Widths of 120, 90 and 150 all become 150. Automatic width has to go off first, or the frame
    // would go back to fitting its content.
    int most = 0;
    for (auto const& button : equal) most = std::max(most, button->getWidth());
    for (auto const& button : equal) {
        button->setIsAutoWidth(false);
        button->setWidth(most);
    }
    // The right margin repeats the gap that centring leaves beside the web buttons: a column of
    // 300 with a row of 200 adds 50 to the fixed part. It must be worked out after the widths are
    // evened out, since they change that row's width.
    headerRow_->setClientMargin(
        Gui::Clan::units(50), 0,
        int(XY(40)) + (rightColumn_->getClientWidth() - buttonsRow->getClientWidth()) / 2, 0);

    // A press only opens the question; the request goes out from the "Да" button. Nothing on the
    // page changes here: setDissolutionState_ swaps the buttons when it next reads the clan's
    // removal time.
    dissolveButton_ = Gui::Clan::makeActionButton(
        Morvik::translate("Расформировать клан"), Gui::Clan::ButtonLook::Green, [] {
            Gui::Clan::showAlert(Morvik::translate("Вы действительно хотите расформировать клан?"),
                                 {GUIAlertButtonWithTag(Morvik::translate("Да"), "Green",
                                                        [] { Request::dissolveClan(); }),
                                  GUIAlertButtonWithTag(Morvik::translate("Нет"), "Red")});
        });
    undissolveButton_ = Gui::Clan::makeActionButton(
        Morvik::translate("Остановить расформирование"), Gui::Clan::ButtonLook::Red,
        [] { Request::undissolveClan(); }, "static/data/font/small_gradient.fnt", false);
    countdownLabel_ = GUILabel::labelWithString(Morvik::translate("Клан будет расформирован через"),
                                                Gui::Clan::kBoldFont, 0, 0, false);
    countdownLabel_->setColor(Gui::Default::Color("red"));
    dissolveGroup_->addWidget(dissolveButton_);
    dissolveGroup_->addWidget(undissolveButton_);
    dissolveGroup_->addWidget(countdownLabel_);

    mainList_->addListItem(clanPanel_);
    mainList_->addListItem(descripBlock_);
    mainList_->addListItem(dissolveBlock_);

    // The first fill. The values, visibility and text come before resizeDescripFrame because it
    // measures the finished blocks and may use the height of the text.
    refresh();
    showingDissolveFrame();
    showingDescripBtns();
    setDissolutionState_();
    switchToSaveDescrip(false);
    refreshDescripText();
    resizeDescripFrame();
    // The starting point for the keyboard watch; left at 0, the first check would take the normal
    // screen height for a change.
    lastHeight_ = MorvikPlatforms::getVisibleHeight();
    // Registered last, so an event cannot reach widgets that are not built yet. The codes match
    // the cases in onEvent; a new one needs an entry in both places.
    for (int code : {180, 183, 195, 196, 193, 177, 178})
        Model::sharedInstance()->addEventListener(static_cast<Evt>(code), this);
}

// Returns the round frame and hands its label back through the reference, so that refresh can
// later write the level into it.
std::shared_ptr<GUIFrame> GUIInfoPage::createProgressTip(bool green,
                                                         std::shared_ptr<GUILabel>& label) {
    auto frame = autoFrame(LayoutRow, 0, AnchorCenterX | AnchorCenterY);
    frame->addWidget(GUISprite::spriteWithName(green
                                                   ? "static/data/gui/clans/greenCircleFillbar.png"
                                                   : "static/data/gui/clans/redCircleFillbar.png"));
    label = GUILabel::labelWithString("", "static/data/font/normal_gradient.fnt", 0, 0, false);
    // The label is placed by hand over the circle, not laid out beside it. The sprite must already
    // be in the frame, because the frame's size comes from it: at a width of 40 the centre is 20,
    // moved left for green and right for red.
    label->setIsPined(true);
    float const x = float(frame->getClientWidth()) / 2 + (green ? -XY(8) : XY(2));
    label->setPosition(int(x), frame->getClientHeight() / 2, AnchorCenterX | AnchorCenterY);
    frame->addWidget(label);
    return frame;
}

bool GUIInfoPage::hasClan_() const {
    return ownClan().getId() != 0;
}

// Rewrites the clan panel from the model and can be called any number of times. It leaves the
// description and the dissolution buttons alone; refreshDescripText and setDissolutionState_
// handle those.
void GUIInfoPage::refresh() {
    World& world = World::sharedInstance();
    UserVO const& user = world.user();
    ClanVO const& clan = user.getClan();
    // An emblem id without a record leaves the picture as it was.
    if (ClanEmblem const* emblem = world.getClanEmblemById(clan.getEmblemId()))
        emblem_->loadImage(emblem->get<4>(), 0);
    bool const first = Gui::Clan::isFirstFaction(user.getKind());
    engine::Color3B const& colour = Gui::Clan::factionColor(user.getKind());
    empireLabel_->setColor(colour);
    clanNameLabel_->setColor(colour);
    empireLabel_->setString(Morvik::translate(first ? "Империя Садар" : "Империя Валор"));
    clanNameLabel_->setString(clan.getTitle());

    int const level = clan.getLevel();
    int const next = std::min(level, kLastLevel) + 1;
    ClanLevel const* nextLevel = world.getClanLevelByLevel(next);
    int const needed = nextLevel ? nextLevel->get<2>() : 0;
    // A missing level record and a threshold of 0 both skip the division, and the bar keeps its
    // last position. The product is taken as long long because 30000000 * 100 would overflow an
    // int. 450 of 600 gives 75; 700 of 600 gives 116, which is clamped to 101.
    if (needed != 0)
        progressBar_->setProgress(
            int(std::clamp<long long>((long long)clan.getExp() * 100 / needed, -1, 101)));
    std::string const green = HtmlColor(Gui::Default::Color("green")).format(HtmlColor::Hash);
    levelText_->setText(
        "<font color=" + green + ">" + Morvik::format(Morvik::translate("Клан %d уровня"), level) +
            "</font>  " + Morvik::translate("Опыт клана") + ": <font color=" + green + ">" +
            Morvik::format("%d/%d", clan.getExp(), needed) + "</font>",
        0, false);
    greenTip_->setString(Morvik::format("%s", level));
    redTip_->setString(Morvik::format("%s", next));

    // Emptied on each call, since refresh runs repeatedly and would otherwise stack up buttons.
    taxBlock_->removeAllWidgets(false);
    ClanSettings const& settings = world.getClanSettings();
    double const now = Morvik::Network::Default::getTime();
    double const paid = clan.getDissolveTime();
    int const minimum = settings.get<22>();
    // Three outcomes: the pay button from get<12>() seconds before the paid time runs out, the
    // note once the clan has reached the minimum level, and an empty block while a lower clan is
    // still paid well ahead. With a window of 432000 and 259200 seconds left, the button shows and
    // reads 3 days.
    if (now >= paid - settings.get<12>() && level < minimum) {
        // Overdue tax shows as paid for 0 days, not for a negative count.
        int const days = std::max(0, Utils::toIntClamped((paid - now) / 86400));
        // The amount as a whole number: streamed as a double, a million
        // would read "1e+06" and the money tag would show 1.
        std::string const caption =
            Morvik::format("{money %1%} " + Morvik::translate("Внести оплату (оплачено на %2%д.)"),
                           settings.get<11>(), days);
        taxBlock_->addWidget(Gui::Clan::makeActionButton(caption, Gui::Clan::ButtonLook::Green,
                                                         [] { Request::payClanTax(); }));
    } else if (level >= minimum) {
        auto note =
            GUILabel::labelWithString(Morvik::translate("Вам не нужно платить\nклановый налог"),
                                      Gui::Clan::kNormalFont, 0, 0, false);
        note->setColor(Gui::Default::Color("standart"));
        taxBlock_->addWidget(note);
    }
    // Spreads the left group to the height of the right column: 200 - 80 - 40 leaves a gap of 80,
    // and taller content gives 0. It comes last because the level text and the tax block set above
    // change the heights it reads.
    leftGroup_->setLayout(LayoutColumn,
                          std::max(0, rightColumn_->getHeight() - emblemBlock_->getHeight() -
                                          taxBlock_->getHeight()));
}

// Uses the same level setting as the tax block, so the level that ends the tax also takes away the
// dissolution buttons. Without a clan the visibility stays as it was.
void GUIInfoPage::showingDissolveFrame() {
    if (!hasClan_()) return;
    dissolveGroup_->setIsVisible(ownClan().getLevel() <
                                     World::sharedInstance().getClanSettings().get<22>() &&
                                 World::sharedInstance().user().isMeClanLeader());
}

// Gives the heading the room the buttons leave: in a row of 600 with buttons of 350 it gets 250,
// and with the buttons hidden all 600. Call it again after anything that shows, hides or resizes
// those buttons.
void GUIInfoPage::setHeaderLabel_() {
    headerLabel_->setStringWithAlign(
        Morvik::translate("Описание клана"),
        std::max(0, headerRow_->getClientWidth() -
                        (descripButtons_->getIsVisible() ? descripButtons_->getClientWidth() : 0)),
        0, false);
}

void GUIInfoPage::showingDescripBtns() {
    if (!hasClan_()) return;
    bool const leader = World::sharedInstance().user().isMeClanLeader();
    descripButtons_->setIsVisible(leader);
    // A player who is not the leader also gets the field locked, not just the buttons hidden. For
    // the leader the edit state is left alone, so a clan event arriving in the middle of editing
    // does not end it.
    if (!leader) {
        switchToSaveDescrip(false);
        resizeDescripFrame();
    }
    setHeaderLabel_();
}

// Locks or unlocks the field together with the buttons, so text can be changed only while save and
// cancel are offered. The keyboard and the hidden blocks are not touched here; callers handle
// those separately. The heading is measured again after the swap because the button row's width
// may have changed.
void GUIInfoPage::switchToSaveDescrip(bool on) {
    saveButton_->setIsVisible(on);
    cancelButton_->setIsVisible(on);
    editButton_->setIsVisible(!on);
    setHeaderLabel_();
    descripEdit_->setIsEnabled(on);
}

void GUIInfoPage::switchToDissolving(bool on) {
    dissolveButton_->setIsVisible(!on);
    undissolveButton_->setIsVisible(on);
    countdownLabel_->setIsVisible(on);
}

// Replaces the whole countdown text. It stays in place because clientUpdate rewrites the label
// only while countdown_ is above 0.
void GUIInfoPage::showObligations_() {
    countdownLabel_->setString(Morvik::translate(kObligations));
}

// A removal time of 0 means no dissolution is running. Otherwise the countdown is the distance to
// server time: 1000 against 940 gives 60 seconds, while 1000 against 1010 gives -10, which shows
// the obligations text if the clan is at war.
void GUIInfoPage::setDissolutionState_() {
    double const removeTime = ownClan().getRemoveTime();
    if (removeTime == 0) {
        countdown_ = 0;
        switchToDissolving(false);
        return;
    }
    countdown_ = removeTime - Morvik::Network::Default::getTime();
    if (countdown_ < 0 && atWar()) showObligations_();
    switchToDissolving(true);
}

// Takes the text from the model, not from the server; an empty description is replaced by a short
// notice.
void GUIInfoPage::refreshDescripText() {
    if (!hasClan_()) return;
    std::string const& text = ownClan().getDescription();
    fillDescripList(text.empty() ? Morvik::translate("У клана отсутствует описание") : text);
}

std::string GUIInfoPage::getDescripString() const {
    return descripEdit_->getString();
}

void GUIInfoPage::fillDescripList(std::string const& text) {
    descripEdit_->setString(text);
}

// The clan panel's visibility serves as the mode switch: shown means normal view, hidden means
// editing. Callers must therefore set it before calling this.
void GUIInfoPage::resizeDescripFrame() {
    int h = 0;
    if (clanPanel_->getIsVisible()) {
        // With XY leaving numbers unchanged, a list of 800, spacing 10, panel 200, dissolution
        // block 40, header 30 and separator 4 leaves 800 - 200 - 10 - 40 - 10 - 40 - 14 = 486.
        h = mainList_->getListClientHeight();
        float const space = float(mainList_->getListSpace());
        h = less(h, float(clanPanel_->getHeight()));
        h = less(h, space);
        h = less(h, float(dissolveBlock_->getHeight()));
        h = less(h, space);
        h = less(h, XY(10) + float(headerRow_->getHeight()));
        h = less(h, XY(10) + float(separator_->getHeight()));
        // When less than the minimum is left, the block stops fitting the window and takes the
        // height of its text, but at least the minimum: 286 left becomes 500 for a text of 500 and
        // 320 for a text of 100. The main list then scrolls.
        if (XY(320) > float(h)) h = int(std::max(float(descripList_->getContentHeight()), XY(320)));
    } else {
        engine::Point const top =
            mainList_->convertToWorldSpace({0, float(mainList_->getListClientHeight())});
        // The part of the GUI hidden at the bottom: a height of 800 with 500 visible gives 300. A
        // list top at 760 then has 460 above the keyboard, and 406 after a header of 30, a
        // separator of 4 and their gaps of 10.
        int const covered = WindowsScreenPort::currentOrNone()->getGuiHeight() -
                            MorvikPlatforms::getVisibleHeight();
        int const inList = less(mainList_->getListClientHeight() - headerRow_->getHeight(), XY(10));
        int aboveKeyboard = int(top.y) - covered;
        aboveKeyboard = less(aboveKeyboard, XY(10) + float(headerRow_->getHeight()));
        aboveKeyboard = less(aboveKeyboard, XY(10) + float(separator_->getHeight()));
        h = std::min(inList, aboveKeyboard);
    }
    descripList_->setWidthAndHeight(descripList_->getWidth(), std::max(0, h));
}

// Leaving edit mode also detaches the field from the keyboard, but entering it does not attach it;
// the edit button's branch does that itself. The height is not updated here, so resizeDescripFrame
// has to follow where the page stays on screen.
void GUIInfoPage::setRichTextEditMode(bool edit, bool stick) {
    clanPanel_->setIsVisible(!edit);
    dissolveBlock_->setIsVisible(!edit);
    if (!edit) descripEdit_->detachWithIME();
    if (stick) descripList_->setStickMode(edit ? GUIListPanel::StickEnd : GUIListPanel::StickStart);
}

// Reached from the field's detach event and from the height watch in clientUpdate. Unsaved text is
// not sent; the field keeps it until event 177 or 178 refills it from the model. The blocks are
// shown before the resize, which would otherwise use the editing layout.
void GUIInfoPage::keyboardWasClosed() {
    Request::getClanDescription();
    switchToSaveDescrip(false);
    setRichTextEditMode(false, true);
    resizeDescripFrame();
}

void GUIInfoPage::keyboardWasOpened() {
    resizeDescripFrame();
}

// Fills the page again, as the model may have changed while it was away. It does not bring hidden
// blocks back itself but relies on onUnload having done so.
void GUIInfoPage::onLoad() {
    refresh();
    showingDissolveFrame();
    showingDescripBtns();
    switchToSaveDescrip(false);
    resizeDescripFrame();
    Request::getClanDescription();
    Gui::Clan::putPageTitle(sheet_, "Информация о клане");
    Gui::Clan::setClanHelpStep("window_clan_info");
}

// Leaving the page during editing ends it without sending the text.
void GUIInfoPage::onUnload() {
    setRichTextEditMode(false, true);
}

// Events are grouped by how much they affect: leader and dissolution visibility, the whole page,
// or the description alone. Each group resizes last, because the earlier steps can change the
// heights being measured. The base class gets the event in every case.
void GUIInfoPage::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    switch (static_cast<int>(evt)) {
    case 183:
    case 193:
    case 195:
    case 196:
        showingDissolveFrame();
        showingDescripBtns();
        resizeDescripFrame();
        break;
    case 180:
        refresh();
        showingDissolveFrame();
        showingDescripBtns();
        setDissolutionState_();
        resizeDescripFrame();
        break;
    case 177:
    case 178:
        refreshDescripText();
        resizeDescripFrame();
        break;
    default:
        break;
    }
    GUIPropertyPage::onEvent(evt, sender, data);
}

void GUIInfoPage::clientUpdate(float dt) {
    // Between clan events the countdown runs on frame time alone. The step that takes it below 0
    // is the last to enter this block, so that is where the obligations text has to be set.
    if (countdown_ > 0) {
        countdownLabel_->setString(
            Morvik::format(Morvik::translate("Клан будет расформирован через %s"),
                           Utils::secondsToStr(Utils::toIntClamped(countdown_), false, 2)));
        countdown_ -= dt;
        if (countdown_ < 0 && atWar()) showObligations_();
    }
    if (descripEdit_) {
        int& counter = keyboardCheckCounter();
        if (counter > 0) --counter;
        if (counter == 0) {
            counter = 2;
            int const height = MorvikPlatforms::getVisibleHeight();
            // Waits for two equal readings, so a sliding keyboard causes one reaction, not one per
            // step. From 800, readings of 600, 500, 500 settle at 500, below 800, and the list is
            // fitted above the keyboard; 800, 800 after that counts as closed.
            if (height != lastHeight_) {
                // Kept from the first change of a run only; overwriting it each time would compare
                // the final height with one from the middle of the slide.
                if (!heightChanging_) heightBefore_ = lastHeight_;
                lastHeight_ = height;
                heightChanging_ = true;
            } else if (heightChanging_) {
                if (height < heightBefore_)
                    resizeDescripFrame();
                else
                    keyboardWasClosed();
                heightChanging_ = false;
            }
        }
    }
    GUIPropertyPage::clientUpdate(dt);
}

// The cast also gives null when there is no checkbox, which ends the call. An event number of 0
// leads to an explanation and leaves the box as it was.
void GUIInfoPage::toggleHideCheckbox_() {
    auto* box = dynamic_cast<Gui::Default::Button::Detail::CheckboxFrame*>(hideCheckbox_.get());
    if (!box) return;
    if (box->getEvent() == 0) {
        Gui::Clan::showAlert(
            Morvik::translate("Кланы, имеющие Клановый Герб, могут запретить просмотр информации о "
                              "своём клане пользователям, не состоящим в клане. Заказать Клановый "
                              "Герб можно, перейдя в") +
            " \"" + Morvik::translate("Услуги для клана") + "\"");
        return;
    }
    // The box flips at once, without waiting for an answer, and its new state is what is passed
    // on.
    box->setIsChecked(!box->getIsChecked());
    World::sharedInstance().user().setHideClanInfo(box->getIsChecked());
}

// Widgets are told apart by address. The null test on the sender matters because hideCheckbox_ may
// be null too, and two nulls would match. The base class is called after every branch.
void GUIInfoPage::onWidgetAction(GUIWidget* sender, int tag, int evt, WidgetParam param) {
    if (sender && sender == descripEdit_.get() && evt == EvtTextEditDetach) {
        keyboardWasClosed();
    } else if (sender && evt == EvtWidgetPush) {
        if (sender == editButton_.get()) {
            // The field is unlocked before the keyboard is attached, and the blocks are hidden
            // before the resize so that it picks the editing layout.
            clanPanel_->setIsVisible(false);
            dissolveBlock_->setIsVisible(false);
            descripList_->setStickMode(GUIListPanel::StickEnd);
            switchToSaveDescrip(true);
            descripEdit_->attachWithIME();
            resizeDescripFrame();
        } else if (sender == saveButton_.get()) {
            // The text can still be read after editing ends, since leaving edit mode and locking
            // the field do not clear it.
            setRichTextEditMode(false, true);
            Request::setClanDescription(getDescripString());
            switchToSaveDescrip(false);
            resizeDescripFrame();
        } else if (sender == cancelButton_.get()) {
            // No copy of the old text is kept on the page, so cancelling asks the server for the
            // saved one.
            Request::getClanDescription();
            switchToSaveDescrip(false);
            setRichTextEditMode(false, true);
            resizeDescripFrame();
        } else if (sender == progressRow_.get()) {
            Gui::Clan::showAlert(World::sharedInstance().getClanSettings().get<23>());
        } else if (sender == descripEdit_.get()) {
            // A press on the text itself makes room for it but, unlike the edit button, leaves the
            // buttons, the lock and the stick mode as they are.
            clanPanel_->setIsVisible(false);
            dissolveBlock_->setIsVisible(false);
            resizeDescripFrame();
        } else if (hideCheckbox_ && sender == hideCheckbox_.get()) {
            toggleHideCheckbox_();
        }
    }
    GUIPropertyPage::onWidgetAction(sender, tag, evt, param);
}
