// GUIBattleHistoryFrame. GL thread only.
#include "gui/windows/clan/GUIBattleHistoryFrame.h"

#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUITable.h"
#include "gui/core/Defaults.h"
#include "gui/richtext/TagArgs.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/clan/ClanKit.h"
#include "gui/windows/clan/GUIClanEmblem.h"
#include "templates/Settings.h"
#include "app/text/FormatDate.h"
#include "world/World.h"

#include <algorithm>

namespace {

// The time zone offset is added to the seconds before formatting, so the printed date and hour are
// already shifted. The pattern puts the date on the first line and the time on the second.
std::shared_ptr<GUILabel> dateLabel(double seconds) {
    auto label = GUILabel::labelWithString(
        Morvik::FormatDate::toString("%d.%m.%Y\n%H:%M",
                                     seconds + World::sharedInstance().getTimeZoneOffset()),
        Gui::Clan::kBoldFont, 0, 1, false);
    label->setColor(Gui::Default::Color("standart"));
    return label;
}

// A page of the game's settings with one value put in, percent-encoded so
// it stays one value of the address.
void openPage(char const* title, std::string const& pattern, std::string const& value) {
    WindowsScreenPort::currentOrNone()->showWebWindow(
        Morvik::translate(title), Morvik::format(pattern, RichText::percentEncode(value)), true,
        true);
}

} // namespace

GUIBattleHistoryFrame::GUIBattleHistoryFrame(int width) : width_(width) {}

GUIBattleHistoryFrame::~GUIBattleHistoryFrame() = default;

void GUIBattleHistoryFrame::init_construct() {
    GUIFrame::init_construct();
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorTop | AnchorCenterX);
    setWidthAndHeight(width_, getHeight());
    setIsAutoHeight(true);
    struct Column {
        float share;
        char const* header;
        int alignment;
        int anchor;
    } const columns[] = {
        {0.3f, "Название клана", 0, AnchorLeft | AnchorCenterY},
        {0.25f, "Начало войны", 1, AnchorCenterX | AnchorCenterY},
        {0.25f, "Окончания войны", 1, AnchorCenterX | AnchorCenterY},
        {0.2f, "Результат", 1, AnchorCenterX | AnchorCenterY},
    };
    GUITable::Columns infos;
    for (Column const& column : columns) {
        // Each share is cut down to a whole width, so the columns may fall slightly short of the
        // frame: a width of 501 gives 150, 125, 125 and 100, 500 in total. The max stops a
        // negative width from turning into a huge unsigned number.
        GUITable::ColumnInfo info(unsigned(std::max(0, int(column.share * float(width_)))));
        info.headerText = Morvik::translate(column.header);
        info.headerAlignment = column.alignment;
        info.anchor = column.anchor;
        infos.push_back(info);
    }
    table_ = GUITable::create(getContentSize(), 0, infos, true, unsigned(Gui::Clan::units(116)),
                              unsigned(Gui::Clan::units(200)));
    table_->setIsAutoHeight(true);
    addWidget(table_);
}

// Replaces the whole table. records_ is kept as a member because each row's tag is an index into
// it, so it must be filled and sorted before the first row is made and not reordered afterwards.
void GUIBattleHistoryFrame::setHistory(AmfLongMap<History> const& records) {
    table_->removeAllRows();
    records_.clear();
    for (auto const& [key, record] : records) records_.push_back(record);
    // Latest end of war first: end times 100, 300 and 200 become 300, 200 and 100, with tags 0, 1
    // and 2. Wars with equal end times keep the order of the incoming map.
    std::stable_sort(records_.begin(), records_.end(),
                     [](History const& a, History const& b) { return a.get<3>() > b.get<3>(); });
    for (std::size_t i = 0; i < records_.size(); ++i)
        table_->addRowToBottom(createHistoryRow(records_[i], int(i)));
}

std::vector<std::shared_ptr<GUIWidget>>
GUIBattleHistoryFrame::createHistoryRow(History const& record, int index) {
    // The four widgets returned at the end must follow the order of the columns set up in
    // init_construct: clan, start, end, result.
    auto clan = GUIClanChatData::create(record.get<0>(), int(table_->getColumnWidth(0)),
                                        Gui::Clan::kBoldFont);
    // The index comes back as the tag in onWidgetAction, which uses it to find the record.
    clan->setDelegate(this, index);

    std::shared_ptr<GUIWidget> result;
    int const resultWidth = int(table_->getColumnWidth(3));
    boost::optional<std::string> const& id = record.get<4>();
    // A record without a war id is shown as a capitulation. There is no id to open a result page
    // with, so it gets a plain label instead of a button.
    if (!id) {
        auto label = GUILabel::labelWithString(Morvik::translate("Капитуляция"),
                                               Gui::Clan::kBoldFont, resultWidth, 1, false);
        label->setColor(Gui::Default::Color("standart"));
        result = label;
    } else {
        // Copied so that the button's action owns its id and still works after setHistory has
        // replaced the records.
        std::string const warId = *id;
        auto open = [warId] {
            openPage("Информация о войне",
                     World::sharedInstance().getSettings().get<"eventResultURI">(), warId);
        };
        // The second field of the record tells a win from a loss. Both buttons open the same page;
        // they differ in caption, skin, font and caption colour.
        auto button = record.get<1>()
                          ? Gui::Clan::makeActionButton(Morvik::translate("Победа"),
                                                        Gui::Clan::ButtonLook::Green, open)
                          : Gui::Clan::makeActionButton(
                                Morvik::translate("Поражение"), Gui::Clan::ButtonLook::Red, open,
                                "static/data/font/small_gradient.fnt", false);
        button->setIsAutoWidth(false);
        result = button;
    }
    return {clan, dateLabel(record.get<2>()), dateLabel(record.get<3>()), result};
}

// Reacts only to a push whose tag is a valid index: with three records, tags 0 to 2 pass, while -1
// and 3 are ignored. The sign is tested before the cast to an unsigned type.
void GUIBattleHistoryFrame::onWidgetAction(GUIWidget*, int tag, int evt, WidgetParam) {
    if (evt != EvtWidgetPush || tag < 0 || std::size_t(tag) >= records_.size()) return;
    std::string const& title = records_[std::size_t(tag)].get<0>().get<1>();
    // The page is looked up by the clan's title, so a record with an empty title opens nothing.
    if (title.empty()) return;
    openPage("Вражеский клан", World::sharedInstance().getSettings().get<"clanInfoURI">(), title);
}
