// GUIClanRolesSetupPage and GUIClanRole. GL thread only.
#include "gui/windows/clan/GUIClanRolesSetupPage.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/thread/Dispatcher.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/toolkit/GUIPopup.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/clan/ClanKit.h"
#include "gui/windows/clan/GUIPermissionsList.h"
#include "network/commands/GameCommands.h"
#include "templates/ClanTemplates.h"
#include "user/ClanVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <set>

namespace Request = Morvik::Network::Default::Request;

namespace {

// Ids of the two ranks that setupWidgets_() adds itself, read-only. A rank from the clan's data
// with one of these ids replaces the data of that row instead of adding another.
constexpr char const* kLeaderId = "ClanLeader";
constexpr char const* kNewbieId = "Newbie";
constexpr char const* kRenameModule = "renameWindow";
constexpr char const* kLargeBold = "static/data/font/large_bold.fnt";

// Field 0 is the id, 1 the title and 2 the permissions, which stay empty here. The title is
// translated; the id must not be, as the rows are found by it.
ClanRole fixedRank(char const* id, char const* title) {
    ClanRole rank;
    rank.set<0>(std::string(id));
    rank.set<1>(Morvik::translate(title));
    return rank;
}

// A reference into the user's clan data, not a copy; whoever keeps the ranks for longer has to
// copy them.
AmfMap<ClanRole> const& clanRoles() {
    return World::sharedInstance().user().getClan().getRoles();
}

// Compares exactly, capitals and spaces included. The rank being renamed is among those compared,
// so its own unchanged title counts as taken.
bool titleTaken(std::string const& title) {
    for (auto const& [id, role] : clanRoles())
        if (role.get<1>() == title) return true;
    return false;
}

// Translates the text itself, so callers pass the untranslated key.
std::shared_ptr<GUILabel> messageLabel(std::string const& text) {
    auto label = GUILabel::labelWithString(Morvik::translate(text), kLargeBold, 0, 0, true);
    label->setColor(Gui::Default::Color("title"));
    return label;
}

} // namespace

// ---- GUIClanRolesSetupPage ----

GUIClanRolesSetupPage::GUIClanRolesSetupPage(std::string const& icon, std::string const& title,
                                             engine::Size size,
                                             std::shared_ptr<GUIPropertySheet> const& sheet)
    : GUIPropertyPage(icon, title), sheet_(sheet), size_(size) {}

GUIClanRolesSetupPage::~GUIClanRolesSetupPage() = default;

// Sets only the size. The content depends on the player's clan and rights, so onLoad() builds it.
void GUIClanRolesSetupPage::init_construct() {
    GUIPropertyPage::init_construct();
    setLayout(LayoutColumn, 0);
    setWidthAndHeight(int(size_.width), int(size_.height));
}

void GUIClanRolesSetupPage::onLoad() {
    // Must be set before setupWidgets_(), which chooses between the message and the list by it.
    // updatePermissions_() later compares it with the current right.
    noRights_ = !World::sharedInstance().user().getClanAccess("rights");
    setupWidgets_();
    Gui::Clan::putPageTitle(sheet_, "Звания");
    Model& model = *Model::sharedInstance();
    for (Evt evt :
         {Gui::Clan::kEvtMemberInfo, Gui::Clan::kEvtRankRemoved, Gui::Clan::kEvtRankChanged})
        model.addEventListener(evt, this);
    Gui::Clan::setClanHelpStep("window_clan_rank");
}

// The popup and the rename window belong to a row, so they are closed before clear_() lets the
// rows go.
void GUIClanRolesSetupPage::onUnload() {
    Gui::Clan::closePermissionsPopups();
    scheduleCloseModule(kRenameModule);
    clear_();
    Model& model = *Model::sharedInstance();
    for (Evt evt :
         {Gui::Clan::kEvtMemberInfo, Gui::Clan::kEvtRankRemoved, Gui::Clan::kEvtRankChanged})
        model.removeEventListener(evt, this);
}

