/*
 * Shows a healer the injuries of another player, lets him choose which to treat and sends a paid
 * or a free request. openWithUser only asks the server; onEvent picks out the answer by its
 * number, stores it, builds the content and opens the window if there is an injury to list. Each
 * injury becomes an InjuryCheckBox, kept in rows_ under its index. The checked rows give the
 * costs, the costs give the proposed sum, and both give the profit, so a toggle rebuilds these
 * blocks in that order.
 */
#include "gui/windows/profiles/GUIHealerDialog.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "app/timer/ServerTime.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUIMoney.h"
#include "gui/controls/GUISeparator.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Defaults.h"
#include "gui/core/GUIRoot.h"
#include "gui/core/Tileset.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/MessageWindows.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/chat/GUIChatUser.h"
#include "gui/windows/profiles/GUIHealRequested.h"
#include "messages/records/ItemTplRecords.h"
#include "network/commands/GameCommands.h"
#include "templates/Settings.h"
#include "templates/SpellTemplates.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr Evt kEvtHealInfo = Evt(211);

int healerXY(float length) {
    return int(XY(length));
}

std::shared_ptr<GUIFrame> healerFrame(int layout, int spacing, int anchor) {
    auto frame = GUIFrame::frameAuto();
    frame->setLayout(layout, healerXY(float(spacing)));
    frame->setLayoutAnchor(anchor);
    return frame;
}

std::shared_ptr<GUILabel> healerLabel(std::string const& text, std::string const& font,
                                      int width = 0, int alignment = 0) {
    auto label = GUILabel::labelWithString(text, font, width, alignment, false);
    label->setColor(Gui::Default::Color("standart"));
    return label;
}

std::shared_ptr<GUICustomRichTextView> healerRichText(std::string const& text) {
    auto view = GUICustomRichTextView::customRichText({0, 0});
    view->setLayoutAnchor(20);
    view->setIsAutoWidth(true);
    view->setIsAutoHeight(true);
    view->pushDecoration(
        TextDecoration(true, "static/data/font/normal_bold.fnt", Gui::Default::Color("standart")));
    view->setText(text, 0, false);
    return view;
}

// An amount of 250 gives "{MONEY 250,1}", which the rich text view takes as a tag; the text must
// therefore reach it unescaped.
std::string healerMoney(int amount) {
    return "{MONEY " + std::to_string(amount) + ",1}";
}

std::shared_ptr<GUISeparator> healerLine() {
    return GUISeparator::createWithImage("static/data/gui/separators/horizontal_yellow.png", 0,
                                         false);
}

} // namespace

// ---- GUIHealerCell ----

GUIHealerCell::GUIHealerCell(GUIBuffData const& buff, int collectionItemTplId, bool big)
    : GUICell(big ? "static/data/gui/userInfo/cellBig.png"
                  : "static/data/gui/userInfo/cellSmall.png",
              "healer", GUICell::defaultOverlayImageFileName()),
      buff_(buff), collectionItemTplId_(collectionItemTplId) {}

void GUIHealerCell::init_construct() {
    GUICell::init_construct();
    // The cell is its own delegate, so a push on it arrives in its own onWidgetAction with itself
    // as the sender.
    setDelegate(this, 0);
}

void GUIHealerCell::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    if (evt == EvtWidgetPush && sender == this)
        if (auto root = GUIRoot::current())
            root->openItemInfo({{"place", std::string("healer")},
                                {"npcId", 0},
                                {"buff", buff_},
                                {"itemTplId", buff_.getItemTplId()},
                                {"collectionItemTplId", collectionItemTplId_}});
    GUICell::onWidgetAction(sender, eventId, evt, param);
}

// ---- InjuryCheckBox ----

InjuryCheckBox::InjuryCheckBox(Injury const& injury, int index, GUIHealerDialog* dialog, int width)
    : injury_(injury), index_(index), dialog_(dialog), width_(width) {}

