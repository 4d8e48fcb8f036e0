// The presets panel's list page, list row and edit page. GL thread only.
#include "gui/windows/character/GUIPresetsPages.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/controls/GUITextEdit.h"
#include "gui/controls/NameEdit.h"
#include "gui/controls/TextDecoration.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/windows/WindowsScreenPort.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

namespace {

// GUIPresets.cpp repeats 357, 360, 361 and 362 under other names and listens for them; keep the
// numbers equal. The panel does not subscribe to 358 or 359, so these two need a listener
// elsewhere.
constexpr Evt EvtPresetsRemoveAsk = static_cast<Evt>(357);
constexpr Evt EvtPresetsEquipped = static_cast<Evt>(358);
constexpr Evt EvtPresetsClose = static_cast<Evt>(359);
constexpr Evt EvtPresetsEditAsk = static_cast<Evt>(360);
constexpr Evt EvtPresetsBackAsk = static_cast<Evt>(361);
constexpr Evt EvtPresetsSave = static_cast<Evt>(362);

constexpr char const* kPresetsBold = "static/data/font/normal_bold.fnt";

// Queueing matters here: the panel's answer may clear the list or close the page, which releases
// the very button whose push is being handled. Delivered later, the event finds that handler
// finished.
void schedulePresetsEvent(Evt evt, EventData const& data = {}) {
    Model::sharedInstance()->scheduleEvent(evt, data);
}

// A skin's own height: its bottom, middle and top pieces stacked.
float skinHeight(std::shared_ptr<Tileset> const& skin) {
    // With pieces 8, 20 and 8 pixels high the result is 36. A missing skin gives 0, so the caller
    // needs no null check.
    return skin ? skin->getTileHeightInPixels(1) + skin->getTileHeightInPixels(4) +
                      skin->getTileHeightInPixels(7)
                : 0;
}

} // namespace

// ---- List page ----

GUIPresetsListPage::GUIPresetsListPage(int width, int height) {
    // The size has to be set here already, because init_construct measures the list and the label
    // from it.
    setWidthAndHeight(width, height);
}

GUIPresetsListPage::~GUIPresetsListPage() = default;

void GUIPresetsListPage::init_construct() {
    GUIFrame::init_construct();
    list_ = GUIListPanel::listPanel(false, false);
    list_->setIsPined(true);
    // A first size only: onOpen shortens the list once the height of the button row is known.
    list_->setWidthAndHeight(getClientWidth(), getClientHeight());
    list_->setListSpace(int(XY(4)));
    // Heights count upward from the bottom, so the top margin is taken off the full height: 400
    // with a margin of 8 puts the list's top edge at 392.
    list_->setPosition(getClientLeft(), getHeight() - getClientTop(), AnchorLeft | AnchorTop);
    addWidget(list_);

    buttons_ = GUIFrame::frameAuto();
    buttons_->setLayout(LayoutRow, int(XY(4)));
    buttons_->setIsPined(true);
    addWidget(buttons_);

    emptyLabel_ = GUILabel::labelWithString("", kPresetsBold,
                                            std::max(0, getClientWidth() - int(XY(20))), 1, false);
    emptyLabel_->setColor(Gui::Default::Color("title"));
    emptyLabel_->setIsPined(true);
    // Anchored by its bottom edge, the message stands on the middle line of the page and grows
    // upward when it wraps.
    emptyLabel_->setPosition(getWidth() / 2, getHeight() / 2, AnchorCenterX | AnchorBottom);
    emptyLabel_->setIsVisible(false);
    addWidget(emptyLabel_);
}

void GUIPresetsListPage::onOpen() {
    // The buttons are made anew at each opening, since onClose lets them go. Emptying the row
    // first keeps it at two buttons even if an earlier pair is still there.
    buttons_->removeAllWidgets();
    createButton_ = makeFrameButton(Morvik::translate("Создать"), "Green");
    closeButton_ = makeFrameButton(Morvik::translate("Закрыть"), "Red");
    createButton_->setDelegate(this, 0);
    closeButton_->setDelegate(this, 0);
    buttons_->addWidget(createButton_);
    buttons_->addWidget(closeButton_);
    // The row sizes itself to its buttons, so it is laid out before its height is used for its
    // position and for the list.
    buttons_->updateLayout();
    buttons_->setPosition(getWidth() / 2, getClientBottom(), AnchorCenterX | AnchorBottom);
    // The list ends a gap above the buttons: a client height of 300, a row of 40 and a gap of 8
    // leave 252. The result never falls below 0.
    list_->setWidthAndHeight(getClientWidth(),
                             std::max(0, getClientHeight() - (int(XY(8)) + buttons_->getHeight())));
    list_->setPosition(getClientLeft(), getHeight() - getClientTop(), AnchorLeft | AnchorTop);
    GUIFrame::onOpen();
}