// Also puts the page in the state of a bare message: with list_ and rowsFrame_ empty, addRole_()
// does nothing. noRights_ is kept, since it is not part of the content.
void GUIClanRolesSetupPage::clear_() {
    removeAllWidgets();
    codeToName_.clear();
    nameToCode_.clear();
    rowsById_.clear();
    rows_.clear();
    list_.reset();
    rowsFrame_.reset();
    addButton_.reset();
}

// Ends in one of three states: a message for a player without a clan, a message for one without
// the right, or the list. It clears first, so updatePermissions_() can run it again to go from one
// state to another.
void GUIClanRolesSetupPage::setupWidgets_() {
    clear_();
    World& world = World::sharedInstance();
    // Asked before the rights, so that a player without a clan is told that and not that he lacks
    // a permission.
    if (world.user().getClanId() == 0) {
        addWidget(messageLabel("Вы не состоите в клане"));
        setLayoutAnchor(AnchorCenterX | AnchorCenterY);
        return;
    }
    if (noRights_) {
        addWidget(messageLabel("У вас недостаточно полномочий для просмотра этой страницы"));
        setLayoutAnchor(AnchorCenterX | AnchorCenterY);
        return;
    }
    setLayoutAnchor(AnchorTop | AnchorCenterX);
    // Learns the name of each access code. The names in nameToCode_ are the full set that
    // completed_() and defaultPermissions_() go by, so this has to precede the rows.
    for (auto const& [id, access] : world.getClanAccesses()) {
        int const code = access.get<"code">();
        std::string const name = world.getClanConstKey("access", code);
        codeToName_[code] = name;
        nameToCode_[name] = code;
    }
    // A copy, so the loop below does not depend on the user's clan data staying unchanged while
    // rows are built.
    AmfMap<ClanRole> const ranks = clanRoles();

    int const margin = Gui::Clan::units(40);
    list_ = GUIListPanel::listPanel(false, false);
    list_->setWidthAndHeight(getClientWidth(), getClientHeight());
    list_->setListMargin(margin, margin, margin, margin);
    rowsFrame_ = GUIFrame::frame(list_->getListClientWidth(), list_->getListClientHeight());
    rowsFrame_->setIsAutoHeight(true);
    rowsFrame_->setLayout(LayoutBlock, Gui::Clan::units(20));
    rowsFrame_->setLayoutAnchor(AnchorTop | AnchorLeft);

    // Weak, because the page holds the button and the button holds this action; a shared pointer
    // would close a circle and keep the page alive.
    std::weak_ptr<GUIClanRolesSetupPage> const self =
        std::static_pointer_cast<GUIClanRolesSetupPage>(this_frame());
    addButton_ = Gui::Clan::makeActionButton(Morvik::translate("Добавить звание"),
                                             Gui::Clan::ButtonLook::Green, [self] {
                                                 if (auto page = self.lock()) page->addNewRole_();
                                             });

    // Both fixed ranks go in at 0, so the newbie pushes the leader to 1. Every other rank then
    // goes in at size - 1, just before the leader: with ranks A and B, rows_ becomes newbie, A, B,
    // leader.
    addRole_(fixedRank(kLeaderId, "Глава клана"), true, 0);
    addRole_(fixedRank(kNewbieId, "Новичок"), true, 0);
    for (auto const& [id, rank] : ranks) {
        ClanRole completed = rank;
        // Gives the rank an entry for each known permission, so that one the data leaves out
        // counts as not granted.
        completed.set<2>(completed_(rank.get<2>()));
        addRole_(completed, noRights_, int(rows_.size()) - 1);
    }
    list_->addListItem(rowsFrame_);
    list_->addListItem(addButton_);
    addWidget(list_);
}

AmfMap<bool> GUIClanRolesSetupPage::defaultPermissions_() const {
    AmfMap<bool> out;
    for (auto const& [name, code] : nameToCode_) out[name] = false;
    return out;
}

// emplace() leaves a name that is already there alone. With the known names a and b, {a: true}
// becomes {a: true, b: false}.
AmfMap<bool> GUIClanRolesSetupPage::completed_(AmfMap<bool> permissions) const {
    for (auto const& [name, code] : nameToCode_) permissions.emplace(name, false);
    return permissions;
}

