// How the ammunition panel opens: the captain orders gunners to fire at a
// target with an ammunition (RecommendAmmo) or defenders to shield a part
// (RecommendShield); any other crew member picks the ammunition of his own
// shot (UseAmmo). Carried as this type under "mode" of Evt 318.
#pragma once

enum GUIAmmoPanelMode {
    GUIAmmoPanelModeNone = 0,
    GUIAmmoPanelModeRecommendAmmo = 1,
    GUIAmmoPanelModeRecommendShield = 2,
    GUIAmmoPanelModeUseAmmo = 3,
};
