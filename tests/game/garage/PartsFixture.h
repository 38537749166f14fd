// The garage opened on an owned motorcycle with a full wallet, for the wheel, vinyl and stance editors,
// and what those tests read: the rim and tyre fitted on the motorcycle, the arrows and the yes button.
#pragma once

#include "engine/core/Scene.h"
#include "game/state/SavedKeys.h"
#include "game/vehicle/PartProperties.h"
#include "game/vehicle/WheelMount.h"
#include "tests/game/garage/GarageFixture.h"

#include <string>

class PartsFixture : public GarageFixture {
protected:
    // The first run's keys for "010"; another motorcycle is owned with no keys of its own yet. The
    // customisation menu is open.
    void OpenOn(const std::string& id) {
        game::keys::Cash.Set(1000000);
        if (id != "010") {
            game::keys::GameStatus.Set(1);
            game::keys::CarOwned(id).Set(1);
            game::keys::CurrentCarID.Set(id);
        }
        ASSERT_TRUE(OpenGarage());
        ASSERT_EQ(gm()->currentCarID, id);
        gm()->OpenVisual();
        ASSERT_EQ(gm()->currentMenu, "Visual");
    }
    void ClickDown() {
        Click(gm()->selectorDownArrow);
        Frames(1);
    }
    static engine::Ref<engine::Button> YesButton() {
        auto* g = engine::Scene::Current().FindByPath("/UI Root/BuyConfirmation/Pivot/YesButton");
        return g ? g->GetComponent<engine::Button>() : nullptr;
    }
    // The part number of what is fitted on every wheel anchor of the motorcycle on show ("" when the
    // anchors disagree or none is fitted).
    static std::string Fitted(engine::GameObject& car, const char* name) {
        std::string found;
        bool first = true;
        for (engine::GameObject* anchor : game::WheelAnchors(car)) {
            std::string here;
            for (int i = 0; i < anchor->transform()->childCount(); ++i) {
                engine::GameObject* c = anchor->transform()->GetChild(i)->gameObject();
                if (c->name == name && c->activeSelf())
                    if (auto* p = c->GetComponent<game::PartProperties>()) here = p->partNo;
            }
            if (!first && here != found) return "";
            found = here;
            first = false;
        }
        return found;
    }
    static std::string ShownRim() {
        // In the editor the shown preview rim, otherwise the fitted one.
        if (!gm()->showingRimsFL.empty())
            for (auto& g : gm()->showingRimsFL)
                if (g && g->activeSelf()) return g->GetComponent<game::PartProperties>()->partNo;
        return Fitted(*game::TheManager::carObject, game::kMountedRimName);
    }
    static std::string ShownTire() { return Fitted(*game::TheManager::carObject, game::kMountedTireName); }
};
