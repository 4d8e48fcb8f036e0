// GUIAlliancesFrame, GUIAllianceCells and GUIAlliance. GL thread only.
#include "gui/windows/clan/GUIAlliancesFrame.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Format.h"
#include "app/text/Markup.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Defaults.h"
#include "gui/toolkit/DefaultButtons.h"
#include "gui/windows/clan/ClanKit.h"
#include "gui/windows/clan/GUIClanEmblem.h"
#include "network/commands/GameCommands.h"
#include "templates/FeatureSettings.h"
#include "user/ClanVO.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace Request = Morvik::Network::Default::Request;

namespace {

constexpr Evt kEvtAllianceRequest = Evt(170);
constexpr Evt kEvtAllianceDeclined = Evt(171);

// Gives a reference into the shared user state. Callers fetch it again for each piece of work
// instead of storing it, so they see the clan as it stands at that moment.
ClanVO const& allianceClan() {
    return World::sharedInstance().user().getClan();
}

// Both the candidate filter and the level gate ask this one function, so the two apply the same
// limit.
int minLevel() {
    return World::sharedInstance().getClanSettings().get<"allianceMinLevel">();
}

// The width also picks the last two arguments: a positive width passes 1 and false, a width of 0
// passes 0 and true.
std::shared_ptr<GUILabel> allianceLabel(std::string const& text, std::string const& font, int width,
                                        char const* colour) {
    auto out = GUILabel::labelWithString(text, font, width, width > 0 ? 1 : 0, width == 0);
    out->setColor(Gui::Default::Color(colour));
    return out;
}

void allianceAlert(std::string const& text) {
    // With no current screen port the message is dropped, and the caller is not told.
    if (auto screen = ScreenPort::current())
        screen->showAlert(Morvik::translate("Альянс"), text, {}, false, true, {});
}

// A table item that builds its cell only while the table shows it, and
// drops it when it leaves the view.
class FrameWithDelayAddableWidgetOnSetIsVisible : public GUIFrame {
public:
    using Factory = std::function<std::shared_ptr<GUIWidget>()>;

    void setFactory(Factory factory) { factory_ = std::move(factory); }

    // created_ remembers whether a cell is present, so repeated calls with the same value do
    // nothing more. The sequence true, true, false, true builds a cell, keeps it, removes it and
    // builds a new one.
    void setIsVisible(bool visible) override {
        GUIFrame::setIsVisible(visible);
        if (!visible) {
            if (created_) removeAllWidgets();
            created_ = false;
        } else if (!created_ && factory_) {
            // Set before the factory runs, so that a nested setIsVisible(true) during the building
            // could not add a second cell.
            created_ = true;
            addWidget(factory_());
        }
    }

private:
    Factory factory_;
    bool created_ = false;
};

} // namespace

// ---- GUIAlliance ----

GUIAlliance::GUIAlliance(std::shared_ptr<ClanType> clan, Callback callback)
    : clan_(std::move(clan)) {
    // The shared pointer to this cell is fetched when the push happens, not here: inside the
    // constructor no shared pointer owns the object yet. An empty callback is allowed and makes
    // the push do nothing.
    setAction([this, callback = std::move(callback)] {
        if (callback) callback(std::static_pointer_cast<GUIAlliance>(this_frame()));
    });
}

GUIAlliance::~GUIAlliance() = default;

void GUIAlliance::init_construct() {
    GUIFrame::init_construct();
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    setClientMargin(0, 0, 0, Gui::Clan::units(10));
    auto emblem = Morvik::create<GUIClanEmblem>(*clan_, true);
    // Keeps the layout mode the emblem chose for itself and changes only the second value to 26
    // units.
    emblem->setLayout(emblem->getLayout(), Gui::Clan::units(26));
    emblem_ = emblem;
    addWidget(emblem);
}

// ---- GUIAllianceCells ----

GUIAllianceCells::GUIAllianceCells(int width) : width_(width) {}

GUIAllianceCells::~GUIAllianceCells() = default;

