/*
 * Asks a yes/no question about one area link, with widgets built once in init_construct and
 * refilled for each link. openWithAreaLinkId stores the link id and puts the link's text and title
 * into those widgets; onWidgetAction later reads the stored id when the player agrees. Because the
 * widgets outlive a close, reopening only replaces text, title and position.
 */
#include "area/dialogs/GUIAreaLinkDialog.h"

#include "area/scene/GUIMainArea.h"

#include "app/platform/XY.h"
#include "app/text/Markup.h"
#include "app/text/Translate.h"
#include "gui/core/Defaults.h"
#include "gui/main/MainGUI.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/DefaultButtons.h"
#include "messages/records/AreaRecords.h"
#include "network/commands/GameCommands.h"
#include "world/World.h"

#include <algorithm>

GUIAreaLinkDialog::GUIAreaLinkDialog() : GUIWindow2("areaLinkDialog", WithTitle) {}

GUIAreaLinkDialog::~GUIAreaLinkDialog() = default;

void GUIAreaLinkDialog::init_construct() {
    GUIWindow2::init_construct();
    setIsAutoHeight(true);
    setIsAutoWidth(false);
    setWidth(xy(720));
    setLayout(LayoutColumn, xy(20));

    auto buttons = GUIFrame::frame(getClientWidth(), 0);
    buttons->setIsAutoHeight(true);
    buttons->setLayout(LayoutRow, xy(40));
    buttons->setClientMargin(xy(10), xy(20), xy(10), xy(20));
    namespace B = Gui::Default::Button;
    yes_ = B::createActiveThinButtonFrame(Morvik::translate("Да"));
    no_ = B::createDeclineThinButtonFrame(Morvik::translate("Нет"));
    // Both buttons get the width of the wider one, but at least xy(200). If that is 200 and the
    // buttons measure 180 and 240, both become 240.
    int const width = std::max({xy(200), no_->getWidth(), yes_->getWidth()});
    for (auto const& button : {yes_, no_}) {
        button->setDelegate(this, 0);
        button->setIsAutoWidth(false);
        button->setWidth(width);
        buttons->addWidget(button);
    }
    addWidget(buttons);

    auto textFrame = GUIFrame::frame(getClientWidth(), 0);
    textFrame->setIsAutoHeight(true);
    textFrame->setLayout(LayoutColumn, 0);
    textFrame->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    textFrame->setClientMargin(xy(10), xy(20), xy(10), xy(20));
    text_ =
        GUICustomRichTextView::customRichText(engine::Size(float(textFrame->getClientWidth()), 0));
    // Starts from the view's current decoration, so only the colour and the alignment differ from
    // its defaults.
    TextDecoration decoration = text_->getDecoration();
    decoration.color = Gui::Default::Color("standart");
    decoration.align = 2;
    text_->pushDecoration(decoration);
    textFrame->addWidget(text_);
    addWidget(textFrame);
    linkId_ = 0;
    onWindowResized();
}

void GUIAreaLinkDialog::openWithAreaLinkId(int id) {
    linkId_ = id;
    AreaLink const* link = World::sharedInstance().getAreaLinkById(id);
    if (!link) return;
    // The confirmation is data: it shows as written.
    text_->setText(Utils::escapeMarkup(link->getConfirmText()), 0, false);
    setTitle(link->getTitle(), 0);
    // A dialog already on screen just takes the new text and title; it is neither moved nor opened
    // a second time.
    if (isOpen()) return;
    onWindowResized();
    open();
}

// Centres on the GUI's current size, and is called again before each fresh opening because that
// size may have changed since construction.
void GUIAreaLinkDialog::onWindowResized() {
    if (auto gui = World::sharedInstance().gui())
        setPosition(gui->getWidth() / 2, gui->getHeight() / 2, AnchorCenterX | AnchorCenterY);
}

void GUIAreaLinkDialog::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    if (evt != EvtWidgetPush || !sender) return;
    bool const yes = sender == yes_.get();
    // Pushes from anything but the two buttons stop here, so they neither close the dialog nor
    // touch the selection.
    if (!yes && sender != no_.get()) return;
    if (yes) Morvik::Network::Default::Request::processLink(linkId_, false);
    // Runs for both answers. When the main area is not a GUIMainArea there is nothing to unselect,
    // and the dialog closes all the same.
    if (auto gui = World::sharedInstance().gui())
        if (auto* scene = dynamic_cast<GUIMainArea*>(gui->getMainArea().get()))
            scene->unselectAllObjects();
    close();
}
