// ClanChestProvider: the model behind the clan ledger's record list. It owns
// the records of the last "getClanLedger" reply (newest first), filters them
// by a member's nick, a date range of server days and nine kinds of
// operation, and groups the survivors under a row per day. Filtering is
// spread over frames: a new filter only resets the rows, then each
// processRecord (the ledger page's per-frame hook) examines at most 50
// records; after the last one the list hears a reset and the page its
// onDone. Row widgets (the clock time, a rich-text sentence of who did what,
// a button that copies the sentence into the chat input) are built only
// when the list asks for an index. GL thread only.
#pragma once

#include "gui/controls/GUIRect.h"
#include "gui/controls/ItemsProvider.h"
#include "messages/records/SocialReplies.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class GUICustomRichTextView;
class GUISpriteButton;

class ClanChestProvider : public ItemsProvider<int, std::shared_ptr<GUIWidget>> {
public:
    static constexpr int kRecordsPerStep = 50;

    // What the ledger page asks for. Dates are dd.mm.yyyy; an empty text sets
    // no condition; all nine kinds off lets every kind through.
    struct Filter {
        std::string name;
        std::string from;
        std::string to;
        bool moneyOut = false;
        bool moneyIn = false;
        bool realOut = false;
        bool realIn = false;
        bool itemsOut = false;
        bool itemsIn = false;
        bool sidianPoints = false;
        bool clanWarPoints = false;
        bool ships = false;
    };

    // One row as the list shows it: a day row (caption dd.mm.yyyy) or a
    // record row (caption hh:mm, text the sentence).
    struct RecordInfo {
        RecordInfo(bool firstOfDay, bool isDayHeader, std::string const& caption,
                   std::string const& text)
            : firstOfDay(firstOfDay), isDayHeader(isDayHeader), caption(caption), text(text) {}
        bool firstOfDay;
        bool isDayHeader;
        std::string caption;
        std::string text;
    };

    ClanChestProvider(int rowWidth, std::function<void()> onDone);
    ~ClanChestProvider() override;

    // Drops the rows and the records held, takes these over (the caller's
    // vector is left empty) and starts filtering them.
    void addRecords(std::vector<std::unique_ptr<ClanLedgerRecord>>&& records, Filter const& filter);
    // Starts a new filtering of the records held; the steps fill the rows.
    void filterRecords(Filter const& filter);
    // One step: at most 50 records examined; nothing without records.
    void processRecord();
    // Drops the records; the caller empties the rows first (onClear).
    void clearRecords();

    int getCount() const override { return int(rows_.size()); }
    // A new row widget, or null outside the rows.
    std::shared_ptr<GUIWidget> get(int const& index) const override;
    void setSelected(std::shared_ptr<GUIWidget> const&) override {}
    void unsetSelected(std::shared_ptr<GUIWidget> const&) override {}
    // Empties the rows and restarts at the first record; tells no list.
    void onClear() override;
    // onClear, then the list hears a reset.
    void reset();

    // Whether the record is of a kind the filter lets through.
    static bool checkActionCode(Filter const& filter, ClanLedgerRecord const& record);
    // The rich-text sentence of a record: who did what, with which money,
    // item or place ("" without an action code of that id).
    static std::string sentence(ClanLedgerRecord const& record);

    // What the row at that index shows; a day row of "" outside the rows.
    RecordInfo info(int index) const;
    std::size_t getRecordCount() const { return records_.size(); }
    int getNextRecord() const { return nextRecord_; }

private:
    // A row of the list: a day row (record −1) or the index of its record in
    // records_, with the clock time and whether it opens its day.
    struct Row {
        int record;
        bool firstOfDay;
        std::string caption;
    };

    std::function<void()> onDone_;
    int rowWidth_;
    std::vector<Row> rows_;
    std::vector<std::unique_ptr<ClanLedgerRecord>> records_;
    int nextRecord_ = 0;
    Filter filter_;
    std::string lastDay_;
    std::string recordDay_;
    std::string fromKey_;
    std::string toKey_;
    std::string nameKey_;
    std::string timeText_;
};

namespace Gui::Treasury {

// The calendar day of a time in seconds since 1970-01-01 (no zone), as
// Morvik::FormatDate writes it with "%Y-%m-%d" (the key) and "%d.%m.%Y" (the
// caption), "" outside the years 1400 to 9999; counted in integers, since
// the filter asks it of every record.
std::string ledgerDayKey(double seconds);
std::string ledgerDayCaption(double seconds);

// A record row of the ledger: its fill, the time, the sentence and the copy
// button, whose push asks before the sentence replaces the chat input.
class LedgerRecordRow : public Gui::Rect::Widget<GUIFrame> {
public:
    LedgerRecordRow(Gui::Rect::FillColor const& fill, std::string text);
    ~LedgerRecordRow() override;

    std::string const& getText() const { return text_; }
    std::shared_ptr<GUICustomRichTextView> const& getTextView() const { return textView_; }
    std::shared_ptr<GUISpriteButton> const& getCopyButton() const { return copyButton_; }
    int getTopLines() const { return topLines_; }

    // The alert "Вы действительно хотите скопировать запись в поле ввода
    // чата?"; its "Да" puts the mark-up into the chat input.
    void askToCopy() const;

    void onWidgetAction(GUIWidget* sender, int tag, int evt, WidgetParam param) override;

private:
    friend class ::ClanChestProvider;

    std::string text_;
    std::shared_ptr<GUICustomRichTextView> textView_;
    std::shared_ptr<GUISpriteButton> copyButton_;
    int topLines_ = 0;
};

} // namespace Gui::Treasury
