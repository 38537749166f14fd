// The dialog's answer goes to the save store at once, so a quit right after it keeps it.
#include "kits/adnet/ConsentDialog.h"

#include "kits/adnet/HouseAds.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Label.h"

namespace kits {

using namespace engine;

// Open keeps the callback and shows the dialog, then Accept or Decline sends 1 or 2 to Answer,
// which saves it, hides the dialog and reports back.
void ConsentDialog::Open(bool review, FormErrorCallback onAnswered) {
    open_ = true;
    onAnswered_ = std::move(onAnswered);
    if (currentChoiceLabel) {
        const int answer = Prefs::GetInt(HouseAds::kConsentKey, 0);
        // Blank unless reviewing a saved answer; a review with 2 saved reads "declined".
        currentChoiceLabel->text = !review || answer == 0 ? ""
                                   : answer == 1          ? "Your current choice: accepted"
                                                          : "Your current choice: declined";
    }
    gameObject()->SetActive(true);
}

void ConsentDialog::Answer(int answer) {
    // A second press after the dialog has closed must not save or report again.
    if (!open_) return;
    Prefs::SetInt(HouseAds::kConsentKey, answer);
    open_ = false;
    gameObject()->SetActive(false);
    // The callback is moved out first, so it may open the dialog again with a new one. Declining
    // is an answer, not an error, hence nullopt.
    if (auto done = std::move(onAnswered_)) done(std::nullopt);
}

void ConsentDialog::Describe(TypeInfo<ConsentDialog>& t) {
    t.Field("currentChoiceLabel", &ConsentDialog::currentChoiceLabel)
        .ReadOnly("isOpen", &ConsentDialog::isOpen)
        .Method("Accept", &ConsentDialog::Accept)
        .Method("Decline", &ConsentDialog::Decline);
}

} // namespace kits
