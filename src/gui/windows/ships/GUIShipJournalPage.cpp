// ShipJournalProvider and GUIShipJournalPage. GL thread only.
#include "gui/windows/ships/GUIShipJournalPage.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Format.h"
#include "app/text/Markup.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISeparator.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/controls/GUIVirtualizedListPanel.h"
#include "gui/controls/GUIRect.h"
#include "gui/core/Defaults.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/chat/GUIChatPanel.h"
#include "messages/BaseUser.h"
#include "messages/records/OtherReplies.h"
#include "network/commands/GameCommands.h"
#include "templates/AreaTemplates.h"
#include "templates/SeaportSettings.h"
#include "app/text/FormatDate.h"
#include "world/World.h"

#include <algorithm>
#include <cmath>

namespace {

// Fetches a ship's journal from the server and shows it as a list of day headers and entries.
// setData registers the page with Model and then sends the request; onEvent takes the journal and
// its actors from the event and hands both to the provider. addRecords filters and sorts the
// records, fills rows_ with callables and only then reports the reset. A widget comes into being
// when get is called with an index: it runs that row's callable and lays out the result. Both
// onClose and the destructor take the page off Model again.
constexpr Evt kEvtShipJournal = static_cast<Evt>(244);
constexpr char kJournalYellowLine[] = "static/data/gui/separators/vertical_yellow.png";

std::shared_ptr<GUIFrame> journalAutoRow(int spacing) {
    auto frame = GUIFrame::frameAuto();
    frame->setLayout(GUIFrame::LayoutRow, spacing);
    frame->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    return frame;
}

// Asks before the entry's mark-up replaces what the chat input holds.
void copyJournalEntryToChat(std::string const& text) {
    // The text is captured by value because the button's callback runs long after this function
    // has returned. The chat panel is looked up at that moment too, and without one nothing
    // happens. The second button carries no callback, so it leaves the chat input alone.
    std::list<GUIAlertButtonWithTag> buttons;
    buttons.emplace_back(Morvik::translate("Да"), "Green", 0, boost::none, [text] {
        if (auto chat = WindowsScreenPort::chatPanel()) chat->setEditString(text);
    });
    buttons.emplace_back(Morvik::translate("Нет"), "Red", 0);
    // With no current screen there is nobody to ask, and nothing is copied.
    if (auto screen = ScreenPort::current())
        screen->showAlert(
            Morvik::translate("Внимание"),
            Morvik::translate("Вы действительно хотите скопировать запись в поле ввода чата?"),
            buttons, false, true, {});
}

} // namespace

// ---- ShipJournalProvider ----

ShipJournalProvider::ShipJournalProvider(int width) : width_(width) {}

// Drops the callables along with the record copies they hold, and asks the vector to give its
// memory back. It sends no reset itself; addRecords does that once the new rows are in.
void ShipJournalProvider::onClear() {
    rows_.clear();
    rows_.shrink_to_fit();
}

// Takes the seconds within the day and splits them. For 100000 the remainder after 86400 is 13600,
// which gives 3 hours, and the 2800 seconds left give 46 minutes: "03:46". Seconds are cut off,
// not rounded.
std::string ShipJournalProvider::clockTime(double seconds) {
    // Whole days are dropped in 64 bits: a time past 2038 keeps its clock.
    int hours = 0, minutes = 0;
    // NaN and infinity must not reach the int conversions, where the result would be undefined;
    // they show as "00:00" like zero and negative times.
    if (std::isfinite(seconds) && seconds > 0) {
        double const ofDay = std::fmod(std::floor(seconds), 86400.0);
        hours = int(ofDay / 3600);
        minutes = int(std::fmod(ofDay, 3600.0) / 60);
    }
    return Morvik::format("%02d:%02d", hours, minutes);
}

