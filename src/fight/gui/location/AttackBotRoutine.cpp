/*
 * Starts an attack on a monster, asking first when the player should be warned. performAttack
 * either calls attackBot at once or leaves that call to the yes button of a message window, and
 * attackBot picks a single way to attack from its three arguments.
 */
#include "fight/gui/location/AttackBotRoutine.h"

#include "amf/Amf.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "fight/gui/location/LocationKit.h"
#include "gui/core/Defaults.h"
#include "gui/main/AreaPort.h"
#include "gui/main/MainGUI.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/MessageWindows.h"
#include "network/commands/GameCommands.h"
#include "user/UserVO.h"
#include "world/World.h"

using namespace Morvik::Fight::Location;
namespace Request = Morvik::Network::Default::Request;

void AttackBotRoutine::performAttack(std::string const& fightId, int botId, int areaLinkId) {
    auto gui = World::sharedInstance().gui();
    // Without a GUI there is nowhere to ask, so the attack goes ahead without the warning.
    if (!gui || !World::sharedInstance().user().shouldShowAttackWarning()) {
        attackBot(fightId, botId, areaLinkId);
        return;
    }
    auto text = GUICustomRichTextView::customRichText(engine::Size(float(xy(660)), 0));
    text->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    TextDecoration decoration = text->getDecoration();
    decoration.setFontFace(kNormalFont).setBold(true);
    decoration.color = Gui::Default::Color("standart");
    decoration.align = 2;
    text->pushDecoration(decoration);
    text->setText(Morvik::translate("Невысокий уровень здоровья! Восстановить его можно с помощью "
                                    "провианта, продаваемого в разделе магазина «еда».\n"
                                    "Все еще хотите атаковать?"),
                  0, true);
    Gui::Message::MessageDef def;
    def.content = text;
    def.title = Morvik::translate("Внимание");
    def.yesText = Morvik::translate("Да");
    def.noText = Morvik::translate("Нет");
    // Captures copies, because the answer can come after performAttack has returned, when its
    // fightId reference may no longer be valid.
    def.onYes = [fightId, botId, areaLinkId] { attackBot(fightId, botId, areaLinkId); };
    gui->showMsgWindow(def);
}

void AttackBotRoutine::attackBot(std::string const& fightId, int botId, int areaLinkId) {
    auto gui = World::sharedInstance().gui();
    // Only one branch runs: link 7 with fight "f1" takes the link; link 0 with "f1" joins the
    // fight; link 0, no fight and bot 5 attacks the bot. A nonzero link without a main area sends
    // nothing and does not fall through to the others.
    if (areaLinkId != 0) {
        if (auto area = gui ? gui->getMainArea() : nullptr)
            AreaPort::processAreaLink(*area, areaLinkId, core::Amf());
    } else if (!fightId.empty()) {
        Request::attack(fightId, 0, 0);
    } else if (botId != 0) {
        Request::attackBot(botId);
    }
    if (gui) gui->hideObjectDialog();
}
