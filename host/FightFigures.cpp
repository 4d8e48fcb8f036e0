/*
 * Turns the state of each fighter's figure into one line of text and prints it only when it
 * differs from the last line kept for that fighter's id. report walks the users of the shared
 * fight, describe builds the line from the model's sprite, and modeName supplies the wording for
 * its mode. The kept lines stay in shown_ between calls, also while there is no fight.
 */
#include "host/FightFigures.h"

#include "animation/skeleton/BattleSprite.h"
#include "animation/skeleton/Skeleton.h"
#include "animation/skeleton/SkeletonDecoration.h"
#include "battle/FightModel.h"
#include "fight/scene/Char.h"
#include "fight/scene/ModelMc.h"

#include <cstdio>

namespace host {

namespace {

char const* modeName(ModelMc::ModelMode mode) {
    switch (mode) {
    case ModelMc::RealShown:
        return "shown";
    case ModelMc::GhostShown:
        return "placeholder shown";
    case ModelMc::RealLoading:
    case ModelMc::GhostLoading:
        return "loading";
    case ModelMc::Cleared:
        break;
    }
    // Reached by Cleared and by any value the switch does not list.
    return "cleared";
}

std::string describe(ModelMc const& model) {
    BattleSprite const& sprite = *model.getModel();
    std::string packs;
    for (auto const& decoration : sprite.getSkeleton()->getDecorations())
        if (decoration) packs += (packs.empty() ? "" : " + ") + decoration->getName();
    int drawn = 0;
    // Each slot adds 0 or 1; a visible slot with no children has nothing to draw and is not
    // counted.
    for (auto const& slot : sprite.getSlots())
        drawn += slot->getIsVisible() && !slot->getChildren().empty();
    std::string const& label =
        model.getPlayLabel().empty() ? model.getLoopLabel() : model.getPlayLabel();
    return "figure " + (packs.empty() ? std::string("(none)") : packs) + " " +
           modeName(model.getModelMode()) + ", " + std::to_string(drawn) + " of " +
           std::to_string(sprite.getSlots().size()) + " layers drawn, playing \"" + label + "\" (" +
           std::to_string(sprite.getStepCount()) + " steps)";
}

} // namespace

void FightFigures::report(long frame) {
    auto const& fight = FightModel::shared();
    if (!fight) return;
    for (auto const& [id, user] : fight->getUsers().collection()) {
        auto const figure = user ? std::dynamic_pointer_cast<Char>(user->getChar()) : nullptr;
        if (!figure || !figure->getModel()) continue;
        std::string line = describe(*figure->getModel());
        // A new id starts with an empty string, which no description equals, so its first line is
        // always printed.
        if (shown_[id] == line) continue;
        shown_[id] = line;
        std::printf("morvik-host: frame %ld, fighter %d \"%s\": %s\n", frame, id,
                    user->getNick().c_str(), line.c_str());
        std::fflush(stdout);
    }
}

} // namespace host