// Rows and buttons are released while the page is closed, so refreshList has to follow each
// opening. The list, the button row and the label themselves stay for the next one.
void GUIPresetsListPage::onClose() {
    GUIFrame::onClose();
    list_->clearList();
    buttons_->removeAllWidgets();
    createButton_.reset();
    closeButton_.reset();
    emptyLabel_->setString("");
    emptyLabel_->setIsVisible(false);
}

void GUIPresetsListPage::refreshList(std::string const& place) {
    list_->clearList();
    auto const& presets = World::sharedInstance().user().getPresets();
    if (!presets.empty()) {
        emptyLabel_->setString("");
        emptyLabel_->setIsVisible(false);
        // The player's map holds the presets of all places together, so the rows are filtered
        // here. A row takes its preset by value and does not depend on the map afterwards.
        for (auto const& [id, preset] : presets)
            if (preset.get<"place">() == place)
                list_->addListItem(
                    GUIPresetListItem::presetListItem(preset, list_->getListClientWidth()));
    }
    // The rows are counted, not the presets: a player with three presets for "dragon" and none for
    // "slots" still gets the message at "slots".
    if (list_->getListSize() == 0) {
        emptyLabel_->setString(
            Morvik::translate("У Вас нет комплектов, нажмите на кнопку \"Создать\""));
        emptyLabel_->setIsVisible(true);
    }
}

void GUIPresetsListPage::onWidgetAction(GUIWidget* sender, int eventId, int evt,
                                        WidgetParam param) {
    // The sender is tested for null first, because after onClose the button pointers are null too
    // and a null sender would match them. The page only queues events; the panel decides what
    // opens or closes.
    if (evt == EvtWidgetPush && sender && sender == createButton_.get()) {
        schedulePresetsEvent(EvtPresetsEditAsk, {{"id", 0}});
    } else if (evt == EvtWidgetPush && sender && sender == closeButton_.get()) {
        schedulePresetsEvent(EvtPresetsClose);
    } else {
        GUIFrame::onWidgetAction(sender, eventId, evt, param);
    }
}

// ---- List row ----

GUIPresetListItem::GUIPresetListItem(Preset preset, int width)
    : preset_(std::move(preset)), width_(width) {}

GUIPresetListItem::~GUIPresetListItem() = default;

void GUIPresetListItem::init_construct() {
    GUIFrame::init_construct();
    auto normal = Tileset::tilesetWithPattern(
        0, "static/data/gui/tilesets/general/buttons/btn_yellow_gradient_", 8);
    auto pressed = Tileset::tilesetWithPattern(
        1, "static/data/gui/tilesets/general/buttons/btn_light_green_", 8);
    if (normal) addTileset(normal);
    if (pressed) {
        addTileset(pressed);
        // Both skins stay attached and showPressed_ swaps them; the pressed one starts hidden.
        hideTileset(1);
    }
    // Height and margins come before the children, because the name frame is sized from the client
    // area that they leave.
    setWidthAndHeight(width_, int(skinHeight(normal)));
    setLayout(LayoutRow, int(XY(4)));
    setClientMargin(int(XY(16)), 0, int(XY(16)), 0);

    auto button = [this](char const* image) {
        auto b = GUISpriteButton::buttonWithName(image);
        b->setSpriteScale(1.5f);
        b->setDelegate(this, 0);
        return b;
    };
    renameButton_ = button("static/data/gui/icons/preset_rename.png");
    editButton_ = button("static/data/gui/icons/preset_edit.png");
    removeButton_ = button("static/data/gui/icons/preset_remove.png");
    int const buttonsWidth =
        renameButton_->getWidth() + editButton_->getWidth() + removeButton_->getWidth();
    // The name gets the width left by three buttons and the three gaps between four children: 300
    // less 90 for the buttons and 3 * 4 for the gaps is 198. In a row too narrow for that it gets
    // 0.
    nameFrame_ = GUIFrame::frame(
        std::max(0, getClientWidth() - buttonsWidth - 3 * getLayoutSpace()), getClientHeight());
    nameFrame_->setLayout(LayoutRow, 0);
    nameFrame_->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    // The name frame is the part of the row that puts the preset on; its presses and pushes come
    // to onWidgetAction like those of the buttons.
    nameFrame_->setDelegate(this, 0);
    nameLabel_ = GUILabel::labelWithString(preset_.get<"title">(), kPresetsBold,
                                           nameFrame_->getClientWidth(), 0, false);
    nameLabel_->setColor(Gui::Default::Color("title"));
    nameFrame_->addWidget(nameLabel_);
    // Left to right: the name, then rename, edit and remove.
    addWidget(nameFrame_);
    addWidget(renameButton_);
    addWidget(editButton_);
    addWidget(removeButton_);
}