std::string ShipJournalProvider::entryText(JournalRecord const& record, std::string const& nick) {
    World& world = World::sharedInstance();
    std::string action;
    // The settings map names to codes, so finding the name for a code means walking the whole map.
    // A code without a name leaves action empty, and the entry then gets an empty text at the end.
    for (auto const& [name, code] : world.getSeaportSettings().get<"actCode">())
        if (code == record.get<"actCode">()) action = name;
    JournalRecordParams const& params = record.get<"params">();
    Area const* from = world.getAreaById(params.get<"from">());
    Area const* to = world.getAreaById(params.get<"to">());
    // If either port is unknown the text is empty, but the row itself stays in the list with its
    // time.
    if (!from || !to) return {};
    // The nick is the server's text: escaped, it can open no tag of its own.
    std::string const user = Utils::escapeMarkup(nick);
    int const load = params.get<"holderFullness">();
    if (action == "sailStarted")
        return Morvik::format(Morvik::translate("{userinfo %s} отплыл из \"%s\", направляясь к "
                                                "\"%s\". Количество сидиана на борту: %s"),
                              user, from->get<"title">(), to->get<"title">(), load);
    // The titles go in the opposite order to the departure text: here the port reached comes
    // first. A translation has to keep the order of its placeholders.
    if (action == "sailFinished")
        return Morvik::format(Morvik::translate("{userinfo %s} приплыл к \"%s\", отчалив от "
                                                "\"%s\". Количество сидиана на борту: %s"),
                              user, to->get<"title">(), from->get<"title">(), load);
    return {};
}

void ShipJournalProvider::addRecords(AmfLongMap<BaseUser> const& actors,
                                     AmfLongMap<JournalRecord> const& journal) {
    onClear();
    // The pointers lead into the caller's journal and serve only the filtering and sorting. The
    // rows below capture copies of the record, the nick and the time, since onEvent's maps are
    // gone by the time a row is built.
    std::vector<std::pair<std::string, JournalRecord const*>> kept;
    for (auto const& [id, record] : journal) {
        // A record whose player is not among the actors has no nick to show and is left out.
        auto const actor = actors.find(record.get<"uid">());
        if (actor != actors.end()) kept.emplace_back(actor->second.get<"nick">(), &record);
    }
    // The comparison is strictly greater, as a sort needs; stability then leaves records with
    // equal times in the journal's own order.
    std::stable_sort(kept.begin(), kept.end(), [](auto const& a, auto const& b) {
        return a.second->template get<"time">() > b.second->template get<"time">();
    });
    // The shift is added once per record, and both the date and the clock come from the shifted
    // time, so a header and its entries agree on where midnight falls.
    double const offset = World::sharedInstance().getTimeZoneOffset();
    std::string previousDate;
    // NaN equals nothing, so the first record is sure to have its date formatted.
    double previousDay = std::nan("");
    // Enough for the worst case, in which each entry falls on a day of its own and brings a header
    // with it.
    rows_.reserve(kept.size() * 2);
    for (auto const& [nick, record] : kept) {
        double const t = record->get<"time">() + offset;
        // The entries come sorted by time: the date is written once a day.
        double const day = std::floor(std::trunc(t) / 86400);
        std::string date = previousDate;
        // Shifted times 172810 and 172900 both fall on day 2, so the second reuses the string of
        // the first and no header is added between them.
        if (!(day == previousDay)) date = Morvik::FormatDate::toString("%d.%m.%Y", t);
        previousDay = day;
        bool firstOfDay = false;
        if (date != previousDate) {
            previousDate = date;
            rows_.emplace_back([date] { return RecordInfo(false, true, date, std::string()); });
            firstOfDay = true;
        }
        // The time and the text are written when the row is built.
        rows_.emplace_back([entry = *record, t, firstOfDay, nick = nick] {
            return RecordInfo(firstOfDay, false, clockTime(t), entryText(entry, nick));
        });
    }
    // This must come last, so that whoever reacts by asking for the count or a row finds the
    // finished list.
    reportReset_();
}

