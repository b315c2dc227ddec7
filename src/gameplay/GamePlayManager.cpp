#include "gameplay/GamePlayManager.h"

#include "platform/engine/Reflection.h"

namespace washtown {

WT_REGISTER_COMPONENT(GamePlayManager);

void GamePlayManager::Reflect(wt::TypeBuilder<GamePlayManager>& t) {
    t.Method("StopNavigation", &GamePlayManager::StopNavigation)
        .Event("onPlayerReachedCheckPoint", &GamePlayManager::events, &GamePlayManager::Event::onPlayerReachedCheckPoint);
}

}  // namespace washtown
