// A behaviour that keeps itself in a list of the enabled ones of its kind (cameras, lights, renderers)
// from OnEnable to OnDisable, so the renderer never walks the scene to find them.
#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace engine {

template <class T> class EnabledBehaviour : public Behaviour {
public:
    ~EnabledBehaviour() override { Unlist(); }

    // In the order they were enabled (a removal moves the last one into the hole).
    static const std::vector<T*>& Enabled() { return List(); }

    void OnEnable() override {
        if (listIndex_ >= 0) return;
        listIndex_ = static_cast<int>(List().size());
        List().push_back(static_cast<T*>(this));
    }
    void OnDisable() override { Unlist(); }

private:
    void Unlist() {
        if (listIndex_ < 0) return;
        auto& list = List();
        T* last = list.back();
        list[listIndex_] = last;
        static_cast<EnabledBehaviour*>(last)->listIndex_ = listIndex_;
        list.pop_back();
        listIndex_ = -1;
    }
    static std::vector<T*>& List() {
        // Never destroyed: components may outlive static destruction at exit.
        static auto* list = new std::vector<T*>;
        return *list;
    }
    int listIndex_ = -1;
};

} // namespace engine
