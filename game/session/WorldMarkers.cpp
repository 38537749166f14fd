// The world's challenge and shop icons, the navigation arrow and the near-camera objects.
#include "game/session/WorldMarkers.h"

#include "engine/content/Prefab.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/Widget.h"
#include "game/session/ChallengeRecords.h"
#include "game/session/SessionFormat.h"
#include "game/state/SavedKeys.h"
#include "game/state/TheManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace game {

using namespace engine;

namespace {

// An icon template instantiated on the marker layer, held over `follow`.
GameObject* SpawnIcon(const std::string& path, Transform* follow, float maxDistance) {
    WorldMarkerLayer* layer = WorldMarkerLayer::Instance.get();
    if (!layer) return nullptr; // a scene without the riding screen shows no icons
    auto prefab = Resources::Load<Prefab>(path);
    if (!prefab) {
        Log::Warning("icons: no icon template \"{}\"", path);
        return nullptr;
    }
    // The icon must be a direct child of the layer, since the layer's LateUpdate looks for anchors
    // only there.
    GameObject* icon = Instantiate(*prefab, layer->transform());
    if (!icon) return nullptr;
    auto* anchor = icon->GetComponent<WorldAnchor>();
    if (!anchor) anchor = icon->AddComponent<WorldAnchor>();
    anchor->follow = follow;
    anchor->maxDistance = maxDistance;
    // Placed at once, so its position and alpha are right before the layer's next pass.
    anchor->Place();
    return icon;
}

// Follows child indices down from g: {0, 0, 0} is the first child of the first child of the first
// child. A missing step gives null, so a template with another layout just keeps its own text.
Label* LabelAt(GameObject* g, std::initializer_list<int> path) {
    Transform* t = g ? g->transform() : nullptr;
    for (int i : path) {
        if (!t || t->childCount() <= i) return nullptr;
        t = t->GetChild(i);
    }
    return t ? t->gameObject()->GetComponent<Label>() : nullptr;
}

void ShowChild(GameObject* g, int index, bool on) {
    if (g && g->transform()->childCount() > index)
        g->transform()->GetChild(index)->gameObject()->SetActive(on);
}

// What an icon covers on the interface: the union of its shown sprites.
WidgetRect IconRect(GameObject* icon) {
    // Starts inside out so that the first corner replaces both ends. With no shown sprite it stays
    // that way and overlaps nothing.
    WidgetRect r{vec2(1e9f), vec2(-1e9f)};
    for (Sprite* s : icon->GetComponentsInChildren<Sprite>()) {
        if (!s->gameObject()->activeInHierarchy()) continue;
        for (const vec3& c : s->worldCorners()) {
            r.min = glm::min(r.min, vec2(c));
            r.max = glm::max(r.max, vec2(c));
        }
    }
    return r;
}

bool Overlap(const WidgetRect& a, const WidgetRect& b) {
    // Strict comparisons: icons that merely touch at an edge both stay visible.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

std::string ShortestDecimal(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

} // namespace

std::string ChallengeIconLevelText(int32_t savedLevel) {
    // Saved levels count from 0 and the label from 1: 4 reads "5", and a negative level reads "1".
    // Widening before the addition keeps the largest 32-bit level from overflowing.
    return std::to_string(static_cast<long long>(std::max(savedLevel, 0)) + 1);
}

void WorldMarkerLayer::Awake() {
    // The first layer to wake keeps the role; a later one does not replace it.
    if (!Instance) Instance = this;
}
void WorldMarkerLayer::OnDestroy() {
    // Only the registered layer clears the reference, so destroying a second one leaves the first
    // in use.
    if (Instance.get() == this) Instance = nullptr;
}

void WorldMarkerLayer::LateUpdate() {
    if (!Camera::main()) {
        if (!warnedNoCamera_)
            Log::Warning("icons: no main camera; the world's icons are hidden until there is one");
        // Logs once for each stretch without a camera; the flag is reset when a camera returns.
        warnedNoCamera_ = true;
    } else {
        warnedNoCamera_ = false;
    }
    // Place runs on each anchor first: it refreshes the distances the sort needs and sets alpha
    // back to 1, so an icon covered in the last frame is judged afresh.
    std::vector<WorldAnchor*> shown;
    Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (auto* a = t->GetChild(i)->gameObject()->GetComponent<WorldAnchor>(); a && a->Place())
            shown.push_back(a);
    // Stable, so icons at equal distances keep their child order and do not take turns hiding each
    // other.
    std::stable_sort(shown.begin(), shown.end(), [](const WorldAnchor* a, const WorldAnchor* b) {
        return a->distance() < b->distance();
    });
    std::vector<WidgetRect> taken;
    for (WorldAnchor* a : shown) {
        const WidgetRect r = IconRect(a->gameObject());
        const bool covered =
            std::any_of(taken.begin(), taken.end(), [&](const WidgetRect& o) { return Overlap(r, o); });
        // A covered icon does not join the taken areas. If A covers B, and B overlaps a farther C
        // that A does not touch, C still shows.
        if (covered) {
            a->gameObject()->GetComponent<Widget>()->alpha = 0;
        } else if (!r.empty()) {
            taken.push_back(r);
        }
    }
}

bool WorldAnchor::InIconArea(vec2 px, vec2 screen) {
    // Without a usable screen size nothing is filtered out; the negated test catches NaN as well.
    if (!(screen.x > 0 && screen.y > 0)) return true;
    const float x = px.x / screen.x, y = px.y / screen.y;
    // On a 1920 by 1080 screen this leaves x from about 115 to 1805 and y from 324 to about 929,
    // measured from the bottom.
    return x >= 0.06f && x <= 0.94f && y >= 0.30f && y <= 0.86f;
}

bool WorldAnchor::Project(vec3 world, vec2& pixels, float maxDistance, float* distance) {
    Camera* cam = Camera::main();
    if (!cam) return false;
    const vec3 p = cam->WorldToScreenPoint(world);
    // The depth serves as the distance. The lower bound drops points behind the camera or almost
    // at it; on failure neither output is written.
    if (p.z <= 0.5f || p.z > maxDistance) return false;
    pixels = vec2(p.x, p.y);
    if (distance) *distance = p.z;
    return true;
}

void WorldAnchor::LateUpdate() {
    Transform* parent = transform()->parent();
    // The layer has its own pass for these. Placing them again here could set alpha back to 1 on
    // an icon the layer had just hidden as covered.
    if (parent && parent->gameObject()->GetComponent<WorldMarkerLayer>()) return;
    Place();
}

bool WorldAnchor::Place() {
    Transform* f = follow.get();
    if (!f) {
        Scene::Current().Destroy(gameObject()); // the starter it marked is gone
        return false;
    }
    // Hidden with what it follows (a hidden starter, a finished challenge's parent).
    vec2 px;
    float d = 0;
    // The order matters: px holds a value only once Project has succeeded, and the area test reads
    // it after that.
    const bool shown = f->gameObject()->activeInHierarchy() &&
                       Project(f->position() + offset, px, maxDistance, &d) &&
                       InIconArea(px, UIRoot::screenSize());
    // Faded out rather than switched off, so the icon's own shown and hidden parts stay as they are.
    auto* widget = gameObject()->GetComponent<Widget>();
    if (!widget) {
        widget = gameObject()->AddComponent<Widget>();
        widget->width = widget->height = 0;
    }
    widget->alpha = shown ? 1.0f : 0.0f;
    distance_ = d;
    // A hidden icon keeps its last position and scale; both are set again when it next shows.
    if (!shown) return false;
    if (UIRoot* root = UIRoot::Main()) {
        const vec3 at = root->ScreenToWorld(px);
        // Only x and y follow the projection; the icon keeps its own z.
        transform()->SetPosition(vec3(at.x, at.y, transform()->position().z));
    }
    // Full size near, down to 70 % far away: smaller reads as farther, and the labels stay legible.
    transform()->localScale = vec3(std::clamp(60.0f / std::max(d, 1.0f), 0.7f, 1.0f));
    return true;
}

void EventIconSpawner::InstantiateIcon() {
    // Safe to repeat: an existing icon is kept, while a failed earlier attempt leaves the
    // reference empty and is tried again.
    if (icon || iconNameToSpawn.empty()) return;
    icon = SpawnIcon("Events/Icons/" + iconNameToSpawn, transform(), showDistance);
    GameObject* g = icon.get();
    if (!g) return;
    auto* rec = gameObject()->GetComponent<EventProperties>();
    if (!rec) return;
    // Must be set before the keeper's Start, which would otherwise look for the record on the
    // icon's parent, here the marker layer.
    if (auto* keeper = g->GetComponent<EventIconKeeper>()) keeper->recordObject = gameObject();
    switch (rec->eventType) {
    // The keeper on the icon writes the texts for these two types.
    case GameEventType::SpeedCamera:
    case GameEventType::JumpX:
        break;
    case GameEventType::FreeMoney: {
        // The number picks the face: "1" shows child 4 and hides child 3, anything else the
        // reverse.
        const bool gold = rec->eventNo == "1";
        if (Label* l = LabelAt(g, {0, 0, 0})) l->text = gold ? "GOLD" : "CASH";
        ShowChild(g, 3, !gold);
        ShowChild(g, 4, gold);
        break;
    }
    default: {
        const int n = rec->Number();
        // Without a valid number there is no saved level to look up, so the label keeps the
        // template's text.
        if (n < 0) return;
        if (Label* l = LabelAt(g, {0, 0, 0}))
            l->text = ChallengeIconLevelText(keys::ChallengeLevel(rec->eventType, std::to_string(n)).Get());
        break;
    }
    }
}

void ShopIconSpawner::InstantiateIcon() {
    if (icon || iconNameToSpawn.empty()) return;
    icon = SpawnIcon("Misc/" + iconNameToSpawn, transform(), showDistance);
}

void EventIconKeeper::Start() {
    GameObject* source = recordObject.get();
    // An icon that no spawner gave a record to takes it from its parent.
    if (!source && transform()->parent()) source = transform()->parent()->gameObject();
    auto* rec = source ? source->GetComponent<EventProperties>() : nullptr;
    if (!rec) return;
    if (rec->eventType == GameEventType::SpeedCamera) {
        auto* keeper = source->GetComponent<SpeedCameraKeeper>();
        // Without a keeper the label shows 0. The converted speed is rounded up, so 75 with a
        // multiplier of 0.5 reads 38, not 37.
        const float required = keeper ? keeper->requiredSpeed : 0;
        if (eventNameLabel) eventNameLabel->text = "SPEED CAMERA";
        if (eventPurposeLabel)
            eventPurposeLabel->text =
                std::to_string(static_cast<long long>(std::ceil(required * TheManager::mileMultiplier))) +
                " " + TheManager::currentSpeedUnit;
    } else if (rec->eventType == GameEventType::JumpX) {
        if (eventNameLabel) eventNameLabel->text = "JUMP-X";
        if (eventPurposeLabel) eventPurposeLabel->text = ShortestDecimal(rec->requiredMeter) + "M";
    } else {
        // Other types leave here, so their cash label is not touched.
        return;
    }
    if (eventCashLabel) eventCashLabel->text = WholeWithSeparators(rec->cashReward);
}

void EventIconRotator::Update() {
    if (Transform* c = ct.get()) transform()->SetRotation(c->rotation());
}

void NavArrow::LateUpdate() {
    Transform* car = carTransform.get();
    Transform* to = target.get();
    if (!car) return;
    // Moved first, because the direction below is measured from the arrow's new position. Without
    // a target it still follows the motorcycle but keeps its last rotation.
    transform()->SetPosition(car->position() + above);
    if (!to) return;
    const vec3 d = to->position() - transform()->position();
    // Almost on the target there is no usable direction to normalize, so the rotation stays.
    if (glm::length(d) > 0.01f) transform()->SetRotation(LookRotation(glm::normalize(d), vec3(0, 1, 0)));
}

void DistanceDisableObject::Update() {
    GameObject* g = objectToDisable.get();
    Camera* cam = Camera::main();
    if (g && !cam && !warned_)
        Log::Warning("near-camera object \"{}\": no main camera; left as it is", gameObject()->name);
    warned_ = !cam;
    if (!g || !cam) return;
    const float d = glm::length(cam->transform()->position() - transform()->position());
    const bool near = d < distance;
    // SetActive is called only when the state changes, not every frame.
    if (g->activeSelf() != near) g->SetActive(near);
}

} // namespace game
