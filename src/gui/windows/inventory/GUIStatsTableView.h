// GUIStatsTableView: one titled table of characteristics, a row per skill
// with its title at the left and its value at the right; a row given two
// values (before, after) also shows their difference in brackets, green for
// a gain and red for a loss. Stat is the data of one row. The table is
// built complete by its owner (StatsViewImmutable); new values mean a new
// table. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"
#include "messages/records/SkillRecords.h"
#include "platform/base/Color.h"

#include <memory>
#include <string>
#include <vector>

class GUIStatsTableView : public GUIFrame {
public:
    // One row: one value, or two for a comparison (before, after).
    class Stat {
    public:
        Stat() = default;
        Stat(std::vector<double> values, Skill skill, int groupId)
            : values_(std::move(values)), skill_(std::move(skill)), groupId_(groupId) {}
        virtual ~Stat() = default;
        Stat(Stat const&) = default;
        Stat& operator=(Stat const&) = default;

        virtual int getGroupId() const { return groupId_; }
        virtual void setGroupId(int id) { groupId_ = id; }
        virtual Skill const& getSkill() const { return skill_; }
        virtual void setSkill(Skill const& skill) { skill_ = skill; }

        std::vector<double> const& getValues() const { return values_; }
        void setValues(std::vector<double> values) { values_ = std::move(values); }

    private:
        std::vector<double> values_;
        Skill skill_;
        int groupId_ = 0;
    };

    static std::shared_ptr<GUIStatsTableView> tableView(std::string const& title, bool greyed) {
        return Morvik::create<GUIStatsTableView>(title, greyed);
    }
    GUIStatsTableView(std::string title, bool greyed);
    ~GUIStatsTableView() override;
    void init_construct() override;

    // Plain accessors: setting redraws nothing until refresh.
    virtual std::vector<Stat> const& getData() const { return data_; }
    virtual void setData(std::vector<Stat> const& data) { data_ = data; }
    virtual std::vector<unsigned> const& getColumnSizes() const { return columnSizes_; }
    virtual void setColumnSizes(std::vector<unsigned> const& sizes) { columnSizes_ = sizes; }

    // Rebuilds the rows from the data; `after` shows a comparison row's
    // second value instead of its first.
    void refresh(bool after);
    // The pixel width of a column; XY(130) for one the sizes do not give.
    int getColumnSize(std::size_t index) const;
    // One cell: a frame of the column's width (less the table's side
    // margins) holding the text at the anchor.
    std::shared_ptr<GUIFrame> createLabel(std::string const& text, engine::Color3B const& colour,
                                          bool bold, int width, int anchor) const;

    // The value as the skill shows it: a whole number, a percentage with two
    // decimals or a spread "low - high".
    static std::string formatValue(Skill const& skill, double value);
    // The bracketed difference of a comparison row ("(+2.5)", "(-2)"), empty
    // when the two values are equal; `gain` tells which way it went.
    static std::string formatDifference(Skill const& skill, double before, double after,
                                        bool& gain);

    std::shared_ptr<GUIFrame> const& getTable() const { return table_; }

private:
    std::string title_;
    bool greyed_ = false;
    std::vector<Stat> data_;
    std::vector<unsigned> columnSizes_;
    std::shared_ptr<GUIFrame> table_;
};
