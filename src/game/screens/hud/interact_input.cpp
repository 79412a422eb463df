/*
 * Connects the panel's buttons when it starts: three pass a gesture to the character in
 * conversation, and the fourth ends the interaction and requests a delayed full-screen ad.
 */
#include "game/screens/hud/interact_input.h"

#include "engine/ui/widgets/button.h"
#include "game/creatures/city/ai_npc.h"
#include "game/creatures/city/npc_manager.h"
#include "game/creatures/player/player_controller.h"
#include "game/startup/modes/application_manager.h"

namespace {

void Offer(InteractState gesture) {
    // Outside a conversation the tap is dropped, and interactNpc is not touched.
    if (NpcManager::IsTalking()) NpcManager::Instance->interactNpc->Interaction(gesture);
}

}  // namespace

void InteractInput::AtStart() {
    kissBtn->clicked.Add(this, [] { Offer(InteractState::Kiss); });
    hugBtn->clicked.Add(this, [] { Offer(InteractState::Hug); });
    claspBtn->clicked.Add(this, [] { Offer(InteractState::Clasp); });
    closeBtn->clicked.Add(this, [] {
        PlayerController::Instance->UnInteraction();
        ApplicationManager::Instance->ShowFullIfDelay("interaction");
    });
}
