// The consent dialog of the house network: Accept or Decline, kept in the save store. Shown once when
// the player has not answered, and again only when the player asks to review the choice.
#pragma once

#include "kits/adnet/AdClient.h"

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeInfo;
class Label;
} // namespace engine

namespace kits {

class ConsentDialog : public engine::Behaviour {
public:
    engine::Ref<engine::Label> currentChoiceLabel; // the saved answer, when reviewing

    void Open(bool review, FormErrorCallback onAnswered);
    void Accept() { Answer(1); }
    void Decline() { Answer(2); }
    bool isOpen() const { return open_; }

    static void Describe(engine::TypeInfo<ConsentDialog>& t);

private:
    void Answer(int answer);
    bool open_ = false;
    FormErrorCallback onAnswered_;
};

} // namespace kits