// A null dialog_ marks an injury the healer cannot treat: its row gets no delegate, a faint box
// and no check mark.
void InjuryCheckBox::init_construct() {
    GUIFrame::init_construct();
    setLayout(LayoutRow, healerXY(20));
    setLayoutAnchor(6);
    setIsAutoWidth(false);
    setIsAutoHeight(true);
    // The width is fixed before anything is measured, since the inner frame and the title's wrap
    // width are derived from it.
    setWidthAndHeight(width_, getHeight());
    setClientMargin(healerXY(10), healerXY(10), healerXY(20), healerXY(10));

    World& world = World::sharedInstance();
    ItemTpl const* tpl = world.getItemTplById(injury_.getItemTplId());
    int collectionId = 0;
    // Only rows that cannot be healed look for the heal collection of the injury's quality, which
    // the cell then passes to the item info. Healable rows, and qualities without such a
    // collection, pass 0.
    if (!dialog_ && tpl)
        if (ItemTpl const* heal = world.getHealCollectionItemTplByQuality(tpl->get<"quality">()))
            collectionId = heal->get<"id">();
    auto cell = GUIHealerCell::healerCell(GUIBuffData(injury_), collectionId, true);
    cell->setCell(tpl ? tpl->get<"id">() : 0, 0);
    addWidget(cell);

    inner_ = healerFrame(LayoutRow, 20, 3);
    inner_->setIsAutoWidth(false);
    // The inner frame takes what the cell and the gap of 20 between them leave over, and not less
    // than 0 on a narrow row.
    inner_->setWidthAndHeight(std::max(getClientWidth() - cell->getWidth() - healerXY(20), 0),
                              inner_->getHeight());
    // The id is the row's key in the dialog's rows_; a push on this frame is traced back to its
    // injury through it.
    inner_->setId(index_);
    if (dialog_) inner_->setDelegate(dialog_, kRowTag);
    addWidget(inner_);

    auto box = healerFrame(LayoutRow, 0, 3);
    auto boxSprite =
        GUISprite::spriteWithName("static/data/gui/buttons/check_box_yellow_normal.png");
    boxSprite->setOpacity(dialog_ ? 255 : 60);
    box->addWidget(boxSprite);
    checkMark_ = GUISprite::spriteWithName("static/data/gui/buttons/check_box_check_green.png");
    // Pinned so that the mark can be placed by hand over the middle of the box instead of being
    // laid out beside it.
    checkMark_->setIsPined(true);
    box->addWidget(checkMark_);
    // The box must have its size before the mark is centred on it.
    box->updateLayout();
    checkMark_->setPosition(box->getWidth() / 2, box->getHeight() / 2, 3);

    auto text = healerFrame(LayoutColumn, 2, 20);
    // The title wraps in the room left beside the box, so a long name grows downward and does not
    // push the box out.
    int const wrap = std::max(inner_->getClientWidth() - box->getWidth() - healerXY(20), 0);
    auto title = healerLabel(tpl ? tpl->get<"title">() : std::string("no title"),
                             "static/data/font/normal_bold.fnt", wrap);
    title->setLineSpacing(-10);
    timeLabel_ = healerLabel(Morvik::translate("Осталось"), "static/data/font/normal.fnt");
    // The column stacks upward: the time below the title.
    text->addWidget(timeLabel_);
    text->addWidget(title);
    inner_->addWidget(text);
    inner_->addWidget(box);
    // Every healable injury starts selected, so the first costs cover all of them.
    setChecked(dialog_ != nullptr);
}

bool InjuryCheckBox::isChecked() const {
    // The visibility of the check mark is the selection itself; no separate flag exists that could
    // disagree with it.
    return checkMark_ && checkMark_->getIsVisible();
}

void InjuryCheckBox::setChecked(bool checked) {
    checkMark_->setIsVisible(checked);
    // The old skin is removed first, as the new one would otherwise be added on top of it at every
    // toggle.
    clearTilesets();
    if (auto skin = Tileset::tilesetWithPattern(
            0,
            checked ? "static/data/gui/tilesets/general/buttons/btn_light_green_pressed_h74_"
                    : "static/data/gui/tilesets/general/buttons/btn_light_yellow_shadow_h74_",
            8))
        addTileset(skin);
}

void InjuryCheckBox::toggle() {
    setChecked(!isChecked());
}

void InjuryCheckBox::clientUpdate(float dt) {
    double const left = injury_.getExpireTime() - Morvik::ServerTime::now();
    // Whole seconds are cut off, so 61.9 shows as 61. Negative time needs its own case: a cast
    // would turn -0.4 into 0 and count an expired injury as still running.
    long long const seconds = left >= 0 ? static_cast<long long>(left) : -1;
    // Relabelled only when the whole seconds change; once over it keeps its text.
    if (seconds >= 0 && seconds != shownSeconds_) {
        // Remembering the shown value spares the label a new text on each frame within the same
        // second.
        shownSeconds_ = seconds;
        timeLabel_->setString(
            Morvik::format(Morvik::translate("Осталось") + ": %s",
                           Utils::secondsToStr(Utils::toIntClamped(double(seconds)), false, 2)));
    }
    GUIFrame::clientUpdate(dt);
}

