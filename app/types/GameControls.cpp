// The controls document is content like any other (a text asset tagged "InputControls"); the tag is the
// content's, so it is taken off before the input module reads the rest.
#include "app/types/GameControls.h"

#include "engine/content/Asset.h"
#include "engine/content/Resources.h"
#include "engine/input/Input.h"

#include <nlohmann/json.hpp>

namespace app {

bool LoadGameControls(std::string& error) {
    using namespace engine;
    std::string file = Resources::FileFor(kControlsPath, typeid(TextAsset));
    if (file.empty()) {
        error = Resources::root() + "/" + kControlsPath + ".json: no such file";
        return false;
    }
    std::shared_ptr<TextAsset> text = Resources::Load<TextAsset>(kControlsPath);
    nlohmann::json doc = nlohmann::json::parse(text->text, nullptr, false, true);
    if (doc.is_object()) {
        if (doc.value("asset", "") != "InputControls") {
            error = file + ": /asset: expected \"InputControls\"";
            return false;
        }
        doc.erase("asset");
    }
    InputMap map;
    if (!InputMap::Define(doc.is_discarded() ? text->text : doc.dump(), map, error)) {
        error = file + ": " + error;
        return false;
    }
    Input::SetMap(std::move(map));
    return true;
}

} // namespace app