// Builds the widgets first, then sets their state from the user's clan, and only then starts
// listening and asks for the clan list. The table stays empty until that list arrives as
// kEvtClanList.
void GUIAllianceCells::init_construct() {
    GUIFrame::init_construct();
    setWidthAndHeight(width_, getHeight());
    setIsAutoHeight(true);
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorTop | AnchorCenterX);
    table_ = Gui::ScrollableTable::Widget::create(getClientWidth(), 1, [] {
        return GUIBatchSprite::batchSprite("static/data/gui/select/gold_back_selected_ex.png", 1);
    });
    invite_ = Gui::Default::Button::createActiveThinButtonFrame(Morvik::translate("Пригласить"));
    sent_ = allianceLabel(Morvik::translate("Приглашение отправлено"), Gui::Clan::kNormalFont, 0,
                          "oliveDrab");
    // Shown only while the last selected cell is a clan with a pending request; see
    // onSelectionChanged_.
    sent_->setIsVisible(false);
    status_ = allianceLabel("", "static/data/font/large_bold.fnt", getClientWidth(), "title");
    // Read before the first look at the cooldown: read after it, the first
    // look would count none and offer the invitation during the cooldown.
    cooldown_ = World::sharedInstance().getClanSettings().get<"clanAllianceEnterCooldown">();
    // Must come after status_ and invite_ are created, since it uses both without a null check.
    updatePermissions_();
    // A column lays its first child lowest: the table on top.
    addWidget(status_);
    addWidget(invite_);
    addWidget(sent_);
    addWidget(table_);
    // The listeners are added before the request goes out, so the answer cannot arrive unheard.
    for (Evt evt : {Gui::Clan::kEvtClanList, Gui::Clan::kEvtClanInfo, kEvtAllianceRequest,
                    kEvtAllianceDeclined})
        Model::sharedInstance()->addEventListener(evt, this);
    Request::getClanList();
}

// The time left is the enter time plus the cooldown minus the network clock. With an enter time of
// 1000, a cooldown of 600 and a clock of 1400, 200 seconds remain. At 1700 the result is -100 and
// remaining_ is left as it was: this method only starts or corrects a countdown, and clientUpdate
// is what brings it down to 0.
void GUIAllianceCells::updateAllianceCooldown_() {
    double const left =
        allianceClan().getClanAllianceEnterTime() + cooldown_ - Morvik::Network::Default::getTime();
    if (left > 0) remaining_ = left;
}

// Picks one of three states, in this order: already in an alliance, cooling down, free to invite.
// Being in an alliance therefore hides the button whatever the cooldown says. A clan id of 0
// leaves the widgets and the countdown untouched.
void GUIAllianceCells::updatePermissions_() {
    ClanVO const& clan = allianceClan();
    if (clan.getId() == 0) return;
    updateAllianceCooldown_();
    if (!clan.getClanAllianceId().empty()) {
        status_->setIsVisible(true);
        status_->setString(Morvik::translate("Ваш клан уже состоит в альянсе"));
        invite_->setIsVisible(false);
    } else if (remaining_ > 0) {
        status_->setIsVisible(true);
        // Left blank because clientUpdate writes the countdown text. It does so when refresh_ runs
        // out, and refresh_ is never above 1 second.
        status_->setString("");
        invite_->setIsVisible(false);
    } else {
        invite_->setIsVisible(true);
        status_->setIsVisible(false);
        status_->setString("");
    }
}

// Replaces the candidate list with copies, so the candidates do not depend on the event's map
// after the handler returns. With own id 7 and a minimum level of 3, a level 3 clan of the same
// kind is taken, while a level 2 clan and clan 7 itself are left out. If the own clan has id 0 the
// list ends up empty.
void GUIAllianceCells::takeCandidates_(AmfLongMap<ClanType> const& clans) {
    candidates_.clear();
    ClanVO const& own = allianceClan();
    if (own.getId() == 0) return;
    int const level = minLevel();
    for (auto const& [id, clan] : clans)
        if (clan.getKind() == own.getKind() && clan.getId() != own.getId() &&
            clan.getLevel() >= level)
            candidates_.push_back(std::make_shared<ClanType>(clan));
}

// Requests in both directions go into one set, so a clan that has asked us is barred from a new
// invitation just like one we have asked. It must run before showPage, which copies the result
// into the items.
void GUIAllianceCells::filterClans_() {
    invited_.clear();
    AllianceRequests const& requests = allianceClan().getClanAllianceRequests();
    for (auto const& [key, clan] : requests.get<"toMe">()) invited_.insert(clan.get<0>());
    for (auto const& [key, clan] : requests.get<"my">()) invited_.insert(clan.get<0>());
}

void GUIAllianceCells::showPage(int) {
    table_->clearAllItems();
    std::weak_ptr<GUIAllianceCells> const self =
        std::static_pointer_cast<GUIAllianceCells>(this_frame());
    for (auto const& clan : candidates_) {
        auto item = Morvik::create<FrameWithDelayAddableWidgetOnSetIsVisible>();
        item->setLayout(LayoutColumn, 0);
        item->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
        item->setIsAutoWidth(true);
        item->setIsAutoHeight(true);
        // Fixed at the moment the item is made. A later change to invited_ shows only after
        // another showPage, which is why the event handlers call filterClans_ and then showPage.
        bool const invited = invited_.count(clan->getId()) > 0;
        // Weakly: the item owns the cell, and the cell's callback must not
        // keep the item (or the table) alive.
        std::weak_ptr<GUIFrame> const weakItem = item;
        // Runs each time the item comes into view and makes a new cell, so nothing stored in a
        // cell survives scrolling away. The clan and the invited flag are captured here to restore
        // it.
        item->setFactory([self, clan, invited, weakItem] {
            auto cell = Morvik::create<GUIAlliance>(
                clan, [self, weakItem](std::shared_ptr<GUIAlliance> const& pushed) {
                    auto cells = self.lock();
                    auto frame = weakItem.lock();
                    if (cells && frame) cells->onSelectionChanged_(pushed, frame);
                });
            cell->setIsInvited(invited);
            return cell;
        });
        table_->addItem(item);
    }
    // The table has just been refilled and no new item is selected, so the button is disabled and
    // drawn at about half opacity (127 of 255) until a clan that can be invited is pushed.
    invite_->setIsEnabled(false);
    invite_->setOpacity(127);
}

