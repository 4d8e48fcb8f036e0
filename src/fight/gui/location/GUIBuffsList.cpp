/*
 * Shows the buffs that act on the player or on a chosen fighter as one scrolling list, with a line
 * naming that person. show stores its arguments and calls init, which copies the buffs, finds
 * whose they are and, in a battle, adds the fighter's effects and listens for changes; then show
 * opens the window. Added and dropped effects change buffs_ and set dirty_, and the next
 * clientUpdate rebuilds the rows. Outside a battle the player's buff event runs init again.
 * onClose drops the subscriptions and the data, so an opening has to go through show.
 */
#include "fight/gui/location/GUIBuffsList.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "battle/BattleEvents.h"
#include "battle/FightModel.h"
#include "battle/FightUserVO.h"
#include "fight/gui/GUIEffectsList.h"
#include "fight/gui/location/GUIBuffListRow.h"
#include "fight/gui/location/LocationKit.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISeparator.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/core/Tileset.h"
#include "gui/main/MainGUI.h"
#include "gui/toolkit/GUIPopup.h"
#include "gui/windows/chat/GUIChatUser.h"
#include "gui/windows/chat/GUIUserMenu.h"
#include "templates/BotTpl.h"
#include "templates/ClanTemplates.h"
#include "user/ClanVO.h"
#include "user/UserVO.h"
#include "world/World.h"

using namespace Morvik::Fight::Location;

namespace {

constexpr Evt EvtPlayerBuffs = static_cast<Evt>(153);
constexpr int kTopLeft = AnchorLeft | AnchorTop;
constexpr int kUserMenuPopup = 17;

UserVO& player() {
    return World::sharedInstance().user();
}

// The player's buffs as the window shows them, by buff id.
GUIBuffsList::Buffs playerBuffs() {
    GUIBuffsList::Buffs buffs;
    for (auto const& [id, buff] : player().getBuffs()) buffs.emplace(id, GUIBuffData(buff));
    return buffs;
}

} // namespace

GUIBuffsList::GUIBuffsList() = default;

GUIBuffsList::~GUIBuffsList() = default;

void GUIBuffsList::init_construct() {
    GUIFrame::init_construct();
    addTileset(Tileset::tilesetWithPattern(0, kPanelSkin, 8));
    setDelegate(this, 0);
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(kTopLeft);
    setClientMargin(xy(8), xy(8), xy(8), xy(8));
    auto gui = World::sharedInstance().gui();
    int const width = gui ? gui->getWidth() : 0, height = gui ? gui->getHeight() : 0;
    int const top = gui ? gui->getTopPanelHeight(false) : 0;
    int const bottom = gui ? gui->getBottomPanelHeight(true, true) : 0;
    // Leaves a gap of 10 at both ends: with a screen 1000 high, a top panel of 100 and a bottom
    // one of 150, the window is 730 tall and reaches from 890 down to 160.
    setWidthAndHeight(width / 2, height - bottom - top - xy(20));
    setPosition(width / 2, height - top - xy(10), AnchorCenterX | AnchorTop);

    header_ = GUIFrame::frame(getClientWidth(), xy(120));
    header_->setLayout(LayoutColumn, 0);
    header_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    auto caption =
        colouredLabel(Morvik::translate("действуют следующие эффекты:"), kNormalFont, "title");
    header_->addWidget(caption);
    auto line = GUIFrame::frame(header_->getClientWidth(),
                                std::max(0, header_->getClientHeight() - caption->getHeight()));
    line->setLayout(LayoutRow, xy(12));
    line->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    line->addWidget(colouredLabel(Morvik::translate("На персонажа"), kNormalFont, "title"));
    userLine_ =
        GUIChatUser::chatUser(BaseUser(), GUIChatUser::WithTilesets, kNormalFont, xy(820), false);
    line->addWidget(userLine_);
    header_->addWidget(line);

    list_ = GUIListPanel::listPanel(false, false);
    list_->setWidthAndHeight(getClientWidth(), getClientHeight() - header_->getHeight());
    list_->setListSpace(xy(16));
    addWidget(list_);
    addWidget(GUISeparator::createWithImage(kYellowSeparator, getClientWidth(), false));
    addWidget(header_);
    close();
}

