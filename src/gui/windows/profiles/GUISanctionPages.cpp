/*
 * Builds the moderators' gag, ungag and prison forms and turns what is chosen on them into a
 * server command. Each load rebuilds the column of rows from nothing: the shared base lays the
 * common ones, then buildOwnRows_() adds the page's own. Button callbacks store the chosen values
 * and fill the fields. A push on "Отправить" passes the right and invisibility checks, then
 * sendCommand() validates the input and hands the command's sequence number to sent_(). The reply
 * with that number switches the button on again and, on a yes, runs onSuccess_(). An unload drops
 * the widgets but keeps nick_.
 */
#include "gui/windows/profiles/GUISanctionPages.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/MorvikPlatforms.h"
#include "app/platform/XY.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUIMoney.h"
#include "gui/controls/GUITextEdit.h"
#include "gui/core/Defaults.h"
#include "gui/richtext/GUIRichTextEdit.h"
#include "network/commands/GameCommands.h"
#include "templates/ChatTemplates.h"
#include "messages/records/NoticeEvents.h"
#include "templates/ItemClassRecords.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

constexpr Evt kSanctionReply = Evt(17);
constexpr char const* kLightYellow = "static/data/gui/tilesets/general/buttons/btn_light_yellow_";

int sanctionXY(float length) {
    return int(XY(length));
}

// A period of the game data as the command's integer: truncated, and 0 for
// a value no integer holds.
int truncatedPeriod(double period) {
    // The bounds lie one past the int range because the cast drops the fraction: 2147483647.9
    // passes and gives 2147483647, while 2147483648.0 gives 0. Casting a double beyond the range,
    // an infinity or NaN would be undefined behaviour, so the test must come before the cast.
    if (!std::isfinite(period) || period >= double(INT_MAX) + 1 || period <= double(INT_MIN) - 1)
        return 0;
    return static_cast<int>(period);
}

std::shared_ptr<GUIFrame> sanctionFrame(int layout, int spacing, int anchor) {
    auto frame = GUIFrame::frameAuto();
    frame->setLayout(layout, spacing);
    frame->setLayoutAnchor(anchor);
    return frame;
}

// Writes the same "caption:value" form as GUIGagPage::choosePeriod_(), which later replaces the
// whole string; change both together.
std::shared_ptr<GUILabel> durationText(std::string const& value) {
    auto label = GUILabel::labelWithString(Morvik::translate("Длительность") + ":" + value,
                                           Gui::Default::Font::largeFont(), 0, 0, true);
    label->setColor(Gui::Default::Color("standart"));
    return label;
}

// A labelled row of the prison page's settings: "`caption`:" and a row of
// check boxes.
std::shared_ptr<GUIFrame> choiceRow(int width, std::string const& caption,
                                    std::shared_ptr<GUIFrame> const& boxes) {
    auto row = GUIFrame::frame(width, 0);
    row->setLayout(GUIFrame::LayoutStretchRow, 0);
    // The row is made with height 0 and grows to fit its caption and boxes.
    row->setIsAutoHeight(true);
    row->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    row->addWidget(Gui::Social::captionLabel(caption, Gui::Default::Font::largeFont()));
    row->addWidget(boxes);
    return row;
}

std::shared_ptr<GUIPrisonPage::Checkbox> prisonBox(std::string const& title,
                                                   std::function<void(bool)> onCheck) {
    return Gui::Default::Button::Detail::createThinCheckboxFrame2(
        title, std::move(onCheck), std::string(kLightYellow) + "shadow_h34_",
        std::string(kLightYellow) + "pressed_h34_", "static/data/gui/buttons/check_box_check_green.png",
        "static/data/gui/buttons/check_box_yellow_normal.png",
        "static/data/gui/buttons/check_box_yellow_pressed.png", std::nullopt);
}