// Called when a cell is pushed. The cell's invited flag decides whether the button is enabled or
// the "sent" label is shown, and the button's action is replaced so that it acts on the latest
// choice.
void GUIAllianceCells::onSelectionChanged_(std::shared_ptr<GUIAlliance> const& cell,
                                           std::shared_ptr<GUIFrame> const& item) {
    if (!invite_ || !cell) return;
    if (cell->getIsInvited()) {
        invite_->setIsEnabled(false);
        invite_->setOpacity(127);
        sent_->setIsVisible(true);
    } else {
        invite_->setIsEnabled(true);
        invite_->setOpacity(255);
        sent_->setIsVisible(false);
        // Only the id is captured, not the cell: the cell is dropped when its item scrolls out of
        // view, while the button must still work for the chosen clan.
        int const id = cell->getClan()->getId();
        std::weak_ptr<GUIAllianceCells> const self =
            std::static_pointer_cast<GUIAllianceCells>(this_frame());
        invite_->setAction([self, id] {
            if (auto cells = self.lock()) cells->askInvite_(id);
        });
    }
    // The table knows the items, not the cells inside them, so the item is what gets selected.
    // This happens for an already invited clan too.
    table_->selectItem(item);
}

// Nothing is sent until the green button is pushed. Its action holds only the clan id, so it does
// not depend on this frame still existing.
void GUIAllianceCells::askInvite_(int clanId) {
    Gui::Clan::showAlert(
        Morvik::translate("Вы уверены, что хотите пригласить выбранный клан в альянс?"),
        {GUIAlertButtonWithTag(Morvik::translate("Да"), "Green",
                               [clanId] { Request::sendClanAllianceRequest(clanId); }),
         GUIAlertButtonWithTag(Morvik::translate("Нет"), "Red")});
}

// Counts the cooldown down by frame time but rewrites the text only when refresh_ runs out, about
// once a second. The seconds are cut to a whole number, so 59.9 is shown as 59, and the max keeps
// the last frame from showing a negative time.
void GUIAllianceCells::clientUpdate(float dt) {
    if (remaining_ > 0) {
        remaining_ -= dt;
        refresh_ -= dt;
        if (refresh_ <= 0) {
            refresh_ = 1;
            status_->setString(Morvik::format(
                "%s\n%s", Morvik::translate("Пригласить другой клан в альянс можно будет через"),
                Utils::secondsToStr(int(std::max(0.0, remaining_)), false, 2)));
        }
        if (remaining_ <= 0) {
            remaining_ = 0;
            refresh_ = 0;
            // Checks against the network clock again. If that clock still leaves time, remaining_
            // is set anew and the countdown goes on; otherwise the invite button can appear.
            updatePermissions_();
        }
    }
    GUIFrame::clientUpdate(dt);
}

// Each branch refreshes the data before showPage, because the rows are built from candidates_ and
// invited_ as they stand then.
void GUIAllianceCells::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == kEvtAllianceRequest || evt == kEvtAllianceDeclined) {
        filterClans_();
        showPage();
        // Either pointer may be null when the event lacks that entry; the table has been rebuilt
        // by then and only the alert is skipped. Both alerts are for the inviting side. If clan 7
        // invites clan 9, clan 7 is "from" in the request and "to" in the refusal, and both texts
        // name clan 9.
        auto const* from = findEventData<ClanChatData>(data, "from");
        auto const* to = findEventData<ClanChatData>(data, "to");
        int const own = allianceClan().getId();
        // Clan titles are outside text: escaped before they enter mark-up.
        if (evt == kEvtAllianceRequest && from && to && own == from->get<0>())
            allianceAlert(Morvik::format(Morvik::translate("Приглашение клану \"%s\" отправлено"),
                                         Utils::escapeMarkup(to->get<1>())));
        if (evt == kEvtAllianceDeclined && from && to && own == to->get<0>())
            allianceAlert(Morvik::format(
                Morvik::translate("Предложение об альянсе с кланом \"%s\" отклонено"),
                Utils::escapeMarkup(from->get<1>())));
    } else if (evt == Gui::Clan::kEvtClanInfo) {
        updatePermissions_();
        filterClans_();
        showPage();
    } else if (evt == Gui::Clan::kEvtClanList) {
        // An event without the list changes nothing, so the earlier candidates stay on show.
        if (auto const* clans = findEventData<AmfLongMap<ClanType>>(data, "clans")) {
            takeCandidates_(*clans);
            filterClans_();
            showPage();
            updatePermissions_();
        }
    } else {
        GUIWidget::onEvent(evt, sender, data);
    }
}

