/*
 * Turns the server's reason codes into log prefixes and ties them to refresh requests. The gain
 * functions send their request themselves while choosing the text, so each call can have a network
 * effect. The loss functions send nothing: they return the action code in the LossLine, and the
 * caller sends it after showing the line. Item and gold losses test their own reasons first and
 * leave the rest to SharedLoss.
 */
#include "net/handlers/item_reason_prefixes.h"

#include "net/requests_actions.h"
#include "state/object_names.h"
#include "state/window_families.h"

namespace {
// The name of the other party when the cache knows it.
const std::string* KnownName(uint16_t creatureId) {
    return KnownObjectName(MakeObjectKey(creatureId, VisibleObjectKey(creatureId)));
}

// The lead gets its colon and blanks here, while bare is returned untouched and must bring its
// own. With "Taken from " and a known name Ann the result is "Taken from Ann:  "; with no known
// name it is "Taken:  ".
std::string NamedOr(uint16_t creatureId, const std::string& lead, const std::string& bare) {
    const std::string* name = KnownName(creatureId);
    return name != nullptr ? lead + *name + ":  " : bare;
}

void RefreshBankIfOpen() {
    if (GetWindowFamily(kBankAccountWindow).isOpen()) nw_SendAction(kActionBankRefresh, true);
}

// A closed window yields 0, which the caller takes as no request.
uint8_t ContainerRefreshIfOpen() { return GetWindowFamily(kPickupInventoryWindow).isOpen() ? kActionContainerRefresh : 0; }
uint8_t BankRefreshIfOpen() { return GetWindowFamily(kBankAccountWindow).isOpen() ? kActionBankRefresh : 0; }

// Reasons shared by both losses; reason 1 names the receiver when known.
LossLine SharedLoss(uint8_t reason, uint16_t otherId) {
    switch (reason) {
        case 1: return {true, NamedOr(otherId, "Given to ", "Given:  "), 0};
        case 2: return {true, "Dropped:  ", ContainerRefreshIfOpen()};
        case 9: return {true, "Deposited:  ", BankRefreshIfOpen()};
        // The default LossLine has shown false, so any other reason gives neither a line nor a
        // request; the caller still updates the pack.
        default: return {};
    }
}
}  // namespace

std::string GainReasonPrefix(uint8_t reason, uint8_t sourceId) {
    switch (reason) {
        case 3: return "Bought:  ";
        case 5: return NamedOr(sourceId, "Taken from ", "Taken:  ");
        case 6: return "Caught:  ";
        case 10:
            RefreshBankIfOpen();
            return "Withdrawn:  ";
        case 12: return "Stolen:  ";
        case 14: return "Reward:  ";
        // An unlisted reason leaves the prefix empty, so the item's name stands alone in the log.
        default: return "";
    }
}

std::string GoldGainReasonPrefix(uint8_t reason, uint8_t sourceId) {
    switch (reason) {
        case 10:
            RefreshBankIfOpen();
            return "Withdrawn:  ";
        case 11: return "Given:  ";
        case 12: return "Stolen:  ";
        case 14: return "Reward:  ";
        default: break;
    }
    // Every reason not listed above lands here, including one for which the caller prints no line;
    // the container request below is then still sent.
    if (const std::string* name = KnownName(sourceId)) return "Taken from " + *name + ":  ";
    if (GetWindowFamily(kPickupInventoryWindow).isOpen()) nw_SendAction(kActionContainerRefresh, true);
    return "Taken:  ";
}

LossLine ItemLossLine(uint8_t reason, uint16_t otherId) {
    switch (reason) {
        case 3: return {true, "Bought:  ", 0};
        case 7: return {true, "Sold:  ", 0};
        default: return SharedLoss(reason, otherId);
    }
}

LossLine GoldLossLine(uint8_t reason, uint16_t otherId) {
    switch (reason) {
        case 8: return {true, "Paid:  ", 0};
        case 15: return {true, "Fined:  ", 0};
        default: return SharedLoss(reason, otherId);
    }
}

std::string GoldPieces(uint32_t amount) { return amount <= 1 ? "gold piece" : "gold pieces"; }