// Exactly one of the two skins is left showing, whichever was showing before.
void GUIPresetListItem::showPressed_(bool pressed) {
    pressed_ = pressed;
    if (pressed) {
        showTileset(1);
        hideTileset(0);
    } else {
        showTileset(0);
        hideTileset(1);
    }
}

void GUIPresetListItem::setIsTouched(bool touched) {
    GUIFrame::setIsTouched(touched);
    // Puts the normal skin back whenever the row is no longer touched, even if no release of the
    // name frame follows. The state is read back after the base call instead of trusting the
    // argument.
    if (!getIsTouched()) showPressed_(false);
}

void GUIPresetListItem::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    int const id = preset_.get<"id">();
    if (evt == EvtWidgetPush && sender && sender == removeButton_.get()) {
        schedulePresetsEvent(EvtPresetsRemoveAsk, {{"id", id}});
    } else if (evt == EvtWidgetPush && sender && sender == editButton_.get()) {
        schedulePresetsEvent(EvtPresetsEditAsk, {{"id", id}});
    } else if (evt == EvtWidgetPush && sender && sender == renameButton_.get()) {
        // Renaming opens its window directly and queues nothing. The list shows the new title once
        // the player state reports the result and the panel rebuilds the rows.
        WindowsScreenPort::currentOrNone()->showPresetRenameWindow(id, preset_.get<"place">());
    } else if (evt == EvtWidgetPush && sender && sender == nameFrame_.get()) {
        // The event is only queued here, so equipPreset has already been called when a listener
        // receives it.
        schedulePresetsEvent(EvtPresetsEquipped, {{"id", id}});
        World::sharedInstance().user().equipPreset(preset_);
        showPressed_(nameFrame_->getIsTouched());
    } else if ((evt == EvtWidgetPress || evt == EvtWidgetRelease) && sender &&
               sender == nameFrame_.get()) {
        // Press and release both copy the frame's touch state to the skin. Presses on the three
        // small buttons go to the base class and leave the row's look alone.
        showPressed_(nameFrame_->getIsTouched());
    } else {
        GUIFrame::onWidgetAction(sender, eventId, evt, param);
    }
}

// ---- Edit page ----

GUIPresetsEditPage::GUIPresetsEditPage(int width, int height) {
    setWidthAndHeight(width, height);
}

GUIPresetsEditPage::~GUIPresetsEditPage() = default;

void GUIPresetsEditPage::init_construct() {
    GUIFrame::init_construct();
    setClientMargin(int(XY(16)), 0, int(XY(16)), 0);
    setLayout(LayoutColumn, int(XY(8)));
    setLayoutAnchor(AnchorLeft | AnchorTop);
}

// The id comes first, since setupWidgets looks the preset up by it. On a page that is already open
// this replaces the fields, and the text typed so far is lost.
void GUIPresetsEditPage::openWithPresetId(int id) {
    presetId_ = id;
    setupWidgets();
    open();
}

