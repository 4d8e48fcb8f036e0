// The ship journal, a page of the sea dock window aboard a ship: what
// happened to the ship, newest first, under a header per day. Each entry
// names the acting player as a user tag, the ports of departure and
// arrival and the sidian on board, and can be copied into the chat input.
// GUIShipJournalPage asks the server for a ship's journal ("getShipJournal")
// and shows whatever journal arrives while it listens (Evt 244).
// ShipJournalProvider turns the records into rows, each kept as a small
// callable, and builds a row's widget only when the list asks for it, so
// texts are formatted and translated at build time. GL thread only.
#pragma once

#include "amf/AmfLongMap.h"
#include "gui/controls/ItemsProvider.h"
#include "gui/core/GUIFrame.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class BaseUser;
class GUILabel;
class GUIVirtualizedListPanel;
class JournalRecord;

class ShipJournalProvider : public ItemsProvider<int, std::shared_ptr<GUIWidget>> {
public:
    // The content of one row: a date header, or an entry with its time.
    struct RecordInfo {
        RecordInfo(bool isFirstOfDay, bool isDateHeader, std::string caption, std::string text)
            : isFirstOfDay(isFirstOfDay), isDateHeader(isDateHeader), caption(std::move(caption)),
              text(std::move(text)) {}
        bool isFirstOfDay;
        bool isDateHeader;
        std::string caption; // "%d.%m.%Y" for a header, "%02d:%02d" for an entry
        std::string text;    // the entry's mark-up; empty for a header
    };

    explicit ShipJournalProvider(int width);

    // Rebuilds every row from the records whose player is among the actors,
    // newest first (equal times keep ascending record id), then tells the
    // list.
    void addRecords(AmfLongMap<BaseUser> const& actors, AmfLongMap<JournalRecord> const& journal);

    int getCount() const override { return static_cast<int>(rows_.size()); }
    // The row's widget; null outside 0 .. count − 1.
    std::shared_ptr<GUIWidget> get(int const& index) const override;
    void setSelected(std::shared_ptr<GUIWidget> const&) override {}
    void unsetSelected(std::shared_ptr<GUIWidget> const&) override {}
    void onClear() override;

    // The content of a row, as its widget would show it.
    RecordInfo getRecordInfo(int index) const { return rows_.at(std::size_t(index))(); }
    // The entry's mark-up: the acting nick (escaped), the ports and the load.
    static std::string entryText(JournalRecord const& record, std::string const& nick);
    // The clock time "hh:mm" of a point in seconds; "00:00" for 0 or less.
    static std::string clockTime(double seconds);

private:
    int width_;
    std::vector<std::function<RecordInfo()>> rows_;
};

class GUIShipJournalPage : public GUIFrame {
public:
    static std::shared_ptr<GUIShipJournalPage> shipJournalPage(int width, int height);

    GUIShipJournalPage(int width, int height);
    ~GUIShipJournalPage() override;
    void init_construct() override;

    // Asks for the ship's journal; the rows shown stay until it arrives.
    void setData(std::string const& shipId);

    std::shared_ptr<ShipJournalProvider> const& getProvider() const { return provider_; }
    std::shared_ptr<GUIVirtualizedListPanel> const& getList() const { return list_; }
    std::shared_ptr<GUILabel> const& getEmptyLabel() const { return emptyLabel_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onClose() override;

private:
    int width_, height_;
    std::shared_ptr<ShipJournalProvider> provider_;
    std::shared_ptr<GUIVirtualizedListPanel> list_;
    std::shared_ptr<GUILabel> emptyLabel_;
};