// Checks the box whose id is `chosen`, runs each change, and keeps the
// checked one from being pushed again.
void refreshBoxes(std::vector<std::shared_ptr<GUIPrisonPage::Checkbox>> const& boxes, int chosen) {
    // Walks a copy of the list, since setIsChecked() can run a box's callback, which comes back
    // into this function through the page. The copied shared pointers keep the boxes alive and the
    // loop valid even if the page's own list is emptied meanwhile.
    for (auto const& box : std::vector(boxes)) {
        bool const checked = box->getId() == chosen;
        // Boxes already in the right state are skipped, so their callbacks don't run for nothing.
        // With boxes 1 (checked), 2 and 3 and `chosen` 2, box 1 is unchecked, 2 is checked and 3
        // is left alone; afterwards 2 is disabled and the others can be pushed.
        if (checked != box->getIsChecked()) box->setIsChecked(checked);
        box->setIsEnabled(!checked);
    }
}

} // namespace

namespace Gui::Social {

// ---- The skeleton ----

SanctionPage::SanctionPage(std::string const& title, Right right)
    : GUIPropertyPage("", title), right_(right) {}

SanctionPage::~SanctionPage() = default;

// Makes just the empty column, once; the rows wait for onLoad(), which does nothing without it.
void SanctionPage::init_construct() {
    GUIPropertyPage::init_construct();
    column_ = GUIFrame::frame();
    column_->setClientMargin(16, 16, 16, 16);
    column_->setLayout(LayoutColumn, 0);
    column_->setLayoutAnchor(AnchorLeft | AnchorTop);
    addWidget(column_);
}

// nick_ is what the next load shows. Text typed into the field is not copied back here, so after
// an unload the field starts again from the last nick set.
void SanctionPage::setNick(std::string const& nick) {
    nick_ = nick;
    if (nickField_) nickField_->setString(nick);
}

// Runs before each build and on unload. The fields give up the keyboard before their pointers are
// dropped, and the column is emptied last. Overrides call this first and then reset their own
// widgets and choices. nick_ and pendingSeq_ are left as they are.
void SanctionPage::clearWidgets() {
    if (nickField_) nickField_->detachWithIME();
    if (reasonField_) reasonField_->detachWithIME();
    nickField_.reset();
    reasonField_.reset();
    sendButton_.reset();
    pasteButton_.reset();
    if (column_) column_->removeAllWidgets(true);
}

void SanctionPage::onUnload() {
    clearWidgets();
}

// `order` counts from the top of the page: the skeleton uses 0 (name row) to 4 (reason field), and
// a page's own rows start at kFirstOwnRow, 5.
void SanctionPage::addRow_(std::shared_ptr<GUIWidget> const& row, int order) {
    // A column stacks upwards: the higher keys go first, lowest on screen.
    column_->addWidget(row, 0, order);
}

void SanctionPage::onLoad() {
    if (!column_) return;
    clearWidgets();
    // The column takes the page's present size first, because the width of the rows below is read
    // from it.
    column_->setWidthAndHeight(getClientWidth(), getClientHeight());
    int const width = column_->getClientWidth();

    auto paste = makeFrameButton(Morvik::translate("Вставить"), "Yellow");
    // With the page as delegate, a push arrives in onWidgetAction(), which tells the two buttons
    // apart by comparing the sender with the stored pointers.
    paste->setDelegate(this, 0);
    pasteButton_ = paste;
    sendButton_ = thinButton(Morvik::translate("Отправить"), this);
    auto pair = sanctionFrame(LayoutRow, sanctionXY(10), 0);
    pair->addWidget(paste);
    pair->addWidget(sendButton_);
    addRow_(nameRow(width, Morvik::translate("Имя пользователя"), Gui::Default::Font::largeFont(),
                    headButtons({pair})),
            0);
    addRow_(separator(width), 1);
    nickField_ = nickField(width);
    nickField_->setString(nick_);
    addRow_(nickField_, 2);
    addRow_(captionLabel(Morvik::translate("Причина"), Gui::Default::Font::largeFont()), 3);
    reasonField_ = reasonField(width, getHeight() / 4);
    addRow_(reasonField_, 4);
    // Must follow the skeleton's rows: GUIPrisonPage uses reasonField_ without a null check, and
    // addChoiceArea_() measures the room that the rows above leave.
    buildOwnRows_();
    column_->updateLayout();
}

// Meant for the last row: space is shared out when it is called, so a row added afterwards would
// not be allowed for. Callers read the returned frame's client size to split it into halves.
std::shared_ptr<GUIFrame> SanctionPage::addChoiceArea_(int order) {
    auto choices = GUIFrame::frame();
    choices->setLayout(LayoutRow, 0);
    choices->setLayoutAnchor(AnchorLeft | AnchorTop);
    addRow_(choices, order);
    // Lays out the rows above first, so that the next call stretches the frame into the room
    // really left.
    column_->updateLayout();
    Gui::Layout::setWidgetWidthAndHeightToMax(choices.get());
    return choices;
}

// Gives an empty string when the page is not built, which the callers then treat as a nick not
// entered.
std::string SanctionPage::fieldNick_() const {
    return nickField_ ? nickField_->getString() : std::string();
}

std::string SanctionPage::fieldReason_() const {
    return reasonField_ ? reasonField_->getString() : std::string();
}

// Called with the result of the request just made. The disabled button keeps a second push from
// replacing pendingSeq_ while the reply is awaited, so one number is enough. For example, 57 is
// stored as 57, and -1 as 0, which onEvent() matches with no reply.
void SanctionPage::sent_(int seq) {
    if (nickField_) nickField_->detachWithIME();
    if (reasonField_) reasonField_->detachWithIME();
    if (sendButton_) sendButton_->setIsEnabled(false);
    Model::sharedInstance()->addEventListener(kSanctionReply, this);
    // A refused command (-1) gets no reply: the button stays off until the
    // page is built again.
    pendingSeq_ = seq > 0 ? seq : 0;
}

// A reply that comes after the page was unloaded changes nothing, and the kept nick stays for the
// next load. Otherwise nick_ is cleared along with the field, or a reload would bring the old nick
// back. The reason text stays.
void SanctionPage::onSuccess_() {
    if (!nickField_) return;
    nick_.clear();
    nickField_->setString("");
}

void SanctionPage::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    // Other events read as 0, and so does a reply without a number; 0 is excluded below because
    // pendingSeq_ is also 0 when nothing is awaited.
    int const seq = evt == kSanctionReply ? getEventData<int>(data, "seq", 0) : 0;
    // With 57 pending, a reply numbered 56 is ignored. Reply 57 enables the button whatever its
    // status, so a failed command can be tried again with the fields still filled in; the status
    // decides only about onSuccess_().
    if (seq != 0 && seq == pendingSeq_) {
        if (sendButton_) sendButton_->setIsEnabled(true);
        if (getEventData<bool>(data, "status", false)) onSuccess_();
        Model::sharedInstance()->removeEventListener(kSanctionReply, this);
    }
    GUIWidget::onEvent(evt, sender, data);
}