void GUIPresetsEditPage::setupWidgets() {
    // The old field lets go of the keyboard while it is still held here; after the lines below
    // nothing on this page could reach it to do so.
    if (nameField_) nameField_->detachWithIME();
    removeAllWidgets();
    engine::Color3B const title = Gui::Default::Color("title");
    int const width = getClientWidth();

    auto label = GUILabel::labelWithString(Morvik::translate("Название комплекта") + ":",
                                           kPresetsBold, 0, 0, false);
    label->setColor(title);

    nameField_ = makeNameEdit(width, "");
    nameField_->setMaximumNumberOfCharacters(kMaxNameLength);
    auto const& presets = World::sharedInstance().user().getPresets();
    // An id that is not in the player's map, 0 among them, gets the default name and the note for
    // a first save. A known id gets its present title and the note that saving takes what is worn
    // at that moment.
    auto found = presets.find(presetId_);
    std::string note;
    if (found != presets.end()) {
        nameField_->setString(found->second.get<"title">());
        note = "<b>Внимание!</b> При нажатии на кнопку <b>\"Сохранить\"</b>, в комплект будут "
               "включены только те предметы, которые, в этот момент, будут надеты на персонаже";
    } else {
        nameField_->setString(Morvik::translate("Новый комплект"));
        note = "Все надетые на персонаже предметы, будут включены в комплект. После сохранения "
               "комплекта Вы можете надевать выбранные предметы одним нажатием";
    }

    // The note carries <b> mark-up and so needs the rich text view. The font and colour are pushed
    // before the text is set.
    auto noteView = GUICustomRichTextView::customRichText({float(width), 0});
    noteView->pushDecoration(TextDecoration(false, "static/data/font/normal.fnt", title));
    noteView->setText(Morvik::translate(note), 0, false);

    auto buttons = GUIFrame::frame(width, 0);
    buttons->setIsAutoHeight(true);
    buttons->setLayout(LayoutRow, int(XY(8)));
    // Pinned, the row keeps the bottom position given below instead of following the note in the
    // column. It is laid out before that, so its automatic height is known.
    buttons->setIsPined(true);
    saveButton_ = makeFrameButton(Morvik::translate("Сохранить"), "Green");
    cancelButton_ = makeFrameButton(Morvik::translate("Отменить"), "Red");
    saveButton_->setDelegate(this, 0);
    cancelButton_->setDelegate(this, 0);
    buttons->addWidget(saveButton_);
    buttons->addWidget(cancelButton_);
    buttons->updateLayout();
    buttons->setPosition(getClientLeft(), getClientBottom(), AnchorLeft | AnchorBottom);

    // Top to bottom: label, field, note; the buttons at the bottom.
    addWidget(label, 0, 1);
    addWidget(nameField_, 0, 2);
    addWidget(noteView, 0, 3);
    addWidget(buttons, 0, 4);
}

void GUIPresetsEditPage::onClose() {
    GUIFrame::onClose();
    if (nameField_) nameField_->detachWithIME();
    removeAllWidgets();
    // The three pointers are dropped together with the widgets, so a late action finds no button
    // to match, and the next setupWidgets has no old field to detach.
    nameField_.reset();
    saveButton_.reset();
    cancelButton_.reset();
}

void GUIPresetsEditPage::onWidgetAction(GUIWidget* sender, int eventId, int evt,
                                        WidgetParam param) {
    bool const save = sender && sender == saveButton_.get();
    bool const cancel = sender && sender == cancelButton_.get();
    if (evt != EvtWidgetPush || (!save && !cancel)) {
        GUIFrame::onWidgetAction(sender, eventId, evt, param);
        return;
    }
    // Both buttons go dead at the first push. The event is only queued, so until the panel closes
    // the page a second push could otherwise send another save or a cancel after it. The next
    // opening makes new, enabled buttons.
    saveButton_->setIsEnabled(false);
    cancelButton_->setIsEnabled(false);
    // The save event carries just the id and the typed name; the panel adds the place and the
    // items. Cancelling sends no name, and the text goes when the panel closes this page.
    if (save)
        schedulePresetsEvent(
            EvtPresetsSave,
            {{"id", presetId_}, {"name", nameField_ ? nameField_->getString() : std::string()}});
    else
        schedulePresetsEvent(EvtPresetsBackAsk);
}
