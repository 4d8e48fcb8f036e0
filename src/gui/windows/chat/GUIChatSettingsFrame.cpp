/*
 * Builds a popup whose controls follow the tab type of a players list, and turns its button pushes
 * into filter values. init_construct reads the stored values once and fills the boxes and the
 * level range, which then hold the pending choice until a button is pushed. onWidgetAction flips
 * the boxes itself and sends the buttons to store_ or close_. store_ asks the list for its type
 * again and reads the controls by the same rules that created them, so the two methods have to
 * change together.
 */
#include "gui/windows/chat/GUIChatSettingsFrame.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/core/Tileset.h"
#include "gui/toolkit/GUIPopup.h"
#include "gui/windows/chat/GUIChatUsersList.h"
#include "gui/windows/inventory/GUIQualityFilters.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace {

constexpr char const* kFilterSkin =
    "static/data/gui/tilesets/general/frames/panel_yellow_orange_noise_";

// The box is touched only when its initial state differs from the wanted one.
std::shared_ptr<GUIChatSettingsFrame::Box> filterBox(char const* title, bool checked) {
    auto box = Gui::Default::Button::createThinCheckboxFrame(Morvik::translate(std::string(title)));
    if (box->getIsChecked() != checked) box->setIsChecked(checked);
    return box;
}

} // namespace

GUIChatSettingsFrame::GUIChatSettingsFrame(std::weak_ptr<GUIChatUsersList> list)
    : list_(std::move(list)) {}

GUIChatSettingsFrame::~GUIChatSettingsFrame() = default;

void GUIChatSettingsFrame::init_construct() {
    GUIFrame::init_construct();
    setModuleName("chatSettingsFrame");
    int const margin = int(XY(10));
    setLayout(LayoutColumn, int(XY(20)));
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    setClientMargin(margin, margin, margin, margin);
    if (auto skin = Tileset::tilesetWithPattern(0, kFilterSkin, 8)) addTileset(skin);
    setDelegate(this, 0);

    namespace Button = Gui::Default::Button;
    auto buttons = GUIFrame::frameAuto();
    buttons->setLayout(LayoutRow, int(XY(10)));
    buttons->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    save_ = Button::createActiveThinButtonFrame(Morvik::translate(std::string("Сохранить")));
    cancel_ = Button::createThinButtonFrame(Morvik::translate(std::string("Отменить")));
    reset_ = Button::createThinButtonFrame(Morvik::translate(std::string("Сбросить")));
    // The frame is the delegate of its own buttons, so their pushes arrive in onWidgetAction,
    // which tells them apart by pointer.
    for (auto const& button : {save_, cancel_, reset_}) {
        button->setDelegate(this, 0);
        buttons->addWidget(button);
    }
    // The column stacks upwards: the buttons at the bottom.
    addWidget(buttons);

    // Without the list there is no type to choose controls by: the popup keeps its buttons, while
    // the boxes and the level range stay null.
    auto const list = list_.lock();
    if (!list) return;
    int const type = list->getTabType();
    // A type without a filter key has no record to read, so it starts from a plain Filters value.
    bool const stored = GUIChatUsersList::filterKey(type) != nullptr;
    GUIChatUsersList::Filters const values = stored ? GUIChatUsersList::readFilters(type)
                                                    : GUIChatUsersList::Filters{};
    // The first box means different things by type: injured only for Nearby, players out of the
    // game for the rest. store_ has to read it the same way.
    if (type == GUIChatUsersList::Nearby) {
        firstBox_ = filterBox("Только травмированные", values.injuredOnly);
    } else {
        // A tab that stores nothing shows the box unchecked.
        firstBox_ = filterBox("Отображать вне игры", stored && values.offline);
    }
    firstBox_->setDelegate(this, 0);
    addWidget(firstBox_);
    if (type == GUIChatUsersList::Clan) {
        secondBox_ = filterBox("Только травмированные", values.injuredOnly);
        secondBox_->setDelegate(this, 0);
        addWidget(secondBox_);
    }
    // Other types leave levels_ null, which store_ checks before reading the range.
    if (type == GUIChatUsersList::Nearby || type == GUIChatUsersList::Clan) {
        levels_ = GUIFilterLevel::filterLevel(nullptr);
        levels_->setMinLevel(values.levelFrom);
        levels_->setMaxLevel(values.levelTo);
        levels_->setTextLabel(Morvik::translate(std::string("Уровни от/до")));
        addWidget(levels_);
    }
}

void GUIChatSettingsFrame::onWidgetAction(GUIWidget* sender, int eventId, int evt,
                                          WidgetParam param) {
    // Only pushes are handled here. A push that matches none of the widgets below ends in this
    // method and is not passed to the base class.
    if (evt != EvtWidgetPush || !sender)
        return GUIFrame::onWidgetAction(sender, eventId, evt, param);
    // A box's delegate is the frame: its push toggles it here.
    if (sender == firstBox_.get() || sender == secondBox_.get()) {
        auto* box = static_cast<Box*>(sender);
        box->setIsChecked(!box->getIsChecked());
        return;
    }
    // Once the list is gone a push does nothing, and the popup stays.
    if (list_.expired()) return;
    if (sender == cancel_.get()) return close_();
    if (sender == save_.get()) return store_(false);
    if (sender == reset_.get()) return store_(true);
}

// Applies the values to the list, stores them for the player and closes. It starts from the
// defaults and overwrites only what the type has a control for, so resetting just skips the
// reading. A type without a key applies and stores nothing but still closes the popup.
void GUIChatSettingsFrame::store_(bool defaults) {
    auto const list = list_.lock();
    if (!list) return;
    int const type = list->getTabType();
    char const* key = GUIChatUsersList::filterKey(type);
    if (key) {
        GUIChatUsersList::Filters f = GUIChatUsersList::defaultFilters();
        if (!defaults) {
            if (levels_) {
                f.levelFrom = levels_->getMinLevel();
                f.levelTo = levels_->getMaxLevel();
            }
            bool const first = firstBox_ && firstBox_->getIsChecked();
            if (type == GUIChatUsersList::Nearby) {
                f.injuredOnly = first;
            } else {
                f.offline = first;
                if (secondBox_) f.injuredOnly = secondBox_->getIsChecked();
            }
        }
        // The record holds only the fields the type uses: the level range and the injured flag for
        // Nearby, these and the offline flag for Clan, and the offline flag alone for other types.
        core::Amf record(core::Amf::TypeArray);
        if (type == GUIChatUsersList::Nearby || type == GUIChatUsersList::Clan) {
            record["levelFrom"] = f.levelFrom;
            record["levelTo"] = f.levelTo;
            record["injuredOnly"] = f.injuredOnly;
        }
        if (type != GUIChatUsersList::Nearby) record["offline"] = f.offline;
        // The list takes its new filter through the call that matches its type, with the same
        // values that go into the record.
        if (type == GUIChatUsersList::Nearby)
            list->filteredByLevelsAndInjured(f.levelFrom, f.levelTo, f.injuredOnly);
        else if (type == GUIChatUsersList::Clan)
            list->filteredByLevelsAndInjuredAndOffline(f.levelFrom, f.levelTo, f.injuredOnly,
                                                       f.offline);
        else
            list->filteredByOffline(f.offline);
        World::sharedInstance().user().setChatSettings(key, record);
    }
    close_();
}

// Asks for the closing through a scheduled event that names the popup kind, instead of removing
// the popup from within its own push handler.
void GUIChatSettingsFrame::close_() const {
    Model::sharedInstance()->scheduleEvent(Evt(Gui::kEvtClosePopups), {{"type", kFilterPopup}});
}