// Builds a new widget on each call and keeps none. The order matters: the copy column is filled
// before the text width is worked out, and the separators and underlines wait until the row has
// its final size.
std::shared_ptr<GUIWidget> ShipJournalProvider::get(int const& index) const {
    if (index < 0 || index >= getCount()) return nullptr;
    RecordInfo const info = rows_[std::size_t(index)]();
    bool const entry = !info.isDateHeader;
    engine::Color3B const standart = Gui::Default::Color("standart");

    std::shared_ptr<GUIFrame> row;
    if (entry) {
        // Odd rows lighter; headers count in the parity.
        Gui::Rect::FillColor const fill =
            index % 2 != 0 ? Gui::Rect::FillColor{1.0f, 227 / 255.0f, 158 / 255.0f, 1.0f}
                           : Gui::Rect::FillColor{250 / 255.0f, 209 / 255.0f, 138 / 255.0f, 1.0f};
        row = Morvik::create<Gui::Rect::Widget<GUIFrame>>(fill);
    } else {
        row = GUIFrame::frame();
    }
    row->setLayout(GUIFrame::LayoutRow, int(XY(10)));
    row->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    row->setIsAutoWidth(true);
    row->setIsAutoHeight(true);

    auto timeColumn = journalAutoRow(0);
    auto copyColumn = journalAutoRow(int(XY(20)));
    // A header never adds this button to its row; it exists there only so that the push action can
    // be set without a branch.
    auto copyButton = GUISpriteButton::buttonEmpty();
    // Collects the vertical separators, whose length cannot be known until the text has set the
    // row's height.
    std::vector<std::shared_ptr<GUISeparator>> lines;
    if (entry) {
        copyButton->setSprite("static/data/gui/clans/copy_clipboard.png", false);
        copyColumn->addWidget(copyButton);
        lines.push_back(GUISeparator::createWithImage(kJournalYellowLine, 0, true));
        copyColumn->addWidget(lines.back());
    }

    // An entry's text gets what the time label, the copy column and a fixed allowance leave. If
    // XY(20) and XY(100) came to 20 and 100 and the copy column were 60 wide, a width_ of 700
    // would leave 520. A header uses the full width.
    int const textWidth =
        entry ? width_ - (int(XY(20)) + int(XY(100)) + copyColumn->getWidth()) : width_;
    TextDecoration decoration;
    decoration.setFontFace(entry ? "static/data/font/normal.fnt" : "static/data/font/huge.fnt");
    decoration.color = standart;
    decoration.align = 0;
    decoration.valign = 1;
    auto text = GUICustomRichTextView::customRichText({float(std::max(0, textWidth)), 0});
    text->setIsAutoHeight(true);
    text->pushDecoration(decoration);
    text->setClientMargin(entry ? 0 : int(XY(60)), int(XY(20)), 0, int(XY(20)));
    text->setText(entry ? info.text : info.caption, 0, false);
    // The callback holds its own copy of the text, so it does not depend on the text view.
    copyButton->setPushAction([copied = text->getText()] { copyJournalEntryToChat(copied); });

    if (entry) {
        auto time = GUILabel::labelWithString(info.caption, "static/data/font/normal.fnt",
                                              int(XY(100)), 1, false);
        time->setColor(standart);
        lines.push_back(GUISeparator::createWithImage(kJournalYellowLine, 0, true));
        timeColumn->addWidget(lines.back());
        timeColumn->addWidget(time);
        lines.push_back(GUISeparator::createWithImage(
            "static/data/gui/separators/dotted_vertical.png", 0, true));
        timeColumn->addWidget(lines.back());
        row->addWidget(timeColumn);
    }
    row->addWidget(text);
    if (entry) {
        row->addWidget(copyColumn);
        // All columns are in the row now, so its height covers the wrapped text and the separators
        // can span it.
        for (auto const& line : lines) line->setSeparatorLength(row->getHeight());
    }

    auto underline = [&row](int y) {
        auto line = GUISeparator::createWithImage(
            "static/data/gui/separators/horizontal_yellow.png", row->getWidth(), false);
        line->setIsPined(true);
        row->addWidget(line);
        line->setPosition(0, y, AnchorLeft | AnchorBottom);
    };
    underline(0);
    // The first entry of a day also gets a line along its top edge, where it meets the date
    // header.
    if (info.isFirstOfDay) underline(row->getHeight());
    return row;
}

