// GUIRenameWindow: the rename dialog. GL thread only.
#include "gui/main/hud/GUIRenameWindow.h"

#include "gui/main/MainGUI.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUITextEdit.h"
#include "gui/controls/NameEdit.h"
#include "gui/core/Defaults.h"
#include "gui/core/GUIRoot.h"
#include "platform/base/Utf.h"

namespace {

// Runs the dialog from opening to answer: openWithCallback stores the name and callback, onOpen
// builds the widgets around them, and a push on the rename button leads through rename_ to the
// callback and then to closing, which removes the widgets. The name is held as wide text for
// editing and comparing, and converted from and to UTF-8 at the edges. The main GUI is looked up
// on each use and may be null, so callers test it.
std::shared_ptr<MainGUI> mainGui() {
    return std::dynamic_pointer_cast<MainGUI>(GUIRoot::current());
}

// Makes one wide element per code point, so "Имя", six bytes in UTF-8, becomes three elements.
// toUtf8 is the way back.
std::wstring toWide(std::string const& utf8) {
    std::u32string const points = engine::utf8ToUtf32Dropping(utf8);
    return std::wstring(points.begin(), points.end());
}

std::string toUtf8(std::wstring const& wide) {
    return engine::utf32ToUtf8Dropping(std::u32string(wide.begin(), wide.end()));
}

} // namespace

GUIRenameWindow::GUIRenameWindow() : GUIWindow2("renameWindow", WithTitle, 0) {}

GUIRenameWindow::~GUIRenameWindow() = default;

void GUIRenameWindow::init_construct() {
    GUIWindow2::init_construct();
    auto gui = mainGui();
    setWidth(gui ? gui->getWidth() / 3 : 0);
    setIsAutoHeight(true);
    setLayout(LayoutColumn, int(XY(12)));
    setTitle(Morvik::translate("Окно переименования"));
    setIsHelpButton(true);
    setIsModal(true);
}

void GUIRenameWindow::openWithCallback(std::string const& name, std::string const& title,
                                       Callback const& callback) {
    // Stored before open(), since onOpen fills the edit field from currentName_.
    currentName_ = toWide(name);
    callback_ = callback;
    setTitle(Morvik::translate(title));
    open();
}

void GUIRenameWindow::onOpen() {
    setupWidgets_();
    if (auto gui = mainGui())
        setPosition(gui->getWidth() / 2, gui->getHeight(), AnchorCenterX | AnchorTop);
    GUIWindow2::onOpen();
}

void GUIRenameWindow::setupWidgets_() {
    // Removes the widgets of an earlier opening first, so that a second set is never stacked on
    // them. It also turns auto height off, hence the next line.
    clear_();
    setIsAutoHeight(true);
    int const margin = int(XY(16));
    content_ = GUIFrame::frame(getClientWidth(), 0);
    content_->setIsAutoHeight(true);
    content_->setLayout(LayoutColumn, int(XY(12)));
    content_->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    content_->setClientMargin(margin, margin, margin, margin);

    prompt_ = GUILabel::labelWithString(Morvik::translate("Введите название") + ":",
                                        "static/data/font/normal_bold.fnt", 0, 0, false);
    prompt_->setColor(Gui::Default::Color("title"));
    content_->addWidget(prompt_);

    edit_ = makeNameEdit(content_->getClientWidth(), "");
    edit_->setWString(currentName_);
    content_->addWidget(edit_);
    addWidget(content_);

    RenameButtons row = makeRenameButtons(getClientWidth(), margin, this);
    buttons_ = std::move(row.row);
    renameButton_ = std::move(row.rename);
    cancelButton_ = std::move(row.cancel);
    addWidget(buttons_);
}

void GUIRenameWindow::clear_() {
    // Input is detached while the edit field still exists. The null checks let this run before the
    // first build and again after a close.
    if (edit_) edit_->detachWithIME();
    setIsAutoHeight(false);
    if (content_) removeWidget(content_);
    if (buttons_) removeWidget(buttons_);
    prompt_.reset();
    edit_.reset();
    content_.reset();
    buttons_.reset();
    renameButton_.reset();
    cancelButton_.reset();
}

void GUIRenameWindow::onClose() {
    GUIWindow2::onClose();
    clear_();
}

bool GUIRenameWindow::rename_() {
    std::wstring const text = edit_ ? edit_->getWString() : std::wstring();
    // The comparison is exact: "Fox" against "Fox" is refused, "Fox " with a trailing space is
    // accepted. A missing edit field counts as empty.
    if (text.empty() || text == currentName_) {
        if (auto gui = mainGui())
            gui->showAlert(Morvik::translate("Переименование"),
                           Morvik::translate("Введите новое название"), {}, false, true, {});
        return false;
    }
    // Without a callback the new name goes nowhere, but the result is still true and the dialog
    // closes.
    if (callback_) callback_(toUtf8(text));
    return true;
}

void GUIRenameWindow::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    // The test for a null sender matters after clear_, when the button pointers are null too and
    // would compare equal to it.
    if (evt == EvtWidgetPush && sender && sender == renameButton_.get()) {
        // A refused name keeps the dialog open. The callback runs before close(), while the
        // widgets still exist.
        if (rename_()) close();
    } else if (evt == EvtWidgetPush && sender && sender == cancelButton_.get()) {
        close();
    } else {
        GUIWindow2::onWidgetAction(sender, eventId, evt, param);
    }
}
