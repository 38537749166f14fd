// The two one-liners every screen of the game uses on an optional object: show or hide it, and show it
// faded in from clear (its alpha tweener restarted).
#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Widget.h"
#include "game/state/TheManager.h"

namespace game {

inline void Show(const engine::Ref<engine::GameObject>& g, bool on) {
    if (g) g->SetActive(on);
}

inline void FadeInFromClear(const engine::Ref<engine::GameObject>& g) {
    if (!g) return;
    if (auto* w = g->GetComponent<engine::Widget>()) w->alpha = 0;
    TheManager::AlphaTweener(g.get());
    g->SetActive(true);
}

} // namespace game