// ---- GUIHealerDialog ----

GUIHealerDialog::GUIHealerDialog() : GUIWindow2("healerDialog", BigWithTitle, 0) {}

GUIHealerDialog::~GUIHealerDialog() {
    // Needed when the dialog goes away before the answer came; the Model would otherwise keep a
    // listener that no longer exists.
    if (listening_) Model::sharedInstance()->removeEventListener(kEvtHealInfo, this);
}

void GUIHealerDialog::init_construct() {
    GUIWindow2::init_construct();
    // Stays shut after construction; onEvent opens it once there are injuries to show.
    close();
    setSuperTitle(Morvik::translate("Лечение игрока"));
    setDefaultSizeAndPlace(2);
    setIsHelpButton(true);
    setLayout(LayoutRow, 0);
    setLayoutAnchor(3);

    int const height = getClientHeight();
    leftColumn_ = GUIFrame::frameAuto();
    leftColumn_->setIsAutoWidth(false);
    leftColumn_->setIsAutoHeight(false);
    leftColumn_->setWidthAndHeight(getClientWidth() / 2, height);
    leftColumn_->setLayout(LayoutRow, 0);
    leftColumn_->setLayoutAnchor(20);
    int const m = healerXY(10);
    leftColumn_->setClientMargin(m, m, m, m);
    separator_ =
        GUISeparator::createWithImage("static/data/gui/separators/vertical_yellow.png", 0, true);
    rightColumn_ = GUIFrame::frameAuto();
    rightColumn_->setIsAutoWidth(false);
    rightColumn_->setIsAutoHeight(false);
    // The right column gets what the left half and the separator leave, so the three together fill
    // the client width.
    rightColumn_->setWidthAndHeight(
        std::max(getClientWidth() - leftColumn_->getWidth() - separator_->getWidth(), 0), height);
    rightColumn_->setLayout(LayoutColumn, healerXY(60));
    rightColumn_->setLayoutAnchor(6);
    rightColumn_->setClientMargin(healerXY(30), healerXY(10), healerXY(30), healerXY(10));
    addWidget(leftColumn_);
    addWidget(separator_);
    addWidget(rightColumn_);

    topFrame_ = healerFrame(LayoutColumn, 10, 17);
    costFrame_ = healerFrame(LayoutColumn, 10, 20);
    moneyFrame_ = healerFrame(LayoutColumn, 10, 20);
    profitFrame_ = healerFrame(LayoutColumn, 10, 20);
    buttonsFrame_ = healerFrame(LayoutRow, 30, 17);
    // The column stacks upward: the buttons lowest, the headline on top.
    for (auto const& block : {buttonsFrame_, profitFrame_, moneyFrame_, costFrame_, topFrame_}) {
        // Each block keeps the full column width whatever it holds, because showContent_ and the
        // create methods measure their texts and inner frames by it.
        block->setIsAutoWidth(false);
        block->setWidthAndHeight(rightColumn_->getClientWidth(), block->getHeight());
        rightColumn_->addWidget(block);
    }
}

// Does not open the window itself: that waits for the server's answer in onEvent.
void GUIHealerDialog::openWithUser(BaseUser const& user) {
    user_ = user;
    // Only the latest number is kept. When the healer asks about a second player before the first
    // answer arrives, that first answer no longer matches and is ignored.
    requestSeq_ = Morvik::Network::Default::Request::healInfo(user.getNick());
    // A refused command has no answer to wait for.
    if (requestSeq_ < 0) return;
    // A second request during the wait must not add the listener again, since onEvent removes it
    // just once.
    if (!listening_) {
        Model::sharedInstance()->addEventListener(kEvtHealInfo, this);
        listening_ = true;
    }
}

