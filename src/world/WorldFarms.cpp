// World's searches over the farm tables, the reputation ranks and the fight
// sounds. Each walks its table in id order; a pointer it hands out points
// into a table and stays valid until that table is loaded again. GL thread.
#include "world/World.h"

#include "world/WorldTemplateStore.h"

void World::getBotsByFarmPoint(FarmPoint const* point, std::list<FarmBot>& bots) const {
    if (point == nullptr) return;
    auto const& index = templates_().areaBotTplIds;
    auto const area = index.find(point->get<"areaId">());
    if (area != index.end()) {
        std::set<int> const& botTplIds = area->second;
        for (auto const& [id, bot] : getFarmBots()) {
            if (bot.get<"noHunter">()) continue;
            if (botTplIds.count(bot.get<"botTplId">()) == 0) continue;
            if (bot.get<"farmId">() != point->get<"farmId">()) continue;
            if (bot.get<"farmPointTypeId">() != point->get<"farmPointTypeId">()) continue;
            bots.push_back(bot);
        }
    }
    bots.sort([](FarmBot const& a, FarmBot const& b) {
        if (a.get<"quality">() != b.get<"quality">())
            return a.get<"quality">() < b.get<"quality">();
        return a.get<"id">() < b.get<"id">();
    });
}

ReputationRank const* World::getReputationRankById(int id) const {
    return getReputationRanks().getRankById(id);
}

std::optional<std::string> World::getFightSoundFileByTitle(std::string const& title) const {
    for (auto const& [id, sound] : getFightSoundsMobile())
        if (sound.get<"title">() == title) return sound.get<"file">();
    return std::nullopt;
}
