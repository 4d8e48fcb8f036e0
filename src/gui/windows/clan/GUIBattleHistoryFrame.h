// The clan war history of the diplomacy page ("История клановых войн"): a
// table of the clan's finished wars, the latest end first: the opponent
// clan (a push opens its page), the start, the end and the result ("Победа"
// or "Поражение" open the war's result page, "Капитуляция" does nothing).
// The page asks the server and hands the reply's records over. GL thread
// only.
#pragma once

#include "amf/AmfLongMap.h"
#include "gui/core/GUIFrame.h"
#include "messages/records/SocialReplies.h"

#include <memory>
#include <vector>

class GUITable;

class GUIBattleHistoryFrame : public GUIFrame {
public:
    static std::shared_ptr<GUIBattleHistoryFrame> create(int width) {
        return Morvik::create<GUIBattleHistoryFrame>(width);
    }
    explicit GUIBattleHistoryFrame(int width);
    ~GUIBattleHistoryFrame() override;
    void init_construct() override;

    // Replaces every row.
    void setHistory(AmfLongMap<History> const& records);
    // The four cells of one record, in column order.
    std::vector<std::shared_ptr<GUIWidget>> createHistoryRow(History const& record, int index);

    std::vector<History> const& getRecords() const { return records_; }
    std::shared_ptr<GUITable> const& getTable() const { return table_; }

    // A push on an opponent clan's cell opens that clan's page.
    void onWidgetAction(GUIWidget* sender, int tag, int evt, WidgetParam param) override;

private:
    int width_;
    std::vector<History> records_;
    std::shared_ptr<GUITable> table_;
};