void GUIBuffsList::show(Buffs const& buffs, bool allowPunishmentRows, int fighterId) {
    // Stored before init, which reads the first for the punishment rows and, through getChatUser_,
    // the second to find the fighter.
    allowPunishmentRows_ = allowPunishmentRows;
    fighterId_ = fighterId;
    // A prisoner is a punished player who is also imprisoned; any other punished player counts as
    // a debtor, so the two rows exclude each other.
    bool const punished = player().isPunished();
    bool const prisoner = punished && player().isImprisoned();
    init(buffs, punished && !prisoner, prisoner);
    open();
}

void GUIBuffsList::init(Buffs const& buffs, bool debtor, bool prisoner) {
    list_->clearList();
    debtorIcon_.reset();
    prisonerIcon_.reset();
    // These flags outlive the rows: rebuild_ clears the list and adds the punishment rows again
    // from them.
    debtorRow_ = prisonerRow_ = false;
    if (debtor && allowPunishmentRows_) {
        debtorRow_ = true;
        addNoMoney();
    }
    if (prisoner && allowPunishmentRows_) {
        prisonerRow_ = true;
        addPrisoned();
    }
    // Copied before getChatUser_, which gets a pointer to the first entry of buffs_; fightMode_
    // must be set before that call too, since it chooses the branch there.
    buffs_ = buffs;
    auto gui = World::sharedInstance().gui();
    fightMode_ = gui && gui->isFightMode();
    owner_ = getChatUser_(buffs_.empty() ? nullptr : &buffs_.begin()->second);
    userLine_->initWithChatUser(owner_, GUIChatUser::Simple, kNormalFont, xy(820), false);
    userLine_->setDelegate(this, 0);
    // Lets go of the former fighter's icon list before effectsList_ is overwritten, or that list
    // would go on reporting to this window.
    unbind_();
    if (fightMode_) {
        auto const& fight = FightModel::shared();
        fight->addEventListener(EvtFightItemsStatus, this);
        fighter_ = fight->getUsers().getUser(owner_.getId());
        if (fighter_) {
            // The effects join the passed buffs in one map; emplace keeps an entry that already
            // has the same id.
            for (auto const& [id, effect] : fighter_->getFightEffects().getEffects())
                if (effect) buffs_.emplace(id, fightEffectBuffData(*effect));
            // A fighter has one set of icons as a target and another as an avatar, and the window
            // listens to the one in use. If that is not a GUIEffectsList nothing is bound, and
            // only EvtFightItemsStatus asks for a rebuild.
            auto const& icons =
                fighter_->inTarget() ? fighter_->getTrgEffIcons() : fighter_->getAvatarEffIcons();
            effectsList_ = std::dynamic_pointer_cast<GUIEffectsList>(icons);
            if (effectsList_)
                effectsList_->addListener(
                    std::dynamic_pointer_cast<GUIEffectsListListener>(this_widget()));
        }
    }
    dirty_ = true;
}