void SanctionPage::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    if (evt != EvtWidgetPush || !sender) return;
    if (sendButton_ && sender == sendButton_.get()) {
        // Right and invisibility are tested before sendCommand(), so a refusal here leaves the
        // fields, the choices and pendingSeq_ untouched.
        if (!checkRight(right_)) return;
        if (World::sharedInstance().user().getInvis()) {
            alert(Morvik::translate("Нельзя накладывать кляп находясь под действием заклятия морока"));
            return;
        }
        sendCommand();
    } else if (pasteButton_ && sender == pasteButton_.get()) {
        // The clipboard text is not written into a field here; it goes out as an EvtPaste event on
        // the bus.
        Model::sharedInstance()->scheduleEvent(EvtPaste,
                                               {{"text", MorvikPlatforms::getClipboardText()}});
    }
}

} // namespace Gui::Social

// ---- Gag ----

std::shared_ptr<GUIGagPage> GUIGagPage::gagPage() {
    return Morvik::create<GUIGagPage>();
}

GUIGagPage::GUIGagPage()
    : SanctionPage(Morvik::translate("Наложить кляп"), Gui::Social::Right::Moderator) {}

// The choices go with the widgets that showed them: a rebuilt page reads " --- " again, and
// chosenReason_ at 0 makes sendCommand() refuse until a reason is pushed.
void GUIGagPage::clearWidgets() {
    SanctionPage::clearWidgets();
    durationLabel_.reset();
    periodButtons_.clear();
    reasonButtons_.clear();
    chosenPeriod_ = 0;
    chosenReason_ = 0;
}