void GUIHealerDialog::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    // An event without "seq" reads as -1, which could equal the negative number of a refused
    // request; the test for 0 or more rules that match out.
    if (evt == kEvtHealInfo && listening_ && requestSeq_ >= 0 &&
        getEventData<int>(data, "seq", -1) == requestSeq_) {
        // One answer is enough, so listening ends here. The flag goes down with it, which tells
        // the destructor there is nothing left to remove and lets openWithUser register again.
        Model::sharedInstance()->removeEventListener(kEvtHealInfo, this);
        listening_ = false;
        injuries_ = getEventData<AmfLongMap<Injury>>(data, "injuries", {});
        myHealRank_ = getEventData<int>(data, "myHealRank", 0);
        healMult_ = getEventData<int>(data, "healMult", 0);
        healRank_ = getEventData<int>(data, "healRank", 0);
        showContent_();
        // An answer without injuries leaves the window as it was, and showContent_ returns early
        // for it too.
        if (!injuries_.empty()) open();
    }
    GUIWidget::onEvent(evt, sender, data);
}

// Empties the blocks but keeps the blocks themselves, which init_construct made once. The skin of
// moneyFrame_ is not a widget and has to be cleared separately.
void GUIHealerDialog::removeAll_() {
    for (auto const& block :
         {topFrame_, leftColumn_, costFrame_, moneyFrame_, profitFrame_, buttonsFrame_})
        block->removeAllWidgets();
    moneyFrame_->clearTilesets();
    offerButton_.reset();
    freeButton_.reset();
    closeButton_.reset();
    moneyInput_.reset();
    topLabel_.reset();
}

// Rebuilds everything for the stored answer: first whether anything can be healed, then headline,
// buttons and rows, and last the sums, which need the rows with their check marks.
void GUIHealerDialog::showContent_() {
    if (injuries_.empty()) return;
    rows_.clear();
    removeAll_();
    nothingToHeal_ = true;
    World& world = World::sharedInstance();
    auto const* rank = world.getHealRankById(myHealRank_);
    auto healable = [&](Injury const& injury) {
        ItemTpl const* tpl = world.getItemTplById(injury.getItemTplId());
        // A healer's rank covers its own quality and those below: a rank of quality 3 treats
        // injuries of quality 1 to 3 but not 4. With an unknown rank or item template the injury
        // counts as not healable.
        return rank && tpl && rank->get<"quality">() >= tpl->get<"quality">();
    };
    for (auto const& [id, injury] : injuries_)
        if (healable(injury)) {
            nothingToHeal_ = false;
            break;
        }
    rightColumn_->setLayoutAnchor(nothingToHeal_ ? 6 : 20);

    topLabel_ = healerLabel(
        Morvik::translate(nothingToHeal_ ? "У персонажа нет травм, которые вы могли бы вылечить!"
                                         : "Вы можете излечить игрока"),
        "static/data/font/normal_bold.fnt", topFrame_->getClientWidth(), 1);
    if (!nothingToHeal_) topFrame_->addWidget(healerLine());
    topFrame_->addWidget(topLabel_);

    auto title = healerFrame(LayoutRow, 20, 3);
    title->addWidget(healerLabel(Morvik::translate("Выберите заклинания на игроке"),
                                 "static/data/font/large.fnt"));
    title->addWidget(GUIChatUser::chatUser(user_, GUIChatUser::Simple,
                                           "static/data/font/normal.fnt", healerXY(820), false));
    setTitleInnerFrame(title);

    auto makeButton = [this](char const* text) {
        auto button = Gui::Default::Button::createActiveThinButtonFrame(Morvik::translate(text));
        button->setDelegate(this, 0);
        buttonsFrame_->addWidget(button);
        return button;
    };
    if (nothingToHeal_) {
        closeButton_ = makeButton("Закрыть");
        // With nothing to heal the middle blocks stay empty, so the single button is pinned near
        // the bottom instead of following the column.
        buttonsFrame_->setIsPined(true);
        buttonsFrame_->setPosition(rightColumn_->getClientWidth() / 2, healerXY(20), 33);
    } else {
        // The frame outlives each showing, so a pin set for an earlier player has to be undone.
        buttonsFrame_->setIsPined(false);
        offerButton_ = makeButton("Предложить лечение");
        freeButton_ = makeButton("Лечить бесплатно");
        // Both buttons are laid out first so that their widths are known; the narrower one is then
        // widened to match the other.
        offerButton_->updateLayout();
        freeButton_->updateLayout();
        int const wider = std::max(offerButton_->getWidth(), freeButton_->getWidth());
        for (auto const& button : {offerButton_, freeButton_}) {
            button->setIsAutoWidth(false);
            button->setWidthAndHeight(wider, button->getHeight());
        }
    }

    auto list = GUIListPanel::listPanel(false, false);
    list->setListSpace(healerXY(10));
    list->setListItemsAnchor(6);
    list->setWidthAndHeight(leftColumn_->getClientWidth(), leftColumn_->getClientHeight());
    leftColumn_->addWidget(list);
    int index = 0;
    for (auto const& [id, injury] : injuries_) {
        bool const can = healable(injury);
        // Passing the dialog or null is what makes the row selectable or not; the same verdict is
        // stored in rows_.
        auto row = InjuryCheckBox::injuryCheckBox(injury, index, can ? this : nullptr,
                                                  list->getListClientWidth());
        list->addListItem(row);
        // Keyed by position and not by injury id: injuries 17 and 42 get the keys 0 and 1. The
        // injury kept beside the row supplies the real id when a request is sent.
        rows_[index] = Selected{can, injury, row};
        ++index;
    }
    if (!nothingToHeal_) {
        // The order is fixed: the money block proposes a sum from the costs, and the profit block
        // reads both the costs and the money input.
        createCostFrame_();
        createMoneyFrame_();
        createProfitFrame_();
    }
    rightColumn_->updateLayout();
    // The separator is stretched only after the right column has been laid out, as it takes that
    // column's height.
    separator_->setWidthAndHeight(separator_->getWidth(), rightColumn_->getHeight());
    // The rows start checked, so the headline changes at once from the general text to the number
    // selected.
    refreshTopFrameLabel_();
    updateLayout();
}

