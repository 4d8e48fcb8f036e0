// GUIPermissionsList and GUIPermission. GL thread only.
#include "gui/windows/clan/GUIPermissionsList.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/core/Tileset.h"
#include "gui/richtext/GUIRichTextView.h"
#include "gui/windows/clan/ClanKit.h"
#include "network/commands/GameCommands.h"
#include "templates/ClanTemplates.h"
#include "world/World.h"

namespace Gui::Clan {
void closePermissionsPopups() {
    // The payload carries the popup type, so one event serves "Отменить", an unchanged save and a
    // confirmed save alike, and none of them needs a pointer to the popup.
    Model::sharedInstance()->scheduleEvent(kEvtClosePopups, {{"type", kPermissionsPopup}});
}
} // namespace Gui::Clan

namespace {

constexpr char const* kButtons = "static/data/gui/tilesets/general/buttons/";

// The catalogue title of an access name, or the fallback text.
std::string accessTitle(std::string const& name) {
    // A role stores its rights by name, while the catalogue stores them by code. Each code is
    // therefore turned into its name through the "access" constants and compared; the first match
    // gives the title. The scan runs once for each line of the list, and a name without a
    // catalogue entry still gets a line, under the fallback title.
    World const& world = World::sharedInstance();
    for (auto const& [id, access] : world.getClanAccesses())
        if (world.getClanConstKey("access", access.get<"code">()) == name)
            return access.get<"title">();
    return Morvik::translate("Неизвестное название");
}

} // namespace

// ---- GUIPermissionsList ----

GUIPermissionsList::GUIPermissionsList(ClanRole rank, int width)
    : rank_(std::move(rank)), width_(width) {}

GUIPermissionsList::~GUIPermissionsList() = default;

// Width and client margins are set before the content is built, because the list panel and its
// lines take their width from getClientWidth().
void GUIPermissionsList::init_construct() {
    GUIFrame::init_construct();
    int const margin = Gui::Clan::units(20);
    setWidthAndHeight(width_, getHeight());
    setIsAutoHeight(true);
    setLayout(LayoutColumn, margin);
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    setClientMargin(margin, margin, margin, margin);

    // The local pointer keeps the panel's own type for addListItem(), since list_ holds it only as
    // a GUIFrame.
    auto list = GUIListPanel::listPanel(false, false);
    list->setWidthAndHeight(getClientWidth(), Gui::Clan::units(540));
    list_ = list;
    // An AmfMap iterates its names in ascending order.
    for (auto const& [name, granted] : rank_.get<2>())
        list->addListItem(
            GUIPermission::create(this, accessTitle(name), name, granted, getClientWidth()));

    auto buttons = GUIFrame::frameAuto();
    buttons->setLayout(LayoutRow, 0);
    buttons->setLayoutAnchor(AnchorTop | AnchorLeft);
    // The frame owns the button and the button keeps its action, so a strong pointer in the action
    // would form a cycle and the popup would never be freed.
    std::weak_ptr<GUIPermissionsList> const self =
        std::static_pointer_cast<GUIPermissionsList>(this_frame());
    saveButton_ = Gui::Clan::makeActionButton(Morvik::translate("Сохранить"),
                                              Gui::Clan::ButtonLook::Green, [self] {
                                                  if (auto list = self.lock()) list->save_();
                                              });
    cancelButton_ = Gui::Clan::makeActionButton(
        Morvik::translate("Отменить"), Gui::Clan::ButtonLook::Red,
        [] { Gui::Clan::closePermissionsPopups(); }, "static/data/font/small_gradient.fnt", false);
    buttons->addWidget(saveButton_);
    buttons->addWidget(cancelButton_);
    // A column places its first child lowest: the buttons under the list.
    addWidget(buttons);
    addWidget(list);
    addTileset(Tileset::tilesetWithPattern(
        0, "static/data/gui/tilesets/general/frames/panel_yellow_orange_noise_"));
}

