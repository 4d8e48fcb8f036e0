// The quest notification card. GL thread only.
#include "modules/notifications/QuestCard.h"

#include "app/platform/XY.h"
#include "app/text/Utils.h"
#include "gui/core/Defaults.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "templates/TaskTemplates.h"

#include <charconv>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace Modules::Notifications::Quests {

namespace {

constexpr char const* kMacro = "{QUESTITEM ";

bool isQuest(Notification const* notification) {
    return notification != nullptr && notification->get<"type">() == "quest";
}

std::string pictureOf(Notification const* notification) {
    if (notification != nullptr && !notification->get<"picture">().empty())
        return notification->get<"picture">();
    return "static/data/gui/icons/notification/i_alert2.png";
}

} // namespace

void ItemFrame::extractQuestItemMacroses(std::list<std::string>& macros, std::string& text) {
    // One pass with the result of searching again from the start after each
    // cut: the text is copied into `out` with the macros left out, and a
    // macro may open across a cut ("{QUEST{QUESTITEM 1}ITEM 2}" holds two).
    // Only the first opening counts until a brace closes it, and an opening
    // that no brace closes leaves the rest as it is.
    std::string_view const macro = kMacro;
    std::string out;
    out.reserve(text.size());
    std::size_t open = std::string::npos;
    for (char const c : text) {
        if (c == '}' && open != std::string::npos) {
            macros.push_back(out.substr(open + 1));
            out.resize(open);
            open = std::string::npos;
            continue;
        }
        out += c;
        if (open == std::string::npos && c == ' ' && out.size() >= macro.size() &&
            std::string_view(out).substr(out.size() - macro.size()) == macro)
            open = out.size() - macro.size();
    }
    text = std::move(out);
}

std::string ItemFrame::getIconFileName(Notification const* notification, std::string const& text) {
    if (isQuest(notification)) {
        std::list<std::string> macros;
        std::string rest = text;
        extractQuestItemMacroses(macros, rest);
        if (!macros.empty()) return {};
    }
    return pictureOf(notification);
}

float ItemFrame::lifetimeOf(Notification const* notification) {
    int const timeOut = notification != nullptr ? notification->get<"timeOut">() : 0;
    return timeOut != 0 ? static_cast<float>(timeOut) : defaultMaxElapsedUpdateTime();
}

namespace {

// The whole text as a decimal integer, else `fallback`: no blank, sign or
// trailing character is skipped.
int wholeNumberOr(std::string const& text, int fallback) {
    int value = 0;
    char const* const end = text.data() + text.size();
    auto const [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end ? value : fallback;
}

} // namespace

ItemFrame::QuestItem ItemFrame::parseQuestItem(std::string const& macro) {
    QuestItem item;
    std::vector<std::string> parts =
        Utils::split(Utils::parseString(macro, "QUESTITEM ", "}"), ',');
    if (parts.empty()) return item;
    item.itemTplId = wholeNumberOr(parts[0], 0);
    if (parts.size() == 2) item.count = wholeNumberOr(Utils::trim(parts[1]), 1);
    return item;
}

ItemFrame::ItemFrame(Notification const* notification, std::string const& text)
    : Frame(getIconFileName(notification, text), {}, lifetimeOf(notification), true),
      title_(notification != nullptr ? notification->get<"clientTitle">() : std::string()),
      shownText_(text) {
    if (isQuest(notification)) {
        std::list<std::string> macros;
        extractQuestItemMacroses(macros, shownText_);
        for (std::string const& macro : macros)
            if (!Utils::parseString(macro, "QUESTITEM ", "}").empty())
                items_.push_back(parseQuestItem(macro));
    }
}

void ItemFrame::init_construct() {
    Frame::init_construct();
    setIsAutoHeight(true);
    auto const& inner = getNotificationItemInnerFrame();
    if (!inner) return;
    inner->setLayout(GUIFrame::LayoutRow, int(XY(10)));
    inner->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    inner->setIsAutoHeight(true);
    // Left to right: the quest items' cells, then the title over the text
    // in all the width the cells leave.
    auto cells = GUIFrame::frameAuto();
    cells->setLayout(GUIFrame::LayoutRow, int(XY(8)));
    cells->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    for (QuestItem const& item : items_) {
        auto cell = GUIItemCell::itemCell("static/data/gui/icons/notification/iconbg.png", "repUp",
                                          "static/data/gui/userInfo/item_info_overlay_41_41.png");
        cell->setCell(item.itemTplId, 0);
        cell->setQuantity(item.count);
        cells->addWidget(cell);
    }
    inner->addWidget(cells);
    auto column = GUIFrame::frame();
    column->setLayout(GUIFrame::LayoutColumn, int(XY(10)));
    column->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    column->setIsAutoHeight(true);
    inner->addWidget(column);
    Gui::Layout::setWidgetWidthToMax(column.get());
    int const width = column->getClientWidth();
    auto text = GUICustomRichTextView::customRichText(engine::Size(float(width), 0));
    text->pushDecoration(
        TextDecoration(false, "static/data/font/normal.fnt", Gui::Default::Color("standart")));
    text->setText(shownText_, 0, true);
    // The title as wide as its words, centred over the text by the column.
    auto title = GUICustomRichTextView::customRichText(engine::Size(0, 0));
    title->setIsAutoWidth(true);
    title->pushDecoration(
        TextDecoration(true, "static/data/font/normal.fnt", Gui::Default::Color("standart")));
    title->setText(title_, 0, true);
    // A column lays out its first child lowest: the title stands above.
    column->addWidget(text);
    column->addWidget(title);
}

} // namespace Modules::Notifications::Quests
