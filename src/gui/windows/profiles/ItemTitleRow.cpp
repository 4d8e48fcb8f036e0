/*
 * Builds one row from an item template: a cell on the left and a column of two labels beside it.
 * The template gives the cell's item id and the title directly, while the kind and the quality are
 * looked up in World by the template's ids and may be null. The finished row belongs to the
 * caller, and nothing is kept here.
 */
#include "gui/windows/profiles/ItemTitleRow.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/core/Defaults.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "messages/records/ItemTplRecords.h"
#include "templates/ItemClassRecords.h"
#include "world/World.h"

#include <algorithm>

namespace Gui::Profiles {

std::shared_ptr<GUIFrame> itemTitleRow(ItemTpl const* tpl, int width) {
    auto row = GUIFrame::frame();
    row->setIsAutoHeight(true);
    row->setLayout(GUIFrame::LayoutRow, int(XY(20)));
    row->setLayoutAnchor(6);
    // The width has to be set before the title is made, because the title's limit is read back
    // from row->getWidth().
    row->setWidthAndHeight(width, row->getHeight());
    auto cell = GUIItemCell::itemCell("static/data/gui/userInfo/cellBig.png", "emptyPlace",
                                      GUICell::defaultOverlayImageFileName());
    if (tpl) cell->setCell(tpl->get<"id">(), 0);
    row->addWidget(cell);
    auto texts = GUIFrame::frameAuto();
    texts->setLayout(GUIFrame::LayoutColumn, int(XY(10)));
    texts->setLayoutAnchor(6);
    if (tpl) {
        World& world = World::sharedInstance();
        ItemKind const* kind = world.getItemKindById(tpl->get<"kindId">());
        Quality const* quality = world.getQualityById(tpl->get<"quality">());
        // The column stacks upward: the title stands above the kind.
        auto type = GUILabel::labelWithString(
            Morvik::translate("Тип") + ": " + (kind ? kind->get<"title">() : std::string()),
            "static/data/font/normal.fnt", 0, 0, false);
        type->setColor(Gui::Default::Color("standart"));
        texts->addWidget(type);
        // Where XY(120) comes to 120, a row 500 wide leaves the title 380.
        auto title = GUILabel::labelWithString(tpl->get<"title">(),
                                               "static/data/font/normal_bold.fnt",
                                               std::max(0, row->getWidth() - int(XY(120))), 0,
                                               false);
        title->setColor(Gui::Default::Color("standart"));
        // The standard colour is set first and replaced only when the quality was found.
        if (quality) title->setColor(quality->getColor());
        texts->addWidget(title);
    }
    row->addWidget(texts);
    return row;
}

} // namespace Gui::Profiles