// ---- GUIShipJournalPage ----

std::shared_ptr<GUIShipJournalPage> GUIShipJournalPage::shipJournalPage(int width, int height) {
    return Morvik::create<GUIShipJournalPage>(width, height);
}

GUIShipJournalPage::GUIShipJournalPage(int width, int height) : width_(width), height_(height) {}

// Covers a page destroyed without being closed; Model was given a plain pointer to it, which must
// not outlive the page.
GUIShipJournalPage::~GUIShipJournalPage() {
    Model::sharedInstance()->removeEventListener(kEvtShipJournal, this);
}

void GUIShipJournalPage::init_construct() {
    GUIFrame::init_construct();
    setWidthAndHeight(width_, height_);
    int const m = int(XY(8));
    setClientMargin(m, m, m, m);
    setLayout(LayoutColumn, int(XY(16)));
    setLayoutAnchor(AnchorCenterX | AnchorTop);
    engine::Color3B const standart = Gui::Default::Color("standart");

    auto title = GUILabel::labelWithString(Morvik::translate("Корабельный журнал"),
                                           "static/data/font/large_bold.fnt", 0, 0, true);
    title->setColor(standart);
    // The content takes the height the title leaves, less 4, and never a negative one: 500 with a
    // title of 30 gives 466.
    auto content =
        GUIFrame::frame(getClientWidth(), std::max(0, getClientHeight() - title->getHeight() - 4));
    content->setLayout(LayoutColumn, 0);
    content->setLayoutAnchor(AnchorCenterX | AnchorCenterY);

    provider_ = std::make_shared<ShipJournalProvider>(int(getClientWidth() - XY(20)));
    // At least 1, because the content height is divided by it just below: 466 and 40 give 11.
    int const itemSize = std::max(1, int(XY(40)));
    list_ = GUIVirtualizedListPanel::create(provider_, itemSize, 1, content->getHeight() / itemSize,
                                            false, false);
    list_->setWidthAndHeight(getClientWidth(), content->getHeight());
    emptyLabel_ = GUILabel::labelWithString(Morvik::translate("Нет записей"),
                                            "static/data/font/large.fnt", 0, 0, true);
    emptyLabel_->setColor(standart);
    content->addWidget(emptyLabel_);
    content->addWidget(list_);
    // A column stacks its first child lowest: the content under the title.
    addWidget(content);
    addWidget(title);
}

void GUIShipJournalPage::setData(std::string const& shipId) {
    // Listening starts before the request goes out, so the reply cannot arrive unheard.
    Model::sharedInstance()->addEventListener(kEvtShipJournal, this);
    Morvik::Network::Default::Request::getShipJournal(shipId);
}

void GUIShipJournalPage::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == kEvtShipJournal) {
        // A field missing from the event reads as an empty map. Without a journal the label is
        // shown and addRecords clears the old rows.
        auto const journal = getEventData<AmfLongMap<JournalRecord>>(data, "journal", {});
        auto const actors = getEventData<AmfLongMap<BaseUser>>(data, "actors", {});
        emptyLabel_->setIsVisible(journal.empty());
        list_->setIsVisible(!journal.empty());
        provider_->addRecords(actors, journal);
    }
    GUIFrame::onEvent(evt, sender, data);
}

void GUIShipJournalPage::onClose() {
    GUIFrame::onClose();
    Model::sharedInstance()->removeEventListener(kEvtShipJournal, this);
}