// The price is K to the power of quality, times hours left, times the base cost, times a
// multiplier. With K 2, quality 3, 90 minutes left and base 10 it is 8 * 2 * 10 = 160; a healer's
// skill of 50 brings his cost to 80.
int GUIHealerDialog::getDropPrice(Injury const& injury, bool byHealer) const {
    World& world = World::sharedInstance();
    ItemTpl const* tpl = world.getItemTplById(injury.getItemTplId());
    Template::InjuryTpl const* kind = world.getInjuryTplById(injury.getInjuryId());
    // Without its templates an injury cannot be priced: it costs nothing here.
    if (!tpl || !kind) return 0;
    int const quality = tpl->get<"quality">();
    // A started hour is charged in full, so 90 minutes count as 2 hours.
    double const hours = std::ceil((injury.getExpireTime() - Morvik::ServerTime::now()) / 3600);
    double const base = world.getSettings().get<"injuryHealBaseCost">();
    double mult = 1;
    if (byHealer) {
        // The healer's share comes from the current user's own skill, while the patient's comes
        // from the server's answer.
        mult = world.user().getSkill("injuryHealMult") / 100.0;
    } else if (auto const* rank = world.getHealRankById(healRank_);
               rank && rank->get<"quality">() >= quality) {
        // The patient's multiplier counts only if his own rank covers the injury's quality;
        // otherwise mult stays 1 and he pays the full price. In the example above a healMult_ of
        // 75 gives 120 instead of 160.
        mult = healMult_ / 100.0;
    }
    // k^q alone passes int for high qualities: clamp before truncating.
    return Utils::toIntClamped(std::pow(kind->get<"injuryHealK">(), quality) * (hours * base) *
                               mult);
}

bool GUIHealerDialog::isEnoughMoney(int amount) {
    return GUIHealRequested::isEnoughMoney(amount);
}

