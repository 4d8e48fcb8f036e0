// GUITextEdit: a one-line text field widget of a fixed size, its text drawn
// in a TextDecoration's font and colour (or the font's TrueType replacement
// at half its size). The text-entry dialog reads what the player typed from
// it. GL thread only.
#pragma once

#include "gui/controls/TextDecoration.h"
#include "gui/core/GUIFrame.h"
#include "platform/text/TextField.h"

#include <memory>
#include <string>

class GUITextEdit : public GUIFrame {
public:
    static std::shared_ptr<GUITextEdit> textEdit(engine::Size const& size, bool,
                                                 TextDecoration const& decoration, bool) {
        return Morvik::create<GUITextEdit>(size, decoration);
    }

    GUITextEdit(engine::Size const& size, TextDecoration decoration);
    void init_construct() override;

    std::wstring getWString() const;
    void setString(std::string const& text);
    std::shared_ptr<engine::TextField> const& getField() const { return field_; }

private:
    TextDecoration decoration_;
    std::shared_ptr<engine::TextField> field_;
};