// Builds the record of the person the buffs belong to. Outside a battle it also sets external_
// and, for the player's own list, starts listening for buff changes. The user comes back empty
// when the fighter is not found, when a bot has no template or when the first buff is external.
BaseUser GUIBuffsList::getChatUser_(GUIBuffData const* firstBuff) {
    core::Amf record(core::Amf::Map{});
    if (fightMode_) {
        auto const fighter = FightModel::shared()->getUsers().getUser(fighterId_);
        if (!fighter) return BaseUser();
        // A bot takes its name, level and kind from its template; ranks and trend are left out.
        if (fighter->getBot() != 0) {
            BotTpl const* tpl = fighter->getBotArticle();
            if (!tpl) return BaseUser();
            record["id"] = fighter->getId();
            record["online"] = true;
            record["nick"] = tpl->get<"title">();
            record["level"] = tpl->get<"level">();
            record["kind"] = tpl->get<"kind">();
            return BaseUser(record);
        }
        record["id"] = fighter->getId();
        record["online"] = true;
        record["nick"] = fighter->getNick();
        record["rank"] = fighter->getRank();
        record["rank2"] = fighter->getRank2();
        record["level"] = fighter->getLevel();
        record["kind"] = fighter->getKind();
        record["trend"] = fighter->getTrend();
        return BaseUser(record);
    }
    // The first buff speaks for the whole list; an empty list counts as the player's own.
    external_ = firstBuff && firstBuff->getExternal();
    if (external_) return BaseUser();
    Model::sharedInstance()->addEventListener(EvtPlayerBuffs, this);
    UserVO const& me = player();
    // No id is put in here; the user menu, which looks the fighter up by id, opens only in a
    // battle.
    record["online"] = true;
    record["nick"] = me.getNick();
    record["rank"] = me.getRank();
    record["rank2"] = me.getRank2();
    record["level"] = me.getLevel();
    record["kind"] = me.getKind();
    record["trend"] = me.getTrend();
    core::Amf clan(core::Amf::Map{});
    if (ClanEmblem const* emblem =
            World::sharedInstance().getClanEmblemById(me.getClan().getEmblemId()))
        clan["icon"] = emblem->get<"icon">();
    clan["title"] = me.getClan().getTitle();
    record["clan"] = clan;
    return BaseUser(record);
}

// The button is handed back through the reference because onWidgetAction knows the icon by its
// pointer; a rebuild makes a new button, so the field has to be set again each time.
void GUIBuffsList::addPunishment_(char const* icon, float scale, char const* text,
                                  std::shared_ptr<GUISpriteButton>& button) {
    int const width = getClientWidth();
    auto item = GUIFrame::frame(width, 0);
    item->setLayout(LayoutColumn, xy(16));
    item->setLayoutAnchor(kTopLeft);
    item->setIsAutoHeight(true);
    item->addWidget(GUISeparator::createWithImage(kYellowSeparator, width, false));
    auto row = GUIFrame::frame(width, 0);
    row->setLayout(LayoutRow, xy(16));
    row->setLayoutAnchor(kTopLeft);
    row->setIsAutoHeight(true);
    button = GUISpriteButton::buttonWithName(icon);
    button->setImageScale(scale);
    button->setDelegate(this, 0);
    row->addWidget(button);
    row->addWidget(colouredLabel(Morvik::translate(text), kNormalFont, "standart"));
    item->addWidget(row);
    list_->addListItem(item);
}

void GUIBuffsList::addNoMoney() {
    addPunishment_("static/data/gui/icons/no_money.png", 1.17f, "Оковы должника", debtorIcon_);
}

void GUIBuffsList::addPrisoned() {
    addPunishment_("static/data/gui/icons/notification/i_alert1.png", 2, "Оковы узника",
                   prisonerIcon_);
}

// The list keeps the row; the returned pointer is meant for use only until the list is next
// cleared.
GUIBuffListRow* GUIBuffsList::addBuff_(GUIBuffData const& buff) {
    auto row = GUIBuffListRow::create(buff, getClientWidth(), fightMode_);
    list_->addListItem(row);
    return row.get();
}

