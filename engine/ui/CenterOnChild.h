// Keeps one child of its object in the middle of the scroll view above: after a drag it springs to
// the child nearest the centre (taking the coming momentum into account), and CenterOn brings any
// child there.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UIBinding.h"

#include <vector>

namespace engine {

class ScrollView;

class CenterOnChild : public Behaviour {
public:
    float springStrength = 8;
    std::vector<UIBinding> onCenter; // when a centring spring arrives
    Ref<GameObject> centeredObject;  // the child being or last centred

    ScrollView* scrollView() const;
    void Recenter();
    void CenterOn(GameObject* child);

    static void Describe(TypeInfo<CenterOnChild>& t);
};

} // namespace engine