// Takes the id of a table entry but stores its "period" value, which is what the command carries.
// An id the table doesn't know leaves the earlier period and label standing.
void GUIGagPage::choosePeriod_(int periodId) {
    GagPeriod const* period = World::sharedInstance().getGagPeriodById(periodId);
    if (!period) return;
    chosenPeriod_ = truncatedPeriod(period->get<"period">());
    if (durationLabel_)
        durationLabel_->setString(Morvik::translate("Длительность") + ":" + period->get<"title">());
}

void GUIGagPage::buildOwnRows_() {
    World const& world = World::sharedInstance();
    durationLabel_ = durationText(" --- ");
    addRow_(durationLabel_, kFirstOwnRow);
    auto choices = addChoiceArea_(kFirstOwnRow + 1);
    // The choice area is split evenly: period buttons on the left, the list of reasons on the
    // right.
    int const half = choices->getClientWidth() / 2;

    auto periodsFrame = GUIFrame::frame(half, choices->getClientHeight());
    int const margin = 10;
    periodsFrame->setClientMargin(margin, margin, margin, margin);
    periodsFrame->setLayoutAnchor(AnchorLeft | AnchorTop);
    periodsFrame->setLayout(LayoutBlock, 0);
    // Pointers into the world's table, used only while the buttons are built; the callbacks keep
    // the id and look the period up again when pushed.
    std::vector<GagPeriod const*> periods;
    for (auto const& [id, period] : world.getGagPeriods()) periods.push_back(&period);
    std::stable_sort(periods.begin(), periods.end(), [](GagPeriod const* a, GagPeriod const* b) {
        return a->get<"period">() < b->get<"period">();
    });
    // The page owns the buttons and they own these callbacks, so a shared pointer here would form
    // a cycle and keep the page alive for ever. Once the page is gone, page() gives null and the
    // push does nothing.
    std::weak_ptr<GUIWidget> self = this_widget();
    auto page = [self] { return std::static_pointer_cast<GUIGagPage>(self.lock()); };
    for (GagPeriod const* period : periods) {
        int const id = period->get<"id">();
        periodButtons_.push_back(Gui::Social::captionButton(
            period->get<"title">(),
            [page, id] {
                if (auto gag = page()) gag->choosePeriod_(id);
            },
            true));
        periodsFrame->addWidget(periodButtons_.back());
    }

    auto reasonsList = GUIListPanel::listPanel(false, false);
    reasonsList->setWidthAndHeight(half, choices->getClientHeight());
    reasonsList->setListItemsAnchor(AnchorLeft | AnchorTop);
    reasonsList->setListSpace(20);
    std::vector<GagReason const*> reasons;
    for (auto const& [id, reason] : world.getGagReasons()) reasons.push_back(&reason);
    // Reasons without a period first, then by their period's length; NaN
    // lengths count as none so the order stays strict.
    auto length = [&world](GagReason const* reason) {
        GagPeriod const* period = world.getGagPeriodById(reason->get<"period">());
        double const value = period ? period->get<"period">() : 0;
        // Pairs compare the flag first: a reason without a period gives (false, 0), one with
        // period 0 gives (true, 0) and comes after it, and 300 gives (true, 300), later still.
        // Equal pairs keep the table's order, as the sort is stable.
        return std::pair{period != nullptr && !std::isnan(value), std::isnan(value) ? 0 : value};
    };
    std::stable_sort(reasons.begin(), reasons.end(),
                     [&](GagReason const* a, GagReason const* b) { return length(a) < length(b); });
    int const textWidth = reasonsList->getListClientWidth() - 20;
    for (GagReason const* reason : reasons) {
        // Captured by value, so the callback doesn't depend on the table entry still being there.
        // The caption is wrapped to the list's width, while the reason field gets the title as it
        // stands in the table.
        GagReason const copy = *reason;
        reasonButtons_.push_back(Gui::Social::captionButton(
            Gui::Social::wrapText(copy.get<"title">(), textWidth),
            [page, copy] {
                auto gag = page();
                if (!gag) return;
                gag->chosenReason_ = copy.get<"id">();
                if (gag->reasonField_) gag->reasonField_->setString(copy.get<"title">());
                // A reason brings its own period, but a period button pushed afterwards replaces
                // it: a reason of length 1800 followed by a period of 3600 sends 3600 with the
                // same reason.
                gag->choosePeriod_(copy.get<"period">());
            },
            true));
        reasonsList->addListItem(reasonButtons_.back());
    }
    choices->addWidget(periodsFrame);
    choices->addWidget(reasonsList);
}

