// GUIMountStats. GL thread only.
#include "gui/windows/pages/GUIMountStats.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Utils.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/windows/inventory/StatsViewImmutable.h"
#include "messages/records/ItemTplRecords.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace {

constexpr Evt kStatsBagAdded = static_cast<Evt>(144);
constexpr Evt kStatsBagRemoved = static_cast<Evt>(145);
// load, unload and onEvent all go by this one list, so an event put here is subscribed, dropped
// and answered alike.
constexpr Evt kStatsFollowed[] = {EvtUserChanged, kStatsBagAdded, kStatsBagRemoved};

} // namespace

GUIMountStats::GUIMountStats(int width, int height, bool ext)
    : GUIListPanel(false, false), ext_(ext) {
    setWidthAndHeight(width, height);
}

GUIMountStats::~GUIMountStats() = default;

// A skill starts as its template value alone. Template value 10 with two placed items giving 3 and
// 4 ends as {10, 17}; a skill the template lacks ends as {7}, the bare bonus.
GUIMountStats::Skills GUIMountStats::mountSkills(MountTpl const& tpl, bool ext) {
    Skills result;
    for (auto const& [name, value] : tpl.getSkills()) result[name] = {value};
    if (ext) return result;
    std::string const place = "mount_" + Utils::itoa(tpl.getId());
    // Bonuses are summed apart and merged after the walk, so a skill gets one total and not an
    // entry per item.
    std::map<std::string, double> bonus;
    for (auto const& [id, item] : World::sharedInstance().user().getBag().getItems()) {
        if (item.getPlaceCount(place) == 0) continue;
        if (ItemTpl const* article = item.getArticle())
            for (auto const& [name, value] : article->get<"skills">()) bonus[name] += value;
    }
    for (auto const& [name, sum] : bonus) {
        auto found = result.find(name);
        if (found == result.end())
            result[name] = {sum};
        else
            found->second.push_back(found->second.front() + sum);
    }
    return result;
}

void GUIMountStats::load() {
    for (Evt evt : kStatsFollowed) Model::sharedInstance()->addEventListener(evt, this);
}

void GUIMountStats::unload() {
    for (Evt evt : kStatsFollowed) Model::sharedInstance()->removeEventListener(evt, this);
    refresh();
}

void GUIMountStats::setMountVo(MountTpl const& tpl) {
    mount_ = tpl;
    refresh();
}

void GUIMountStats::refresh() {
    clearList();
    // Id 0 stands for no mount: the list was just cleared and stays empty.
    if (mount_.getId() == 0) return;
    int const width = getClientWidth();
    // Columns of three quarters and one quarter: a width of 400 gives 300 and 100. The floor of 0
    // keeps a negative width from wrapping to a huge unsigned number.
    std::vector<unsigned> const columns{unsigned(std::max(0, width * 3 / 4)),
                                        unsigned(std::max(0, width / 4))};
    addListItem(
        StatsViewImmutable::statsView(mountSkills(mount_, ext_), columns, false, false, false));

    auto panel = GUIFrame::frame(std::max(0, int(float(width) - XY(8))), 0);
    panel->setIsAutoHeight(true);
    panel->setLayout(LayoutColumn, 0);
    panel->setClientMargin(int(XY(16)), int(XY(8)), int(XY(16)), int(XY(8)));
    if (auto skin = Tileset::tilesetWithPattern(0, "static/data/gui/panels/panel10", 8))
        panel->addTileset(skin);
    // The text takes its width from the panel's client width, so the margins must be set before
    // this.
    auto text =
        GUICustomRichTextView::customRichText(engine::Size{float(panel->getClientWidth()), 0});
    TextDecoration decoration = text->getDecoration();
    decoration.color = Gui::Default::Color("title");
    text->pushDecoration(decoration);
    text->setText(mount_.getDescription(), 0, false);
    panel->addWidget(text);
    addListItem(panel);
}

void GUIMountStats::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    // The break ends the search after one rebuild; the event still goes on to the base class.
    for (Evt followed : kStatsFollowed)
        if (evt == followed) {
            refresh();
            break;
        }
    GUIListPanel::onEvent(evt, sender, data);
}
