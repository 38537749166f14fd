// The market panel's wallet and its exchange of diamonds for cash. An exchange pays once per
// confirmation: Confirm checks the diamonds again and does nothing without a pending question.
#pragma once

#include "game/state/SavedKey.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <vector>

namespace engine {
template <class T> class TypeInfo;
class Label;
class Button;
} // namespace engine

namespace game {

// One offer of the panel: diamonds paid, cash received.
struct ExchangeOffer {
    int32_t requiredDiamond = 0;
    int32_t cashToBuy = 0;
    static void Describe(engine::TypeInfo<ExchangeOffer>& t);
};

class ShopManager : public engine::Behaviour {
public:
    engine::Ref<engine::Label> cashLabel, diamondLabel;
    std::vector<engine::Ref<engine::Button>> allButtons;
    engine::Ref<engine::GameObject> transactionCompletedParent, transactionVortex;
    int32_t requiredDiamond = 0, cashToBuy = 0;
    int32_t currentDiamond = 0, currentCash = 0;
    engine::Ref<engine::GameObject> confirmationParent;
    engine::Ref<engine::Label> confirmationLabel;
    engine::Ref<engine::GameObject> notEnoughDiamondParent, notEnoughDiamondPivot;
    std::vector<ExchangeOffer> offers; // AskOffer(i) asks about offers[i]

    void Awake() override;
    void OnEnable() override { SetWalletValues(); }

    void FreeCashButton();
    void SetWalletValues();
    void TransactionCompleted();
    void ContinueButton();
    void AskOffer(int index);
    void AskConfirmation();
    void Confirm();
    void CloseConfirmation();
    void CloseNotEnoughDiamonds();
    void CloseMarket(); // the back button: the panel hides, the scene's own interface is below
    bool confirmationPending() const { return pending_; }

    // Adds to a wallet key without wrapping past the 32-bit limits.
    static void AddToWallet(const SavedKey<int32_t>& key, int64_t amount);

    static void Describe(engine::TypeInfo<ShopManager>& t);

private:
    void SetButtons(bool enabled);
    bool pending_ = false;
};

} // namespace game