// The order key of a row is its place in rows_. An insertion or a removal in the middle shifts all
// the rows behind it, so all are numbered again.
void GUIClanRolesSetupPage::renumber_() {
    for (std::size_t i = 0; i < rows_.size(); ++i) rows_[i]->setChildOrder(int(i));
}

// Adds a rank or brings a known one up to date. rowsFrame_, rows_ and rowsById_ must keep holding
// the same rows, so a change to one has to be made in the others.
void GUIClanRolesSetupPage::addRole_(ClanRole const& rank, bool readOnly, int index) {
    if (!list_ || !rowsFrame_) return;
    std::string const& id = rank.get<0>();
    for (auto const& row : rows_) {
        if (row->getClanRole().get<0>() == id) {
            // A known id gets new data only; its place and its read-only state stay, and index is
            // ignored.
            row->setClanRole(rank);
            return;
        }
    }
    // A full page drops the rank without a word. The two fixed rows count towards the limit.
    if (rowsFrame_->getWidgetCount() >= kMaxRows) return;
    // A little less than half the frame, so that two rows fit side by side: if XY(20) is 20, a
    // frame of 1000 gives rows of 480.
    auto row = GUIClanRole::create(rank, int(float(rowsFrame_->getWidth() / 2) - XY(20)), readOnly);
    // Callers pass size - 1, which would be -1 if there were no rows yet.
    index = std::clamp(index, 0, int(rows_.size()));
    rowsFrame_->addWidget(row, 0, index);
    rowsById_[id] = row;
    rows_.insert(rows_.begin() + index, row);
    renumber_();
}

// An unknown id, such as that of a rank already removed, changes nothing.
void GUIClanRolesSetupPage::removeRole_(std::string const& id) {
    auto it = rowsById_.find(id);
    if (it == rowsById_.end()) return;
    // A copy of the pointer, not a reference into the map: the row must outlive its removal from
    // the frame, rows_ and the map below.
    std::shared_ptr<GUIClanRole> const row = it->second;
    // Taken before the row leaves rows_, as afterwards the count is lower by one.
    bool const wasFull = int(rows_.size()) == kMaxRows;
    if (GUIFrame* parent = row->getParentFrame()) parent->removeWidget(row);
    if (wasFull && addButton_) addButton_->setIsEnabled(true);
    rows_.erase(std::remove(rows_.begin(), rows_.end(), row), rows_.end());
    rowsById_.erase(it);
    renumber_();
}

std::string GUIClanRolesSetupPage::getNewRoleName_() {
    static std::string const base = Morvik::translate("Новое звание");
    // The first of base, "base 1", "base 2" … that no rank's title takes: what
    // a walk restarted at every taken candidate finds, without the restarts.
    std::set<std::string> taken;
    // Read from the clan's data and not from the rows, so a rank that the page had no place for
    // still counts.
    for (auto const& [id, role] : clanRoles()) taken.insert(role.get<1>());
    std::string candidate = base;
    // The counter is raised before use, so the first number tried is 1. If the base name and the
    // one with 1 are taken, the result ends in 2.
    for (int counter = 0; taken.count(candidate) > 0;)
        candidate = Morvik::format("%s %d", base, ++counter);
    return candidate;
}

void GUIClanRolesSetupPage::addNewRole_() {
    if (int(rows_.size()) >= kMaxRows) {
        // The 16 is written out in the text and does not follow kMaxRows; the two have to be
        // changed together.
        Gui::Clan::showAlert(Morvik::translate("Максимальное число званий в клане равно 16-и!"),
                             {GUIAlertButtonWithTag(Morvik::translate("Ок"), "Green")});
        return;
    }
    // Stays disabled until a rank event answers. The clan's data does not hold the new rank yet,
    // so a second push would get the same name from getNewRoleName_().
    if (addButton_) addButton_->setIsEnabled(false);
    // The new rank is asked for with all permissions off. No row is added here; it comes with
    // kEvtRankChanged.
    Request::editClanRole("", getNewRoleName_(), defaultPermissions_());
}

