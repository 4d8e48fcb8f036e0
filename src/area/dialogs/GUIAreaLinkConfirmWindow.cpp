/*
 * Builds its content afresh on each successful open and drops it on close, so between openings
 * only the frame settings, the last link id and the last token remain. openWithData turns its
 * input into a confirmation id, the id into a record and the record into an NPC, and gives up if
 * either lookup fails. The button press comes back through onWidgetAction, which copies what it
 * needs, closes the window and only then follows the link or sends the token.
 */
#include "area/dialogs/GUIAreaLinkConfirmWindow.h"

#include "area/GUIArea.h"

#include "amf/Amf.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/main/MainGUI.h"
#include "messages/BaseUser.h"
#include "messages/records/AreaRecords.h"
#include "messages/records/NoticeEvents.h"
#include "network/commands/GameCommands.h"
#include "platform/gl/DrawPrimitives.h"
#include "platform/gl/GLState.h"
#include "templates/AreaTemplates.h"
#include "templates/Npc.h"
#include "world/World.h"

GUIAreaLinkConfirmWindow::GUIAreaLinkConfirmWindow() : GUIWindow2("linkConfirmWindow", WithTitle) {}

GUIAreaLinkConfirmWindow::~GUIAreaLinkConfirmWindow() = default;

void GUIAreaLinkConfirmWindow::init_construct() {
    GUIWindow2::init_construct();
    token_.clear();
    setIsModal(true);
    setIsCloseButton(false);
    setIsHelpButton(false);
    setIsHideKeyboard(true);
    // The middle is the backdrop drawn below, not the skin.
    if (auto skin = getTileset(0)) skin->setTile(5, "", true);
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    if (auto gui = World::sharedInstance().gui())
        setPosition(gui->getWidth() / 2, gui->getHeight() / 2 + xy(100),
                    AnchorCenterX | AnchorCenterY);
}

// Also runs on a window that has no content yet, as on the first open. linkId_ and token_ are left
// alone here, so the getters still answer with the last request after a close.
void GUIAreaLinkConfirmWindow::clear() {
    if (content_) removeWidget(content_);
    content_.reset();
    continue_.reset();
}

void GUIAreaLinkConfirmWindow::openWithData(int linkId, ActionDialogData const& data) {
    clear();
    content_ = GUIFrame::frame(xy(1240), 0);
    content_->setLayout(LayoutColumn, 0);
    content_->setLayoutAnchor(AnchorLeft | AnchorTop);
    content_->setClientMargin(xy(30), xy(20), xy(0), xy(30));
    content_->setIsAutoHeight(true);

    // Reset before the data is read, so that opening for a plain link does not inherit the token
    // of an earlier action.
    token_.clear();
    linkId_ = linkId;
    int confirmationId = 0;
    // The record id in the data counts only together with a token. With an empty token the id
    // stays 0 unless the link below supplies one.
    if (!data.get<"token">().empty()) {
        token_ = data.get<"token">();
        confirmationId = data.get<"confirmationId">();
    }
    World& world = World::sharedInstance();
    // A link that is found overrides the id from the data: if the data names record 7 and the
    // link's template names 9, record 9 is shown. The token stays stored, but a nonzero linkId_
    // takes precedence over it when the player continues.
    if (AreaLink const* link = world.getAreaLinkById(linkId))
        confirmationId = link->getAreaLinkConfirmationId();
    AreaLinkConfirmation const* record = world.getAreaLinkConfirmationById(confirmationId);
    Npc const* npc = record ? world.getNpcById(record->get<"npcId">()) : nullptr;
    if (!npc) {
        // Nothing to confirm with: a window left open here would be an
        // empty modal without a button.
        close();
        return;
    }

    auto panel = GUIFrame::frameAuto();
    panel->setLayout(LayoutColumn, 0);
    panel->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    panel->setClientMargin(xy(30), xy(30), xy(30), xy(30));
    panel->addTileset(
        Tileset::tilesetWithPattern(0, "static/data/gui/tilesets/general/frames/panel_yellow_"));
    auto text = GUILabel::labelWithString(record->get<"description">(),
                                          "static/data/font/normal.fnt", xy(800), 0, false);
    text->setColor(Gui::Default::Color("standart"));
    panel->addWidget(text);

    auto row = GUIFrame::frameAuto();
    row->setLayout(LayoutColumn, xy(20));
    row->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    continue_ = makeFrameButton(Morvik::translate("Продолжить"), "Green");
    continue_->setDelegate(this, 0);
    row->addWidget(continue_);
    row->addWidget(panel);
    content_->addWidget(row);

    auto picture = GUILazySprite::lazySprite(npc->get<"picture">(), 0);
    picture->setSpriteFlipX(true);
    picture->setIsPined(true);
    picture->setPosition(xy(820), -xy(150), AnchorLeft | AnchorBottom);
    content_->addWidget(picture);
    addWidget(content_);
    // Opened last, once the record and NPC are known to exist and the whole content is in place.
    open();
}

void GUIAreaLinkConfirmWindow::draw() {
    float const inset = XY(4);
    engine::GLState::blendFunc(engine::kBlendAlpha);
    // The product is 216.75 and the cast cuts it to 216, so the area behind still shows through
    // faintly.
    engine::DrawPrimitives::setDrawColor4B(0, 0, 0, std::uint8_t(0.85f * 255));
    engine::DrawPrimitives::drawSolidRect({inset, inset},
                                          {float(getWidth()) - inset, float(getHeight()) - inset});
    // The base class draws after the backdrop; the other way round the dark rectangle would cover
    // the window's own drawing.
    GUIWindow2::draw();
}

void GUIAreaLinkConfirmWindow::onClose() {
    GUIWindow2::onClose();
    clear();
}

void GUIAreaLinkConfirmWindow::onWidgetAction(GUIWidget* sender, int eventId, int evt,
                                              WidgetParam param) {
    if (evt == EvtWidgetPush && sender && continue_ && sender == continue_.get()) {
        // Both values are copied before close(), so what follows does not depend on what closing
        // does to the members.
        int const linkId = linkId_;
        std::string const token = token_;
        // Closing drops the content, the button among it; the button lives
        // on until the next frame, its action being on its way.
        addAction(0, [keep = continue_] {});
        close();
        // ignoreConfirm marks the link as already confirmed, otherwise following it would ask
        // again. If the main area is not a GUIArea, nothing is sent and the window simply stays
        // closed.
        if (linkId != 0) {
            if (auto gui = World::sharedInstance().gui())
                if (auto* area = dynamic_cast<GUIArea*>(gui->getMainArea().get()))
                    area->processAreaLink(linkId, core::Amf::Map{{"ignoreConfirm", true}});
        } else if (!token.empty()) {
            Morvik::Network::Default::Request::processAction(token, {}, BaseUser());
        }
    }
    GUIWindow2::onWidgetAction(sender, eventId, evt, param);
}
