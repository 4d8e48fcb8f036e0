#include "gui/main/MainGUI.h"

#include "amf/AmfLongMap.h"
#include "messages/records/FarmRecords.h"
#include "messages/records/StatueRecords.h"
#include "user/UserVO.h"
#include "world/World.h"

int MainGUI::getMainAreaId() const {
    return World::sharedInstance().user().getAreaId();
}

void MainGUI::showProfAlt(int farmPointId, engine::Point const& point) {
    profAlt_ = {true, farmPointId, point};
    areaWindowCalls_.push_back({"showProfAlt", farmPointId, point, {}});
}

MainGUI::ProfAlt const& MainGUI::getProfAlt() const {
    return profAlt_;
}

void MainGUI::openStatueWindowWithStatueDatas(AmfLongMap<StatueData> const& records) {
    int const first = records.empty() ? 0 : records.begin()->first;
    areaWindowCalls_.push_back({"openStatueWindowWithStatueDatas", first, {}, {}});
}

void MainGUI::showFarmSeedWindow(FarmPoint const* point) {
    areaWindowCalls_.push_back({"showFarmSeedWindow", point ? point->get<"id">() : 0, {}, {}});
}

void MainGUI::showMinerWindow(int groupId) {
    areaWindowCalls_.push_back({"showMinerWindow", groupId, {}, {}});
}

void MainGUI::openAttackUserDialog(BaseUser const*, std::function<void(int)> completion) {
    areaWindowCalls_.push_back({"openAttackUserDialog", 0, {}, std::move(completion)});
}

std::vector<MainGUI::AreaWindowCall> const& MainGUI::getAreaWindowCalls() const {
    return areaWindowCalls_;
}