// Sums the checked rows into healerCost_ and selfHealCost_ and shows both. The other blocks and
// the button handlers read these members, so this has to run after every change of the selection.
void GUIHealerDialog::createCostFrame_() {
    costFrame_->removeAllWidgets();
    // Each price is clamped to int, but their sum may not fit: two of 2000000000 make 4000000000.
    // The sums are therefore kept wider and clamped at the end.
    long long healer = 0, self = 0;
    for (auto const& [index, row] : rows_)
        if (row.row->isChecked()) {
            healer += getDropPrice(row.injury, true);
            self += getDropPrice(row.injury, false);
        }
    healerCost_ = Utils::toIntClamped(double(healer));
    selfHealCost_ = Utils::toIntClamped(double(self));
    auto selfLabel = healerLabel(Morvik::translate("Игрок может сам излечиться за") + ":",
                                 "static/data/font/normal_bold.fnt");
    auto costLabel = healerLabel(Morvik::translate("Ваши затраты на лечение") + ":",
                                 "static/data/font/normal_bold.fnt");
    int const wider = std::max(selfLabel->getWidth(), costLabel->getWidth());
    auto line = [&](std::shared_ptr<GUILabel> const& label, int amount) {
        // Both captions take the wider one's room, so the sums line up.
        auto caption = healerFrame(LayoutRow, 0, 6);
        caption->setIsAutoWidth(false);
        caption->setWidthAndHeight(wider, label->getHeight());
        caption->addWidget(label);
        auto row = healerFrame(LayoutRow, 10, 3);
        row->addWidget(caption);
        row->addWidget(healerRichText(healerMoney(amount)));
        return row;
    };
    costFrame_->addWidget(healerLine());
    // Added upward like the other columns: the line lowest, then the healer's cost, then what the
    // player would pay alone.
    costFrame_->addWidget(line(costLabel, healerCost_));
    costFrame_->addWidget(line(selfLabel, selfHealCost_));
}

// Makes a new input each time, so a sum typed by the healer is replaced by the new midpoint
// whenever the selection changes.
void GUIHealerDialog::createMoneyFrame_() {
    moneyFrame_->removeAllWidgets();
    int const width = moneyFrame_->getClientWidth();
    auto hint = healerFrame(LayoutRow, 0, 17);
    hint->setIsAutoWidth(false);
    hint->setWidthAndHeight(width, hint->getHeight());
    hint->setClientMargin(healerXY(20), healerXY(20), healerXY(20), 0);
    hint->addWidget(healerLabel(
        Morvik::translate(
            "Чтобы заработать на лечении, запрашиваемая сумма должна превышать ваши затраты"),
        "static/data/font/normal_bold.fnt", std::max(hint->getClientWidth(), 0)));

    auto ask = healerFrame(LayoutRow, 20, 17);
    ask->setIsAutoWidth(false);
    ask->setWidthAndHeight(width, ask->getHeight());
    ask->setClientMargin(healerXY(20), 0, healerXY(20), healerXY(20));
    ask->addWidget(healerLabel(Morvik::translate("Запросить сумму") + ":",
                               "static/data/font/normal_bold.fnt"));
    // The input's callback rebuilds only the profit block; the input itself must stay, as the
    // healer is still using it.
    moneyInput_ = GUIMoney::createMoneyWithSize(true, true, [this] { createProfitFrame_(); });
    // Proposes the middle between the healer's cost and the patient's own price: 80 and 160 give
    // 120. The addition is done in long long because two large ints could overflow before the
    // division.
    int const midpoint =
        Utils::toIntClamped((static_cast<long long>(healerCost_) + selfHealCost_) / 2);
    moneyInput_->setMoney(midpoint, false);
    ask->addWidget(moneyInput_);

    // The column stacks upward: the hint lowest.
    moneyFrame_->addWidget(hint);
    moneyFrame_->addWidget(healerLine());
    moneyFrame_->addWidget(ask);
    if (auto skin = Tileset::tilesetWithPattern(
            0, "static/data/gui/tilesets/general/frames/panel_yellow_orange_noise_", 8))
        moneyFrame_->addTileset(skin);
}

// Runs after each change of the asked sum as well as of the selection, and relies on healerCost_
// being current.
void GUIHealerDialog::createProfitFrame_() {
    profitFrame_->removeAllWidgets();
    int const tax = int(World::sharedInstance().getSettings().get<"injuryHealTax">());
    double const asked = moneyInput_ ? moneyInput_->getMoney() : 0;
    // The tax is taken from what is left after the costs, not from the whole sum: with 120 asked,
    // a cost of 80 and a tax of 10 the profit is 0.9 * 40 = 36. Asking less than the costs shows
    // 0, not a loss.
    profit_ = std::max(Utils::toIntClamped((1 - tax / 100.0) * (asked - healerCost_)), 0);
    profitFrame_->addWidget(healerLine());
    profitFrame_->addWidget(healerLabel(
        Morvik::translate("Запрошенная сумма после вычета затрат на лечение и налога ") +
            std::to_string(tax) + "%",
        "static/data/font/normal_bold.fnt", profitFrame_->getClientWidth()));
    // No format over the translation: one holding a '%' would lose the money
    // tag.
    profitFrame_->addWidget(
        healerRichText(Morvik::translate("Ваша прибыль составит") + ":" + healerMoney(profit_)));
}