// A reason button must have been pushed, yet its id is not sent: the command carries the reason
// field's text as it reads now, together with chosenPeriod_.
void GUIGagPage::sendCommand() {
    std::string const nick = fieldNick_();
    std::string const reason = fieldReason_();
    if (nick.empty() || reason.empty() || chosenReason_ == 0) {
        Gui::Social::alert(Morvik::translate("Введите данные"));
        return;
    }
    sent_(Morvik::Network::Default::Request::setGag(nick, chosenPeriod_, reason));
}

// ---- Ungag ----

std::shared_ptr<GUIUngagPage> GUIUngagPage::ungagPage() {
    return Morvik::create<GUIUngagPage>();
}

GUIUngagPage::GUIUngagPage()
    : SanctionPage(Morvik::translate("Снять кляп"), Gui::Social::Right::SuperModerator) {}

void GUIUngagPage::sendCommand() {
    std::string const nick = fieldNick_();
    std::string const reason = fieldReason_();
    if (nick.empty() || reason.empty()) {
        Gui::Social::alert(Morvik::translate("Введите данные"));
        return;
    }
    sent_(Morvik::Network::Default::Request::unsetGag(nick, reason));
}

// Unlike the base version, this still reports success when the page has been unloaded, taking the
// name from nick_. The name is therefore copied before the field and nick_ are cleared.
void GUIUngagPage::onSuccess_() {
    // Named as the field reads now, which may differ from the nick sent.
    std::string const name = nickField_ ? nickField_->getString() : nick_;
    Gui::Social::alert(Morvik::format(Morvik::translate("C пользователя \"%s\" снят кляп"), name));
    if (nickField_) nickField_->setString("");
    nick_.clear();
}

// ---- Prison ----

std::shared_ptr<GUIPrisonPage> GUIPrisonPage::prisonPage() {
    return Morvik::create<GUIPrisonPage>();
}

GUIPrisonPage::GUIPrisonPage()
    : SanctionPage(Morvik::translate("Наложить наказание"), Gui::Social::Right::Guard) {}

// Zero means "nothing chosen" for all three choices, and sendCommand() relies on it for the type
// and the template.
void GUIPrisonPage::clearWidgets() {
    SanctionPage::clearWidgets();
    typeBoxes_.clear();
    moneyBoxes_.clear();
    templateButtons_.clear();
    money_.reset();
    chosenMoneyType_ = 0;
    chosenType_ = 0;
    chosenTemplate_ = 0;
}

void GUIPrisonPage::refreshPunishmentTypeButtons() {
    refreshBoxes(typeBoxes_, chosenType_);
}

void GUIPrisonPage::refreshPunishmentMoneyButtons() {
    refreshBoxes(moneyBoxes_, chosenMoneyType_);
}

void GUIPrisonPage::setMoneyAmount_(int amount, bool real) {
    if (!money_) return;
    if (real)
        money_->setReal(amount);
    else
        money_->setMoney(amount, false);
}