// Tells whether the player may manage ranks now, and rebuilds the page if that differs from what
// it shows.
bool GUIClanRolesSetupPage::updatePermissions_() {
    bool const granted = World::sharedInstance().user().getClanAccess("rights");
    // noRights_ holds the opposite of the right, so equal values mean a change: noRights_ true
    // with granted true is a right just given, both false is one just lost.
    if (noRights_ == granted) {
        noRights_ = !granted;
        setupWidgets_();
    }
    return granted;
}

void GUIClanRolesSetupPage::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == Gui::Clan::kEvtRankChanged) {
        auto const* id = findEventData<std::string>(data, "id");
        auto const* title = findEventData<std::string>(data, "title");
        auto const* permissions = findEventData<AmfMap<bool>>(data, "permissions");
        // updatePermissions_() stands last, so it runs only for a complete event. It may rebuild
        // the whole page, in which case addRole_() can find the rank already there and just renews
        // its data.
        if (id && title && permissions && updatePermissions_()) {
            ClanRole rank;
            rank.set<0>(*id);
            rank.set<1>(*title);
            rank.set<2>(completed_(*permissions));
            // A new rank goes in before the last row, the leader's. The rows listen to this event
            // as well and update themselves.
            addRole_(rank, noRights_, int(rows_.size()) - 1);
            // Ends the wait that addNewRole_() began.
            if (addButton_ && !addButton_->getIsEnabled()) addButton_->setIsEnabled(true);
        }
    } else if (evt == Gui::Clan::kEvtRankRemoved) {
        auto const* id = findEventData<std::string>(data, "id");
        // If the right is gone, the page has just been rebuilt as a message and there is no row to
        // remove.
        if (id && updatePermissions_()) removeRole_(*id);
    } else if (evt == Gui::Clan::kEvtMemberInfo) {
        // The player's own rank may have changed, so only the side effect matters here, the
        // rebuild; the answer is not used.
        updatePermissions_();
    } else {
        GUIWidget::onEvent(evt, sender, data);
    }
}

// Asks the frame for its children and not rows_, so the result is what the frame really holds. It
// is empty while a message is shown.
std::vector<std::shared_ptr<GUIClanRole>> GUIClanRolesSetupPage::getRowsOnScreen() const {
    std::vector<std::shared_ptr<GUIClanRole>> out;
    if (!rowsFrame_) return out;
    for (auto const& child : rowsFrame_->getWidgets())
        if (auto row = std::dynamic_pointer_cast<GUIClanRole>(child)) out.push_back(row);
    return out;
}

std::shared_ptr<GUIClanRole> GUIClanRolesSetupPage::getRow(std::string const& id) const {
    auto it = rowsById_.find(id);
    return it == rowsById_.end() ? nullptr : it->second;
}

// ---- GUIClanRole ----

GUIClanRole::GUIClanRole(ClanRole rank, int width, bool readOnly)
    : rank_(std::move(rank)), width_(width), readOnly_(readOnly) {}

GUIClanRole::~GUIClanRole() = default;