void GUIHealerDialog::refreshTopFrameLabel_() {
    // With nothing to heal the headline says so and must not be replaced by the general text.
    if (nothingToHeal_ || !topLabel_) return;
    int const n = int(std::count_if(rows_.begin(), rows_.end(),
                                    [](auto const& row) { return row.second.row->isChecked(); }));
    topLabel_->setString(n > 0 ? Morvik::translate("Вы выбрали заклинаний для лечения") + ": " +
                                     Utils::itoa(n)
                               : Morvik::translate("Вы можете излечить игрока"));
}

// Returns the injury ids the server needs, in row order, and an empty list when nothing is
// checked; both senders test for that.
std::vector<int> GUIHealerDialog::selectedIds_() const {
    std::vector<int> ids;
    for (auto const& [index, row] : rows_)
        if (row.row->isChecked()) ids.push_back(row.injury.getId());
    return ids;
}

// Asks for confirmation before healing for free. Nothing is sent here: the request goes out from
// the "yes" handler, and without a current screen there is no question and no request.
void GUIHealerDialog::showMsgWnd_() {
    auto const screen = WindowsScreenPort::current();
    if (!screen) return;
    auto view = GUICustomRichTextView::customRichText({0, 0});
    view->setLayoutAnchor(20);
    view->setIsAutoWidth(true);
    view->setIsAutoHeight(true);
    view->pushDecoration(
        TextDecoration(true, "static/data/font/normal.fnt", Gui::Default::Color("standart")));
    view->setText(Morvik::translate("Вы уверены, что хотите излечить игрока себе в убыток?"), 0,
                  false);
    Gui::Message::MessageDef def;
    def.content = view;
    def.title = Morvik::translate("Лечение");
    def.yesText = Morvik::translate("Да");
    def.noText = Morvik::translate("Нет");
    // The question may outlive the dialog, so its handler holds a weak pointer and does nothing
    // once the dialog is gone.
    std::weak_ptr<GUIHealerDialog> self =
        std::dynamic_pointer_cast<GUIHealerDialog>(shared_from_this());
    def.onYes = [self] {
        auto dialog = self.lock();
        if (!dialog) return;
        // The selection is read when the healer confirms, not when the question was put, so the
        // request matches the rows checked at that moment.
        auto const ids = dialog->selectedIds_();
        if (ids.empty()) return;
        // The last argument is the sum asked of the patient; 0 makes the healing free.
        Morvik::Network::Default::Request::healRequest(dialog->user_.getNick(), ids, 0);
        dialog->close();
    };
    screen->showMsgWindow(def);
}

// Buttons are told apart by the sender and rows by their tag. Button pointers are tested first
// because only one set of buttons exists at a time, depending on nothingToHeal_.
void GUIHealerDialog::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    if (evt == EvtWidgetPush && sender != nullptr) {
        if (offerButton_ && sender == offerButton_.get()) {
            auto const ids = selectedIds_();
            // The healer needs money for his own costs, so healerCost_ is tested and not the sum
            // he asks. With nothing selected, or too little money, the dialog stays open.
            if (!ids.empty() && isEnoughMoney(healerCost_)) {
                Morvik::Network::Default::Request::healRequest(user_.getNick(), ids,
                                                               moneyInput_->getMoney());
                close();
            }
        } else if (freeButton_ && sender == freeButton_.get()) {
            // A cost of 0, as with no row checked, ends here without a question. The dialog is not
            // closed yet; that happens after the confirmation.
            if (healerCost_ != 0 && isEnoughMoney(healerCost_)) showMsgWnd_();
        } else if (closeButton_ && sender == closeButton_.get()) {
            close();
        } else if (eventId == InjuryCheckBox::kRowTag) {
            // The sender is the inner frame of a row, whose id is the key set in InjuryCheckBox;
            // an id without an entry is ignored.
            auto const row = rows_.find(sender->getId());
            if (row != rows_.end() && row->second.healable) {
                row->second.row->toggle();
                // Toggling one row changes every figure that depends on the selection, so all are
                // rebuilt, costs first because the next two read them.
                createCostFrame_();
                createMoneyFrame_();
                createProfitFrame_();
                refreshTopFrameLabel_();
            }
        }
    }
    GUIWindow2::onWidgetAction(sender, eventId, evt, param);
}