void GUIPrisonPage::buildOwnRows_() {
    World const& world = World::sharedInstance();
    // The reason normally comes from a template; the field opens for typing once "Своя причина" is
    // pushed.
    reasonField_->setIsEnabled(false);
    int const real = world.getEnum("moneyType", "real");
    bool const superGuard = Gui::Social::hasRight(Gui::Social::Right::SuperGuard);

    auto choices = addChoiceArea_(kFirstOwnRow);
    int const half = choices->getClientWidth() / 2;

    auto settings = GUIFrame::frame(half, choices->getClientHeight());
    settings->setClientMargin(10, 10, 10, 10);
    settings->setLayoutAnchor(AnchorCenterX | AnchorTop);
    settings->setLayout(LayoutColumn, 0);
    std::weak_ptr<GUIWidget> self = this_widget();
    auto page = [self] { return std::static_pointer_cast<GUIPrisonPage>(self.lock()); };

    auto types = sanctionFrame(LayoutRow, 10, 0);
    auto currencies = sanctionFrame(LayoutRow, 10, 0);
    // For other guards both rows stay empty and so do the box lists. Pushing a template still sets
    // chosenType_ and chosenMoneyType_; the refreshes then simply find no boxes.
    if (superGuard) {
        for (auto const& [id, type] : world.getPunishmentTypes()) {
            int const code = type.get<"code">();
            auto box = prisonBox(type.get<"title">(), [page, code](bool checked) {
                auto prison = page();
                // Checking one box makes refreshBoxes() uncheck the previous one, whose callback
                // then runs with false. Without this return the old box would take the choice
                // back: going from type 1 to 2, the call for box 1 would set chosenType_ to 1
                // again.
                if (!checked || !prison) return;
                prison->chosenType_ = code;
                prison->refreshPunishmentTypeButtons();
            });
            box->setId(code);
            typeBoxes_.push_back(box);
            types->addWidget(box);
        }
        for (auto const& [id, moneyType] : world.getMoneyTypes()) {
            int const code = moneyType.get<"code">();
            auto box = prisonBox(moneyType.get<"title">(), [page, code, real](bool checked) {
                auto prison = page();
                if (!checked || !prison) return;
                prison->chosenMoneyType_ = code;
                // A new currency starts from an amount of 0, as a sum entered in the other one
                // does not carry over.
                prison->setMoneyAmount_(0, code == real);
                prison->refreshPunishmentMoneyButtons();
            });
            box->setId(code);
            moneyBoxes_.push_back(box);
            currencies->addWidget(box);
        }
    }
    money_ = GUIMoney::createMoneyWithSize(true, true, nullptr);
    int const settingsWidth = settings->getClientWidth();
    // A column stacks upwards: the type row lowest, the money entry on top.
    settings->addWidget(choiceRow(settingsWidth, Morvik::translate("Тип"), types));
    settings->addWidget(choiceRow(settingsWidth, Morvik::translate("Выкуп"), currencies));
    settings->addWidget(money_);

    auto templates = GUIListPanel::listPanel(false, false);
    templates->setWidthAndHeight(half, choices->getClientHeight());
    templates->setListItemsAnchor(AnchorLeft | AnchorTop);
    templates->setListSpace(20);
    templateButtons_.push_back(
        Gui::Social::captionButton(Morvik::translate("Своя причина"), [page] {
            auto prison = page();
            if (!prison || !prison->reasonField_) return;
            prison->reasonField_->setIsEnabled(true);
            prison->reasonField_->setString("");
            prison->reasonField_->attachWithIME();
            // -1 stands for an own reason, as distinct from 0, where neither a template nor an own
            // reason has been picked.
            prison->chosenTemplate_ = -1;
        }, false));
    int const textWidth = templates->getListClientWidth() - 20;
    for (auto const& [id, tpl] : world.getPunishmentTpls()) {
        // Templates priced in the real currency are offered to super guards only.
        if (!superGuard && tpl.get<"moneyType">() == real) continue;
        PunishmentTpl const copy = tpl;
        templateButtons_.push_back(Gui::Social::captionButton(
            Gui::Social::wrapText(copy.get<"reason">(), textWidth),
            [page, copy, real] {
                auto prison = page();
                if (!prison) return;
                World const& world = World::sharedInstance();
                prison->chosenTemplate_ = copy.get<"id">();
                if (prison->reasonField_) {
                    prison->reasonField_->setString(copy.get<"reason">());
                    // Takes the keyboard away before disabling the field, undoing what "Своя
                    // причина" may have switched on, so the template's text can't be edited.
                    prison->reasonField_->detachWithIME();
                    prison->reasonField_->setIsEnabled(false);
                }
                // The template holds the type's id, while the boxes and the command work with its
                // code, hence the lookup. If the id is unknown, the type chosen before remains;
                // the currency below follows the same pattern.
                if (PunishmentType const* type = world.getPunishmentTypeById(copy.get<"type">())) {
                    prison->chosenType_ = type->get<"code">();
                    prison->refreshPunishmentTypeButtons();
                }
                if (MoneyType const* money = world.getMoneyTypeById(copy.get<"moneyType">())) {
                    prison->chosenMoneyType_ = money->get<"code">();
                    prison->refreshPunishmentMoneyButtons();
                }
                // After the refreshes, whose boxes reset the amount to 0.
                prison->setMoneyAmount_(copy.get<"buyout">(), copy.get<"moneyType">() == real);
            },
            true));
    }
    for (auto const& button : templateButtons_) templates->addListItem(button);
    choices->addWidget(settings);
    choices->addWidget(templates);
}