void GUIBuffsList::rebuild_() {
    dirty_ = false;
    // Read before the list is cleared and put back once the rows stand again, so that a change of
    // effects does not lose the player's place.
    int const scroll = list_->getScrollPosition();
    list_->clearList();
    if (debtorRow_) addNoMoney();
    if (prisonerRow_) addPrisoned();
    // In a battle one row per template: the rows by template, built as the
    // buffs are visited.
    std::map<int, GUIBuffListRow*> rows;
    // In a battle, buffs of templates 50, 60 and 50 give two rows: the third is stacked on the
    // first, whose description then shows the third's time. Outside a battle they give three rows.
    for (auto const& [key, buff] : buffs_) {
        if (fightMode_) {
            if (auto it = rows.find(buff.getItemTplId()); it != rows.end()) {
                it->second->addToStock(buff);
                continue;
            }
        }
        GUIBuffListRow* row = addBuff_(buff);
        if (fightMode_) rows.emplace(buff.getItemTplId(), row);
    }
    list_->setScrollPosition(scroll);
}

void GUIBuffsList::clientUpdate(float dt) {
    if (dirty_) rebuild_();
    GUIFrame::clientUpdate(dt);
}

void GUIBuffsList::onAddEffect(FightEffectVO const& effect) {
    // Keyed by the effect's id, the same key onDropEffect erases by; an id already in the map
    // keeps its earlier data.
    buffs_.emplace(effect.getId(), fightEffectBuffData(effect));
    dirty_ = true;
}

void GUIBuffsList::onDropEffect(FightEffectVO const& effect) {
    buffs_.erase(effect.getId());
    dirty_ = true;
}

void GUIBuffsList::onChangeEffect(FightEffectVO const&) {}

void GUIBuffsList::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == EvtFightItemsStatus) {
        dirty_ = true;
    } else if (evt == EvtPlayerBuffs && !external_) {
        // The punishment is read afresh, so its rows follow a change too, within what show
        // allowed. A list marked external does not get here, since the player's own buffs would
        // replace it.
        bool const punished = player().isPunished();
        bool const prisoner = punished && player().isImprisoned();
        init(playerBuffs(), punished && !prisoner, prisoner);
    }
    GUIFrame::onEvent(evt, sender, data);
}

void GUIBuffsList::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    if (evt != EvtWidgetPush || sender == nullptr) return;
    if ((debtorIcon_ && sender == debtorIcon_.get()) ||
        (prisonerIcon_ && sender == prisonerIcon_.get())) {
        scheduleOpenModule("prisonWindow", EventData{});
    } else if (sender == userLine_.get() && fightMode_) {
        // Looked up again at the push, since the fighter may have left after the list was filled.
        // Bots get no menu.
        auto const fighter = FightModel::shared()->getUsers().getUser(owner_.getId());
        auto gui = World::sharedInstance().gui();
        if (!fighter || fighter->getBot() != 0 || !gui) return;
        Gui::PopupParams params(kUserMenuPopup,
                                GUIUserMenu::userMenu(owner_.getNick(), 0, userLine_), userLine_);
        params.sides = {Gui::SideRight, Gui::SideLeft};
        params.touchWidgets = {this_widget()};
        params.showLoader = true;
        params.detachKeyboard = true;
        gui->openPopup(params);
    }
    static_cast<void>(eventId);
    static_cast<void>(param);
}

void GUIBuffsList::unbind_() {
    if (effectsList_)
        effectsList_->removeListener(
            std::dynamic_pointer_cast<GUIEffectsListListener>(this_widget()));
    effectsList_.reset();
}

void GUIBuffsList::onOpen() {
    if (effectsList_)
        effectsList_->addListener(std::dynamic_pointer_cast<GUIEffectsListListener>(this_widget()));
    GUIFrame::onOpen();
}

void GUIBuffsList::onClose() {
    fighter_.reset();
    // init subscribes to one event or the other depending on the mode; both are removed here
    // without asking which.
    Model::sharedInstance()->removeEventListener(EvtPlayerBuffs, this);
    FightModel::shared()->removeEventListener(EvtFightItemsStatus, this);
    list_->clearList();
    buffs_.clear();
    unbind_();
    GUIFrame::onClose();
}