void GUIClanRole::init_construct() {
    GUIFrame::init_construct();
    setWidthAndHeight(width_, getHeight());
    // Each row hears of all rank changes and picks out its own by the id in onEvent().
    Model::sharedInstance()->addEventListener(Gui::Clan::kEvtRankChanged, this);

    skin_ = GUIFrame::frame(width_, 0);
    // Tileset 0 is the usual look and 1 the selected one. Both stay in the skin, and
    // showSelected_() shows one and hides the other.
    auto normal = skin_->addTileset(Tileset::tilesetWithPattern(
        0, "static/data/gui/tilesets/general/buttons/btn_yellow_gradient_"));
    skin_->addTileset(Tileset::tilesetWithPattern(
        1, "static/data/gui/tilesets/general/buttons/btn_light_green_"));
    skin_->hideTileset(1);
    // Takes the height of the usual look, or 0 without it. It has to be set before the name frame
    // is sized to the client height.
    skin_->setWidthAndHeight(width_, normal ? normal->getTilesetHeight() : 0);
    skin_->setLayout(LayoutRow, Gui::Clan::units(4));
    skin_->setClientMargin(Gui::Clan::units(16), 0, Gui::Clan::units(16), 0);

    int nameWidth = skin_->getClientWidth();
    // A read-only row has neither button, so removeButton_ and renameButton_ stay null and the
    // name gets the whole width.
    if (!readOnly_) {
        auto button = [this](char const* image) {
            auto b = GUISpriteButton::buttonWithName(image);
            b->setSpriteScale(1.5f);
            b->setDelegate(this, 0);
            return b;
        };
        removeButton_ = button("static/data/gui/icons/preset_remove.png");
        renameButton_ = button("static/data/gui/icons/preset_rename.png");
        skin_->addWidget(removeButton_, 0, 1);
        skin_->addWidget(renameButton_, 0, 3);
        // Three children have two gaps between them. With a client width of 400, buttons of 40 and
        // a space of 4, the name gets 400 - 80 - 8 = 312; a very narrow row gives 0 and not a
        // negative width.
        nameWidth = std::max(0, nameWidth - removeButton_->getWidth() - renameButton_->getWidth() -
                                    2 * skin_->getLayoutSpace());
    }
    nameFrame_ = GUIFrame::frame(nameWidth, skin_->getClientHeight());
    nameFrame_->setLayout(LayoutRow, 0);
    nameFrame_->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    // Without a delegate a push on the name is not reported here, so a read-only row does not open
    // the permissions.
    if (!readOnly_) nameFrame_->setDelegate(this, 0);
    titleLabel_ = GUILabel::labelWithString(rank_.get<1>(), Gui::Clan::kBoldFont,
                                            nameFrame_->getClientWidth(), 0, true);
    titleLabel_->setColor(Gui::Default::Color("title"));
    nameFrame_->addWidget(titleLabel_);
    // Falling order keys: the name, then rename, then remove.
    skin_->addWidget(nameFrame_, 0, 4);

    // Taller than the skin by a margin, which leaves air between rows that stand one above the
    // other.
    setWidthAndHeight(width_, skin_->getHeight() + Gui::Clan::units(20));
    setLayout(LayoutRow, 0);
    setLayoutAnchor(AnchorLeft | AnchorCenterY);
    addWidget(skin_);
}

// The label is made in init_construct(), so a row not yet constructed just keeps the rank.
void GUIClanRole::setClanRole(ClanRole const& rank) {
    rank_ = rank;
    if (titleLabel_) titleLabel_->setString(rank_.get<1>());
}

// The flag is kept even before the skin exists; only the look has to wait for it.
void GUIClanRole::showSelected_(bool selected) {
    selected_ = selected;
    if (!skin_) return;
    skin_->showTileset(selected ? 1 : 0);
    skin_->hideTileset(selected ? 0 : 1);
}

// Works as a switch: true on a row already selected clears it, true on another selects it, and
// false always clears.
void GUIClanRole::setIsSelected(bool selected) {
    showSelected_(selected && !selected_);
}

void GUIClanRole::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt != Gui::Clan::kEvtRankChanged) {
        GUIWidget::onEvent(evt, sender, data);
        return;
    }
    auto const* id = findEventData<std::string>(data, "id");
    // The event reaches all the rows, so one for another rank is ignored here.
    if (!id || *id != rank_.get<0>()) return;
    // An open popup was made from the permissions as they were before this event.
    Gui::Clan::closePermissionsPopups();
    if (auto const* title = findEventData<std::string>(data, "title")) {
        rank_.set<1>(*title);
        if (titleLabel_) titleLabel_->setString(*title);
    }
    if (auto const* received = findEventData<AmfMap<bool>>(data, "permissions")) {
        // Merged and not replaced: names missing from the event keep their value. {a: true, b:
        // false} with {b: true} received becomes a and b both true.
        AmfMap<bool> permissions = rank_.get<2>();
        for (auto const& [name, granted] : *received) permissions[name] = granted;
        rank_.set<2>(std::move(permissions));
    }
}

