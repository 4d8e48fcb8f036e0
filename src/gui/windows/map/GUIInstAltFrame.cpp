/*
 * Turns a list of instance ids into rows of picture and text, and wraps those rows in a titled
 * popup window. For each id the world supplies the template, the areas supply a picture and the
 * boss table supplies the names, and the finished widgets are nested column in row in list. The
 * window creates the list first and measures it afterwards, because its scrolling panel takes its
 * width and height from the built rows. World is read only during construction, so templates and
 * areas must be loaded by then.
 */
#include "gui/windows/map/GUIInstAltFrame.h"

#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/core/Defaults.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/windows/WindowsScreenPort.h"
#include "templates/AreaTemplates.h"
#include "templates/BotTpl.h"
#include "templates/QueueTemplates.h"
#include "world/World.h"

#include <algorithm>
#include <string>

namespace {

int instXY(float length) {
    return int(XY(length));
}

std::shared_ptr<GUIFrame> instAutoFrame(GUIFrame::Layout layout) {
    auto frame = GUIFrame::frameAuto();
    frame->setLayout(layout, instXY(10));
    frame->setLayoutAnchor(AnchorLeft | AnchorTop);
    return frame;
}

// "Title [level], Title [level]" of the bosses whose templates exist, in
// ascending bot id.
std::string instBotList(InstanceTpl const& tpl) {
    World& world = World::sharedInstance();
    std::string list;
    // The separator depends on the text gathered so far, not on the position in the table, so a
    // skipped bot leaves no stray comma. With three bosses whose first has no template the result
    // is "B [5], C [7]"; with none at all it is empty.
    for (auto const& [botId, unused] : tpl.get<"instanceBoss">()) {
        (void)unused;
        BotTpl const* bot = world.getBotTplById(int(botId));
        if (!bot) continue;
        if (!list.empty()) list += ", ";
        list += Morvik::format(bot->get<"title">() + " [%d]", bot->get<"level">());
    }
    return list;
}

} // namespace

GUIInstAltFrame::GUIInstAltFrame(std::vector<int> ids) : ids_(std::move(ids)) {}

void GUIInstAltFrame::init_construct() {
    GUIFrame::init_construct();
    setLayout(LayoutColumn, instXY(10));
    setLayoutAnchor(AnchorLeft | AnchorTop);
    int const margin = instXY(20);
    setClientMargin(margin, margin, margin, margin);
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    TextDecoration const decoration(false, "static/data/font/normal.fnt",
                                    Gui::Default::Color("standart"));
    World& world = World::sharedInstance();
    for (int id : ids_) {
        InstanceTpl const* tpl = world.getInstanceTplById(id);
        if (!tpl) break;
        auto row = instAutoFrame(LayoutRow);
        auto column = instAutoFrame(LayoutColumn);
        // The first area that leads to this instance lends its picture. If no area does, the row
        // simply holds the text column alone.
        for (auto const& [areaId, area] : world.getAreas()) {
            (void)areaId;
            if (area.get<"instanceTplId">() != id) continue;
            auto picture = GUILazySprite::lazySprite(area.get<"pictureMapMobile">(), 0);
            picture->setWidthAndHeight(instXY(400), instXY(180));
            row->addWidget(picture);
            break;
        }
        auto title = GUILabel::labelWithString(tpl->get<"title">(),
                                               "static/data/font/normal_bold.fnt", 0, 0, true);
        title->setColor(Gui::Default::Color("standart"));
        // The column is still empty here, so the maximum keeps both texts at least 340 units wide.
        int const width = std::max(column->getWidth(), instXY(340));
        auto level = GUICustomRichTextView::customRichText(engine::Size(float(width), 0));
        level->pushDecoration(decoration);
        level->setIsAutoWidth(true);
        level->setIsAutoHeight(true);
        level->setLayoutAnchor(AnchorLeft | AnchorTop);
        level->setText(Morvik::translate("Минимальный уровень") + ": <b>" +
                           std::to_string(tpl->get<"minLevel">()) + "</b>",
                       0, true);
        auto bots = GUICustomRichTextView::customRichText(engine::Size(float(width), 0));
        bots->pushDecoration(decoration);
        // Only the height follows this text. Its width stays as given, so a long list of bosses
        // grows in height instead of widening the row.
        bots->setIsAutoHeight(true);
        bots->setLayoutAnchor(AnchorLeft | AnchorTop);
        bots->setText("<b>" + Morvik::translate("Здесь обитают") + ": </b>" + instBotList(*tpl),
                      0, true);
        // Columns stack upward: the title on top is added last.
        column->addWidget(bots);
        column->addWidget(level);
        column->addWidget(title);
        row->addWidget(column);
        addWidget(row);
    }
}

GUIMiniInstAlt::GUIMiniInstAlt(std::vector<int> ids)
    : GUIWindow2("miniInstAlt", WithTitle, 0), ids_(std::move(ids)) {}

void GUIMiniInstAlt::init_construct() {
    GUIWindow2::init_construct();
    setTitle(Morvik::translate("Инстансы"), 1);
    setIsHelpButton(false);
    setIsCloseButton(false);
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    auto panel = GUIListPanel::listPanel();
    panel->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    auto frame = GUIInstAltFrame::instAltFrame(ids_);
    panel->addListItem(frame);
    addWidget(panel);
    // Half the screen height is the ceiling: on a screen 1000 high a list of 700 gets a panel of
    // 500 and scrolls, while a list of 300 keeps its 300.
    int const half = WindowsScreenPort::currentOrNone()->getGuiHeight() / 2;
    panel->setWidthAndHeight(frame->getWidth(), std::min(frame->getHeight(), half));
}
