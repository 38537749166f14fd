// A list of the live components of one kind that are enabled (widgets, click areas, tweeners), kept
// by the components themselves so per-frame passes need not walk the scene.
#pragma once

#include <vector>

namespace engine {

template <class T> class ActiveList {
public:
    static const std::vector<T*>& Items() { return List(); }
    static void Add(T* item, int& index) {
        if (index >= 0) return;
        index = static_cast<int>(List().size());
        List().push_back(item);
    }
    // Swaps the last item into the hole; `indexOf` reaches the moved item's index.
    template <class IndexOf> static void Remove(int& index, IndexOf indexOf) {
        if (index < 0) return;
        auto& list = List();
        T* last = list.back();
        list[index] = last;
        indexOf(last) = index;
        list.pop_back();
        index = -1;
    }

private:
    static std::vector<T*>& List() {
        // Never destroyed: components may outlive static destruction at exit.
        static auto* list = new std::vector<T*>;
        return *list;
    }
};

} // namespace engine
