// The name field of the rename and edit windows. GL thread only.
#include "gui/controls/NameEdit.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUITextEdit.h"
#include "gui/controls/TextDecoration.h"
#include "gui/core/Defaults.h"
#include "gui/core/GUIFrame.h"
#include "gui/core/Tileset.h"

// Builds the widgets a rename window is put together from: a column frame, a prompt, a text field
// and a row of two buttons. Each call makes new widgets and keeps no reference to them, so the
// caller adds them to its window. Nothing here reacts to a press; the buttons report to the
// delegate passed in.
std::shared_ptr<GUITextEdit> makeNameEdit(int width, std::string const& text) {
    // Without a skin the field is still made, with height 0 and no tileset.
    auto skin = Tileset::tilesetWithPattern(
        0, "static/data/gui/tilesets/general/edit_fields/edit_small_normal_", 8);
    // The skin's own height: its bottom, middle and top pieces stacked.
    float const height = skin ? skin->getTileHeightInPixels(1) + skin->getTileHeightInPixels(4) +
                                    skin->getTileHeightInPixels(7)
                              : 0;
    // The bold flag makes TextDecoration swap large.fnt for large_bold.fnt, so the name given here
    // is not the file used.
    TextDecoration const look(true, "static/data/font/large.fnt", Gui::Default::Color("title"));
    auto edit = GUITextEdit::textEdit({float(width), height}, true, look, true);
    if (skin) edit->addTileset(skin);
    edit->setString(text);
    return edit;
}

std::shared_ptr<GUIFrame> makeNameFrame(int width) {
    int const margin = int(XY(16));
    auto frame = GUIFrame::frame(width, 0);
    frame->setIsAutoHeight(true);
    frame->setLayout(GUIFrame::LayoutColumn, int(XY(12)));
    frame->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    frame->setClientMargin(margin, margin, margin, margin);
    return frame;
}

std::shared_ptr<GUILabel> makeNamePrompt(std::string const& text) {
    auto label =
        GUILabel::labelWithString(text + ":", "static/data/font/normal_bold.fnt", 0, 0, false);
    label->setColor(Gui::Default::Color("title"));
    return label;
}

RenameButtons makeRenameButtons(int width, int margin, GUIWidget* delegate,
                                std::string const& confirm) {
    RenameButtons buttons;
    buttons.row = GUIFrame::frame(width, 0);
    buttons.row->setIsAutoHeight(true);
    buttons.row->setLayout(GUIFrame::LayoutRow, int(XY(8)));
    buttons.row->setClientMargin(0, margin, 0, 0);
    buttons.rename =
        makeFrameButton(confirm.empty() ? Morvik::translate("Переименовать") : confirm, "Green");
    buttons.cancel = makeFrameButton(Morvik::translate("Отменить"), "Red");
    // Both buttons pass the same 0, so the delegate has to tell them apart by the sender,
    // comparing it with the returned rename and cancel.
    buttons.rename->setDelegate(delegate, 0);
    buttons.cancel->setDelegate(delegate, 0);
    buttons.row->addWidget(buttons.rename);
    buttons.row->addWidget(buttons.cancel);
    return buttons;
}