// ---- GUIAlliancesFrame ----

GUIAlliancesFrame::GUIAlliancesFrame(int width) : width_(width) {}

GUIAlliancesFrame::~GUIAlliancesFrame() = default;

void GUIAlliancesFrame::init_construct() {
    GUIFrame::init_construct();
    setWidthAndHeight(width_, getHeight());
    setIsAutoHeight(true);
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorTop | AnchorCenterX);

    info_ = GUIFrame::frame(width_, 0);
    info_->setIsAutoHeight(true);
    info_->setLayout(LayoutColumn, 0);
    info_->setLayoutAnchor(AnchorTop | AnchorLeft);
    info_->setClientMargin(0, Gui::Clan::units(40), 0, 0);
    status_ = allianceLabel("", Gui::Clan::kNormalFont, 0, "standart");
    allies_ = GUIFrame::frameAuto();
    allies_->setWidthAndHeight(width_, allies_->getHeight());
    allies_->setLayout(LayoutBlock, 0);
    allies_->setLayoutAnchor(AnchorTop | AnchorCenterX);

    cells_ = Morvik::create<GUIAllianceCells>(getClientWidth());
    // A column lays its first child lowest: the cells under the information.
    addWidget(cells_);
    addWidget(info_);

    gate_ = GUIFrame::frame(getClientWidth(), getClientHeight());
    gate_->setIsAutoHeight(true);
    gate_->setLayout(LayoutRow, 0);
    gate_->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    gate_->addWidget(allianceLabel(
        Morvik::format(Morvik::translate("Альянсы будут доступны с %d уровня клана"), minLevel()),
        "static/data/font/large_bold.fnt", gate_->getClientWidth(), "title"));
    // Needs gate_, allies_, status_ and cells_ to exist already. It may also create the leave
    // button, which then enters the information column before the three widgets added below.
    updateAlliances_();
    info_->addWidget(gate_);
    info_->addWidget(allies_);
    info_->addWidget(status_);
    Model::sharedInstance()->addEventListener(Gui::Clan::kEvtClanInfo, this);
}

// Can be called any number of times: the emblems are cleared before they are added again, and the
// leave button is made once and kept while the alliance lasts. Without an alliance the button is
// removed and its pointer reset, so that joining another one creates it afresh.
void GUIAlliancesFrame::updateAlliances_() {
    ClanVO const& clan = allianceClan();
    if (!clan.getClanAllianceId().empty()) {
        status_->setString(Morvik::translate("Клан состоит в альянсе"));
        allies_->removeAllWidgets();
        for (auto const& [id, ally] : clan.getAllianceClans())
            allies_->addWidget(Morvik::create<GUIClanEmblem>(ally, true));
        if (!leave_) {
            leave_ = Gui::Clan::makeActionButton(
                Morvik::translate("Выйти из альянса"), Gui::Clan::ButtonLook::Red,
                [] {
                    // The two colours swapped: leaving is the red one.
                    Gui::Clan::showAlert(
                        Morvik::translate("Вы уверены, что хотите покинуть альянс?"),
                        {GUIAlertButtonWithTag(Morvik::translate("Выйти из альянса"), "Red",
                                               [] { Request::clanAllianceRemove(); }),
                         GUIAlertButtonWithTag(Morvik::translate("Отменить"), "Green")});
                },
                "static/data/font/small_gradient.fnt", false);
            info_->addWidget(leave_, 0, -1);
        }
    } else {
        status_->setString(Morvik::translate("Клан не состоит в альянсе"));
        if (leave_) info_->removeWidget(leave_);
        leave_.reset();
        allies_->removeAllWidgets();
    }
    // With a minimum of 5, a level 4 clan sees the gate and a level 5 clan sees the allies and the
    // cells. The hidden cells stay registered for their events, so they are up to date when the
    // clan reaches the level.
    bool const gated = clan.getLevel() < minLevel();
    gate_->setIsVisible(gated);
    allies_->setIsVisible(!gated);
    cells_->setIsVisible(!gated);
}

// Clan information reaches this frame and the cells through separate listeners, so neither has to
// update the other.
void GUIAlliancesFrame::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == Gui::Clan::kEvtClanInfo) updateAlliances_();
    GUIWidget::onEvent(evt, sender, data);
}