// Called by a line's checkbox with its new state. Only the local copy in rank_ changes; nothing
// goes to the server before save_(). The changed mark is not taken back when a box returns to its
// first state: ticking and unticking the same box still makes "Сохранить" ask for confirmation.
void GUIPermissionsList::updatePermission(std::string const& name, bool granted) {
    // The map is copied, edited and put back whole through set<2>(), so the names that were not
    // touched keep their values.
    AmfMap<bool> permissions = rank_.get<2>();
    permissions[name] = granted;
    rank_.set<2>(std::move(permissions));
    changed_ = true;
}

// Without a change it closes at once and sends nothing. Otherwise the request waits for the "Да"
// of the alert; "Нет" has no action here, so the list stays open with its edits and its changed
// mark.
void GUIPermissionsList::save_() {
    if (!changed_) {
        Gui::Clan::closePermissionsPopups();
        return;
    }
    // The alert can outlive the list, so its action holds a weak pointer and does nothing once the
    // list is gone.
    std::weak_ptr<GUIPermissionsList> const self =
        std::static_pointer_cast<GUIPermissionsList>(this_frame());
    Gui::Clan::showAlert(Morvik::translate("Сохранить изменения разрешений для этого звания?"),
                         {GUIAlertButtonWithTag(Morvik::translate("Да"), "Green",
                                                [self] {
                                                    auto list = self.lock();
                                                    if (!list) return;
                                                    // This reference points into the list, which the
                                                    // locked pointer above keeps alive until the action
                                                    // ends. The request carries the complete permission
                                                    // map, not just the edited names.
                                                    ClanRole const& rank = list->rank_;
                                                    Morvik::Network::Default::Request::editClanRole(
                                                        rank.get<0>(), rank.get<1>(),
                                                        rank.get<2>());
                                                    Gui::Clan::closePermissionsPopups();
                                                    list->changed_ = false;
                                                }),
                          GUIAlertButtonWithTag(Morvik::translate("Нет"), "Red")});
}

// ---- GUIPermission ----

GUIPermission::GUIPermission(GUIPermissionsList* list, std::string title, std::string name,
                             bool checked, int width)
    : list_(list), title_(std::move(title)), name_(std::move(name)), checked_(checked),
      width_(width) {}

GUIPermission::~GUIPermission() = default;

void GUIPermission::init_construct() {
    GUIFrame::init_construct();
    setWidthAndHeight(width_, getHeight());
    setLayout(LayoutRow, 0);
    setLayoutAnchor(AnchorLeft | AnchorRight);
    setIsAutoHeight(true);
    std::string const buttons = kButtons;
    // The title is game data shown as it stands: escaped, it cannot open a tag.
    checkbox_ = Gui::Default::Button::Detail::createThinCheckboxFrame(
        buttons + "btn_light_yellow_shadow_h34_", buttons + "btn_light_yellow_pressed_h34_",
        "static/data/gui/buttons/check_box_check_green.png",
        "static/data/gui/buttons/check_box_yellow_normal.png",
        "static/data/gui/buttons/check_box_yellow_pressed.png", RichText::escape(title_), width_);
    // checked_ is only the starting state. Later the checkbox holds the current one, and the
    // list's copy of the rank follows it.
    checkbox_->setIsChecked(checked_);
    // The checkbox keeps this action, so it is captured weakly to avoid owning itself. The name is
    // copied, which leaves the action independent of this line's fields.
    std::weak_ptr<Gui::Default::Button::Detail::CheckboxFrame> const box = checkbox_;
    GUIPermissionsList* const list = list_;
    std::string const name = name_;
    checkbox_->setAction([box, list, name] {
        auto checkbox = box.lock();
        if (!checkbox) return;
        // The box is flipped here first and then read back, so the list receives the state now on
        // screen: an unticked box becomes ticked and reports true.
        checkbox->setIsChecked(!checkbox->getIsChecked());
        if (list) list->updatePermission(name, checkbox->getIsChecked());
    });
    addWidget(checkbox_);
}
