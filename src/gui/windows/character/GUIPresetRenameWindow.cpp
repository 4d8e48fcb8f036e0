// GUIPresetRenameWindow. GL thread only.
#include "gui/windows/character/GUIPresetRenameWindow.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Translate.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUITextEdit.h"
#include "gui/controls/NameEdit.h"
#include "gui/windows/WindowsScreenPort.h"
#include "messages/records/UserInfoParts.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace {

// The character window was opened or closed.
constexpr Evt EvtRenamePersWindow = static_cast<Evt>(344);

} // namespace

GUIPresetRenameWindow::GUIPresetRenameWindow() : GUIWindow2("presetWindow", WithTitle, 0) {}

GUIPresetRenameWindow::~GUIPresetRenameWindow() = default;

void GUIPresetRenameWindow::init_construct() {
    GUIWindow2::init_construct();
    setWidth(WindowsScreenPort::currentOrNone()->getGuiWidth() / 3);
    setIsAutoHeight(true);
    setLayout(LayoutColumn, int(XY(12)));
    setTitle(Morvik::translate("Переименовать комплект"));
    setIsHelpButton(true);
}

void GUIPresetRenameWindow::openWithPresetId(int presetId, std::string const& place) {
    presetId_ = presetId;
    place_ = place;
    open();
}

void GUIPresetRenameWindow::setupWidgets() {
    clear();
    setIsAutoHeight(true);
    auto const& presets = World::sharedInstance().user().getPresets();
    auto const found = presets.find(presetId_);

    int const margin = int(XY(16));
    inner_ = makeNameFrame(getClientWidth());
    nameLabel_ = makeNamePrompt(Morvik::translate("Название комплекта"));
    // No length limit here (the edit page sets 40): the server judges the name.
    nameField_ =
        makeNameEdit(inner_->getClientWidth(),
                     found != presets.end() ? found->second.get<"title">() : std::string());
    // The field's own reading of the title is the name to compare with.
    currentName_ = nameField_->getWString();
    // Label above the field: a column stacks its first child lowest.
    inner_->addWidget(nameField_);
    inner_->addWidget(nameLabel_);

    RenameButtons row = makeRenameButtons(getClientWidth(), margin, this);
    buttons_ = std::move(row.row);
    renameButton_ = std::move(row.rename);
    cancelButton_ = std::move(row.cancel);
    // The button row below the inner frame: a column stacks its first child lowest.
    addWidget(buttons_);
    addWidget(inner_);
}

void GUIPresetRenameWindow::clear() {
    if (nameField_) nameField_->detachWithIME();
    setIsAutoHeight(false);
    if (inner_) removeWidget(inner_);
    if (buttons_) removeWidget(buttons_);
    inner_.reset();
    nameLabel_.reset();
    nameField_.reset();
    buttons_.reset();
    renameButton_.reset();
    cancelButton_.reset();
    currentName_.clear();
}

void GUIPresetRenameWindow::onOpen() {
    setupWidgets();
    auto const screen = WindowsScreenPort::currentOrNone();
    setPosition(screen->getGuiWidth() / 2, screen->getGuiHeight(), AnchorCenterX | AnchorTop);
    Model::sharedInstance()->addEventListener(EvtRenamePersWindow, this);
    GUIWindow2::onOpen();
}

void GUIPresetRenameWindow::onClose() {
    GUIWindow2::onClose();
    clear();
    Model::sharedInstance()->removeEventListener(EvtRenamePersWindow, this);
}

bool GUIPresetRenameWindow::rename() {
    std::wstring const text = nameField_ ? nameField_->getWString() : std::wstring();
    if (text.empty() || text == currentName_) {
        if (auto screen = ScreenPort::current())
            screen->showAlert(Morvik::translate("Переименование комплекта"),
                              Morvik::translate("Введите новое название"), {}, false, true, {});
        return false;
    }
    Preset preset;
    preset.set<0>(presetId_);
    preset.set<1>(nameField_->getString());
    preset.set<2>(place_);
    // Refused while another preset command waits: the window stays, so the
    // name typed is not lost.
    return World::sharedInstance().user().savePreset(preset, true);
}

void GUIPresetRenameWindow::onWidgetAction(GUIWidget* sender, int eventId, int evt,
                                           WidgetParam param) {
    if (evt == EvtWidgetPush && sender && sender == renameButton_.get()) {
        if (rename()) close();
    } else if (evt == EvtWidgetPush && sender && sender == cancelButton_.get()) {
        close();
    } else {
        // Not after a close: closing let the pushed button go.
        GUIWindow2::onWidgetAction(sender, eventId, evt, param);
    }
}

void GUIPresetRenameWindow::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == EvtRenamePersWindow) close();
    GUIWindow2::onEvent(evt, sender, data);
}
