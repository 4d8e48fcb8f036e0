// The three reused message windows: the message window (a title, a caller's
// content and a confirming and a refusing button, each with a callback), the
// info window (a title and a centred paragraph) and the text-entry dialog (a
// prompt, a one-line field and two buttons; the confirming one hands over
// the text). The main GUI builds one of each and reopens it for every
// request; each opening clears and rebuilds the body from the definition.
// Answers come back only through the definition's callables, which run on
// the GL thread inside the button's push; a callback may reopen its own
// window, and the close that follows then leaves the new message open.
#pragma once

#include "gui/controls/GUITextEdit.h"
#include "gui/toolkit/GUIWindow2.h"

#include <functional>
#include <memory>
#include <string>

namespace Gui::Message {

struct MessageDef {
    std::shared_ptr<GUIWidget> content;
    std::string title = "Информация";
    std::string yesText = "Да";
    std::string noText = "Нет";
    std::function<void()> onYes;
    std::function<void()> onNo;
};

struct GUIEditTextWndDef {
    std::string prompt = "Имя игрока";
    std::string title = "Заголовок";
    std::string acceptText = "Да";
    std::string cancelText = "Нет";
    std::function<void(std::string const&)> onAccept;
    std::function<void()> onCancel;
    std::function<void()> onClose;
};

class Window : public GUIWindow2 {
public:
    static std::shared_ptr<Window> createGuiMessageWindow() { return Morvik::create<Window>(); }
    Window();
    void init_construct() override;
    void openWithData(MessageDef const& def);
    std::shared_ptr<GUIFrame> const& getInnerFrame() const { return inner_; }

private:
    std::shared_ptr<GUIFrame> inner_;
    MessageDef def_;
    // Counts openings, so a button's close can tell a reopened window.
    unsigned opening_ = 0;
};

class InfoWindow : public GUIWindow2 {
public:
    static std::shared_ptr<InfoWindow> create() { return Morvik::create<InfoWindow>(); }
    InfoWindow();
    void init_construct() override;
    void openWithInfo(std::string const& title, std::string const& text);
    std::shared_ptr<GUIFrame> const& getInnerFrame() const { return inner_; }

private:
    std::shared_ptr<GUIFrame> inner_;
};

class GUIEditTextWnd : public GUIWindow2 {
public:
    static std::shared_ptr<GUIEditTextWnd> createGuiEditTextWnd() {
        return Morvik::create<GUIEditTextWnd>();
    }
    GUIEditTextWnd();
    void init_construct() override;
    void openWithDef(GUIEditTextWndDef const& def);
    void onClose() override;
    std::shared_ptr<GUIFrame> const& getInnerFrame() const { return inner_; }
    std::shared_ptr<GUITextEdit> const& getTextEdit() const { return edit_; }

private:
    std::shared_ptr<GUIFrame> inner_;
    std::shared_ptr<GUITextEdit> edit_;
    bool accepted_ = false;
    bool cancelled_ = false;
    GUIEditTextWndDef def_;
    unsigned opening_ = 0;
};

} // namespace Gui::Message
