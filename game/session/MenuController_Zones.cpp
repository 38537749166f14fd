// MenuController's zones without gravity. Zones may overlap: gravity and its sound come back only when
// the rider has left the last of them, and a zone entered while another runs takes over its routine.
#include "engine/audio/AudioSource.h"
#include "engine/content/Prefab.h"
#include "engine/content/Resources.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/TweenAlpha.h"
#include "game/session/MenuController.h"
#include "game/state/TheManager.h"

namespace game {

using namespace engine;

namespace {

Rigidbody* BikeBody() {
    GameObject* bike = TheManager::carObject.get();
    return bike ? bike->GetComponent<Rigidbody>() : nullptr;
}

void FadeGravityEffect(GameObject* effect, float from, float to) {
    if (!effect) return;
    effect->SetActive(true);
    if (auto* fade = effect->GetComponent<TweenAlpha>()) {
        fade->from = from;
        fade->to = to;
        fade->Restart();
    }
}

} // namespace

void MenuController::EnterNoGravityZone() {
    ++noGravityZones;
    if (Rigidbody* rb = BikeBody()) rb->useGravity = false;
    FadeGravityEffect(gravityEffect.get(), 0, 0.5f);
    if (AudioSource* s = scoreAudioSource.get()) {
        if (!gravityUpClip_) gravityUpClip_ = Resources::Load<AudioClip>("Audios/GravityLoopUp");
        if (gravityUpClip_) s->PlayOneShot(gravityUpClip_);
    }
    // The zone entered last owns the routine: the one before must not show the sound after it.
    if (gravityRoutine_) StopRoutine(gravityRoutine_);
    gravityRoutine_ = StartRoutine(GravityRoutine(), "GravityRoutine");
}

Routine MenuController::GravityRoutine() {
    co_await WaitSeconds(0.87);
    if (!gravitySoundObject) {
        if (auto t = Resources::Load<Prefab>("Misc/GravitySound"))
            gravitySoundObject = Instantiate(*t, transform());
    }
    if (gravitySoundObject) gravitySoundObject->SetActive(true);
}

void MenuController::ExitNoGravityZone() {
    if (noGravityZones > 0) --noGravityZones;
    if (noGravityZones > 0) return; // still inside another zone
    Rigidbody* rb = BikeBody();
    if (rb && rb->useGravity) return; // gravity is on: nothing to give back, no second sound
    if (rb) rb->useGravity = true;
    FadeGravityEffect(gravityEffect.get(), 0.5f, 0);
    if (gravitySoundObject) gravitySoundObject->SetActive(false);
    if (AudioSource* s = scoreAudioSource.get()) {
        if (!gravityDownClip_) gravityDownClip_ = Resources::Load<AudioClip>("Audios/GravityDown");
        if (gravityDownClip_) s->PlayOneShot(gravityDownClip_);
    }
    if (gravityRoutine_) StopRoutine(gravityRoutine_);
    gravityRoutine_ = {};
}

void MenuController::DisableGravityEffect() {
    // The fade-out ends here; the fade-in ends at half opacity and keeps the effect shown.
    if (GameObject* effect = gravityEffect.get())
        if (auto* fade = effect->GetComponent<TweenAlpha>(); !fade || fade->to <= 0) effect->SetActive(false);
}

} // namespace game
