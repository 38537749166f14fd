// Small helpers the challenge code uses on its panels: each does nothing for a panel the screen lacks.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenScale.h"
#include "game/state/ShowObject.h"
#include "game/state/TheManager.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace game::challenge_ui {

using game::Show; // game/state/ShowObject.h
// Shown and faded in from transparent (its alpha tweener restarted).
// A panel without a fade simply shows.
inline void FadeIn(const engine::Ref<engine::GameObject>& g) {
    if (!g) return;
    g->SetActive(true);
    if (g->GetComponent<engine::TweenAlpha>()) TheManager::AlphaTweener(g.get());
}
// Its fade and pop restarted, whichever it has.
inline void Restart(const engine::Ref<engine::GameObject>& g) {
    if (!g) return;
    if (g->GetComponent<engine::TweenAlpha>()) TheManager::AlphaTweener(g.get());
    if (g->GetComponent<engine::TweenScale>()) TheManager::ScaleTweener(g.get());
}
inline void Text(const engine::Ref<engine::Label>& l, const std::string& t) {
    if (l) l->text = t;
}
inline void Text(const engine::Ref<engine::Label>& l, const std::string& t, engine::Color c) {
    if (!l) return;
    l->text = t;
    l->color = c;
}
inline void Enable(const engine::Ref<engine::Button>& b, bool on) {
    if (b) b->isEnabled = on;
}
inline void Fill(const engine::Ref<engine::Sprite>& s, float value) {
    if (s) s->fillAmount = std::clamp(value, 0.0f, 1.0f);
}
inline int32_t AddSaturating(int32_t a, int64_t b) {
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t(a) + b, INT32_MIN, INT32_MAX));
}
// value / target limited to [0, 1]; 0 when there is no target.
inline float Progress(double value, double target) {
    if (!(target > 0)) return 0;
    return static_cast<float>(std::clamp(value / target, 0.0, 1.0));
}

} // namespace game::challenge_ui
