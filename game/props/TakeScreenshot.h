// F9 saves a numbered screenshot in the working folder. It shares the window's own screenshot key's
// numbering and save, so a press saves one file whether or not a scene carries this component.
#pragma once

#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"

#include <cstdint>

namespace game {

class TakeScreenshot : public engine::Behaviour {
public:
    void Update() override;
    int32_t screenshotCount() const { return screenshotCount_; }
    static void Describe(engine::TypeInfo<TakeScreenshot>& t);

private:
    int32_t screenshotCount_ = 0; // the number of the last file saved
};

} // namespace game