// Checks go from nick to type to reason and stop at the first one missing, so the user sees one
// alert at a time. A non-zero buyout is sent at once; 0 in both currencies means no way to buy out
// and asks for confirmation first.
void GUIPrisonPage::sendCommand() {
    if (fieldNick_().empty()) {
        Gui::Social::alert(Morvik::translate("Введите имя пользователя"));
        return;
    }
    if (chosenType_ == 0) {
        Gui::Social::alert(Morvik::translate("Выберите тип наказания"));
        return;
    }
    if (fieldReason_().empty() && chosenTemplate_ == 0) {
        Gui::Social::alert(Morvik::translate("Введите причину наказания"));
        return;
    }
    if (!money_) return;
    if (std::max(money_->getMoney(), money_->getReal()) != 0) return actualSendCommand();
    // The confirmation may outlive the page's widgets: "Да" checks again.
    std::weak_ptr<GUIWidget> self = this_widget();
    std::list<GUIAlertButtonWithTag> buttons{
        GUIAlertButtonWithTag(Morvik::translate("Да"), "Green", 0, boost::none,
                              [self] {
                                  auto prison = std::static_pointer_cast<GUIPrisonPage>(self.lock());
                                  if (prison && prison->nickField_) prison->actualSendCommand();
                              }),
        GUIAlertButtonWithTag(Morvik::translate("Отмена"), "Red", 0)};
    // With no current screen the question can't be shown, and nothing is sent.
    if (auto const screen = ScreenPort::current())
        screen->showAlert(
            Morvik::translate("Внимание"),
            Morvik::translate("Вы уверены, что хотите наложить наказание без права выкупа?"),
            buttons, false, true, {});
}

void GUIPrisonPage::actualSendCommand() {
    // Checked again because the confirmation may be answered well after the push that passed the
    // first check.
    if (!Gui::Social::checkRight(Gui::Social::Right::Guard)) return;
    std::string const nick = fieldNick_();
    if (Gui::Social::hasRight(Gui::Social::Right::SuperGuard)) {
        // Takes the larger of the two amounts, so it doesn't matter which one the entry filled:
        // money 0 and real 5 give 5. The currency itself travels separately as chosenMoneyType_.
        int const buyout = money_ ? std::max(money_->getMoney(), money_->getReal()) : 0;
        sent_(Morvik::Network::Default::Request::superGuardPunishment(
            nick, chosenType_, chosenMoneyType_, buyout, fieldReason_(), chosenTemplate_));
    } else {
        // A plain guard's command names just the player and the template; the type, currency,
        // buyout and reason shown on the page are not sent.
        sent_(Morvik::Network::Default::Request::guardPunishment(nick, chosenTemplate_));
    }
}
