// GUIRenameWindow: the shared modal dialog that asks for a new name of
// something (a clan rank, a preset, a ship) and hands it to the caller's
// callback in UTF-8. It opens as the module "renameWindow" with the
// parameters "name", "title" and "callback"; each opening rebuilds the
// content and each closing removes it. An empty or unchanged name is refused
// with an alert; length, characters and the server request are the caller's
// business. GL thread only.
#pragma once

#include "gui/toolkit/GUIWindow2.h"

#include <functional>
#include <memory>
#include <string>

class GUIFrameButton;
class GUILabel;
class GUITextEdit;

class GUIRenameWindow : public GUIWindow2 {
public:
    using Callback = std::function<void(std::string const&)>;

    static std::shared_ptr<GUIRenameWindow> create() { return Morvik::create<GUIRenameWindow>(); }
    GUIRenameWindow();
    ~GUIRenameWindow() override;
    void init_construct() override;

    void openWithCallback(std::string const& name, std::string const& title,
                          Callback const& callback);

    std::shared_ptr<GUITextEdit> const& getNameEdit() const { return edit_; }
    std::shared_ptr<GUIFrameButton> const& getRenameButton() const { return renameButton_; }
    std::shared_ptr<GUIFrameButton> const& getCancelButton() const { return cancelButton_; }

    void onOpen() override;
    void onClose() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    void setupWidgets_();
    void clear_();
    // Hands a new, changed name to the callback; false (and an alert) else.
    bool rename_();

    Callback callback_;
    std::wstring currentName_;
    std::shared_ptr<GUILabel> prompt_;
    std::shared_ptr<GUITextEdit> edit_;
    std::shared_ptr<GUIFrame> content_;
    std::shared_ptr<GUIFrame> buttons_;
    std::shared_ptr<GUIFrameButton> renameButton_;
    std::shared_ptr<GUIFrameButton> cancelButton_;
};