void GUIClanRole::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    // The check for a null sender matters below: in a read-only row the button pointers are null,
    // and a null sender would match the remove button.
    if (evt != EvtWidgetPush || !sender) return;
    if (sender == removeButton_.get()) {
        // Closes a rename window left open, so that a rank is not renamed while its removal is
        // being asked about.
        scheduleCloseModule(kRenameModule);
        Gui::Clan::closePermissionsPopups();
        showSelected_(false);
        onRemoveRole_();
    } else if (sender == renameButton_.get()) {
        Gui::Clan::closePermissionsPopups();
        showSelected_(false);
        onRenameRole_();
    } else if (sender == nameFrame_.get() && !readOnly_) {
        onSelectRole_();
    }
}

// Only asks and sends. The row goes when kEvtRankRemoved reaches the page.
void GUIClanRole::onRemoveRole_() {
    // Weak, since the alert may outlive the row: the page can be left or rebuilt while the
    // question is open, and the answer then does nothing.
    std::weak_ptr<GUIClanRole> const self = std::static_pointer_cast<GUIClanRole>(this_frame());
    Gui::Clan::showAlert(
        Morvik::translate("Вы уверены, что хотите удалить это звание? Все носители этого "
                          "звания станут новичками."),
        {GUIAlertButtonWithTag(Morvik::translate("Да"), "Green",
                               [self] {
                                   auto row = self.lock();
                                   if (!row) return;
                                   // Keeps the player from asking for the same removal again while
                                   // the answer is on its way.
                                   if (row->removeButton_) row->removeButton_->setIsEnabled(false);
                                   Request::removeClanRole(row->rank_.get<0>());
                               }),
         GUIAlertButtonWithTag(Morvik::translate("Нет"), "Red")});
}

// The window starts with the present title and hands the typed name to rename_(), provided the row
// still exists by then.
void GUIClanRole::onRenameRole_() {
    std::weak_ptr<GUIClanRole> const self = std::static_pointer_cast<GUIClanRole>(this_frame());
    std::function<void(std::string const&)> callback = [self](std::string const& name) {
        if (auto row = self.lock()) row->rename_(name);
    };
    scheduleOpenModule(kRenameModule, EventData{{"name", rank_.get<1>()},
                                                {"title", std::string("Переименование звания")},
                                                {"callback", callback}});
}

// A name that is taken sends nothing: the rename window closes, an alert tells why, and its button
// opens the window again with the rank's present title. Otherwise the new name goes out with the
// id and permissions unchanged.
void GUIClanRole::rename_(std::string const& name) {
    if (titleTaken(name)) {
        scheduleCloseModule(kRenameModule);
        std::weak_ptr<GUIClanRole> const self = std::static_pointer_cast<GUIClanRole>(this_frame());
        Gui::Clan::showAlert(Morvik::translate("В клане уже есть звание с таким названием."),
                             {GUIAlertButtonWithTag(Morvik::translate("Ок"), "Green", [self] {
                                 // After the alert's own action has returned.
                                 Morvik::Thread::Dispatcher::getInstance().postTaskFromMainThread(
                                     [self] {
                                         if (auto row = self.lock()) row->onRenameRole_();
                                     });
                             })});
        return;
    }
    // The row keeps its title until the server's rank event says the new one.
    Request::editClanRole(rank_.get<0>(), name, rank_.get<2>());
}

void GUIClanRole::onSelectRole_() {
    std::shared_ptr<GUIClanRole> const self = std::static_pointer_cast<GUIClanRole>(this_frame());
    std::weak_ptr<GUIClanRole> const weak = self;
    // Opens the list on the rank as it stands now, as wide as the row. A later change comes by
    // kEvtRankChanged, which closes the popup instead of updating it.
    Gui::PopupParams params(Gui::Clan::kPermissionsPopup,
                            GUIPermissionsList::create(rank_, getWidth()), self);
    params.detachKeyboard = true;
    // Whatever closes the popup, the row loses its selected look here. The weak pointer keeps this
    // callback from holding the row alive.
    params.onClosed = [weak] {
        if (auto row = weak.lock()) row->showSelected_(false);
    };
    // The row is marked only if the popup really opened; a refusal leaves it in its usual look.
    showSelected_(WindowsScreenPort::currentOrNone()->openPopup(params));
}
