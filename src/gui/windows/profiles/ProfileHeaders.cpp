// Gui::Profile captions. GL thread only.
#include "gui/windows/profiles/ProfileHeaders.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/toolkit/GUIPropertySheet.h"
#include "gui/windows/pages/GUIDragonPage.h"
#include "gui/windows/pages/GUIMountPage.h"
#include "gui/windows/pages/GUIUserPage.h"
#include "gui/windows/profiles/GUIUserInfo.h"
#include "messages/records/ItemTplRecords.h"
#include "messages/records/MountRecords.h"
#include "templates/BotTpl.h"
#include "user/DragonVO.h"
#include "world/World.h"

#include <algorithm>

namespace Gui::Profile {

BaseUser dragonHeader(DragonVO const& dragon) {
    BaseUser header;
    // Set before the template check, so that both returns carry it.
    header.set<16>(true);
    BotTpl const* tpl = dragon.getArticle();
    if (!tpl) {
        header.set<2>(Morvik::translate("Дракон"));
        return header;
    }
    // The texts of the template are only a fallback here: a nick given to the dragon wins over the
    // title.
    header.set<2>(dragon.getNick().empty() ? tpl->get<"title">() : dragon.getNick());
    header.set<4>(tpl->get<"level">());
    // A trend of 0 is stored as -1, any other value as it is: 2 stays 2.
    header.set<9>(dragon.getTrend() != 0 ? dragon.getTrend() : -1);
    return header;
}

BaseUser mountHeader(int mountId) {
    World& world = World::sharedInstance();
    BaseUser header;
    header.set<16>(true);
    if (MountTpl const* tpl = world.getMountTplById(mountId)) {
        header.set<2>(tpl->getTitle());
        // With an unknown quality field 14 is left unset, and the title still goes in.
        if (Quality const* quality = world.getQualityById(tpl->getQuality()))
            header.set<14>(std::string(quality->getColor()));
    } else {
        header.set<2>(Morvik::translate("Ездовые животные"));
    }
    return header;
}

// In the stat view (statMode true) the text is "Экипировка", the way back, and otherwise
// "Характеристики".
std::shared_ptr<GUILabel> mountButtonLabel(bool statMode) {
    auto label =
        GUILabel::labelWithString(Morvik::translate(statMode ? "Экипировка" : "Характеристики"),
                                  Gui::Default::Font::normalBold(), 0, 0, false);
    label->setColor(Gui::Default::Color("title"));
    return label;
}

// A null page also gives false, and the check comes before selectPage, so a failed call leaves the
// sheet on the page it was showing. On success the page is selected first and then put in the
// requested stat view.
bool selectModePage(GUIPropertySheet& sheet, std::shared_ptr<GUIUserPage> const& user,
                    std::shared_ptr<GUIDragonPage> const& dragon,
                    std::shared_ptr<GUIMountPage> const& mount, int mode, bool statMode) {
    switch (mode) {
    case ModeUser:
        if (!user) return false;
        sheet.selectPage(user);
        user->setStatMode(statMode);
        return true;
    case ModeDragon:
    // The modes with and without a dragon share one page, as the two mount modes below do, so the
    // page itself has to cope with having nothing to show.
    case ModeNoDragon:
        if (!dragon) return false;
        sheet.selectPage(dragon);
        dragon->setStatMode(statMode);
        return true;
    case ModeMounts:
    case ModeNoMounts:
        if (!mount) return false;
        sheet.selectPage(mount);
        mount->setStatMode(statMode);
        return true;
    default: return false;
    }
}

// Size and position are read from the client area at the time of the call, so the page needs its
// size and margins before its list is made. A client area that comes out negative, as when the
// margins exceed the page, is taken as 0.
std::shared_ptr<GUIListPanel> pageList(GUIFrame const& page) {
    auto list = GUIListPanel::listPanel(false, false);
    list->setWidthAndHeight(std::max(0, page.getClientWidth()),
                            std::max(0, page.getClientHeight()));
    list->setPosition(page.getClientLeft(), page.getClientBottom(), AnchorLeft | AnchorBottom);
    list->setListMargin(int(XY(20)), int(XY(8)), int(XY(20)), int(XY(8)));
    list->setListSpace(int(XY(20)));
    return list;
}

// The height starts at 0 and comes from the content through the automatic height. A negative width
// is taken as 0, so callers may subtract margins without checking the result.
std::shared_ptr<GUIFrame> pagePanel(int width, int left, int bottom, int right, int top) {
    auto frame = GUIFrame::frame(std::max(0, width), 0);
    applyPanelTileset(frame);
    frame->setClientMargin(left, bottom, right, top);
    frame->setIsAutoHeight(true);
    return frame;
}

void applyPanelTileset(std::shared_ptr<GUIWidget> const& widget) {
    if (!widget) return;
    // When the tileset cannot be had, the widget simply stays without a skin.
    if (auto skin = Tileset::tilesetWithPattern(
            0, "static/data/gui/tilesets/general/frames/panel_dark_yellow_", 8))
        widget->addTileset(skin);
}

} // namespace Gui::Profile
