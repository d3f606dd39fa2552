// The text-log prefixes of the pack's gains and losses, by the reason the
// server gives, with the fresh copy some of them ask for. Every prefix ends
// in a colon and two blanks.
#pragma once

#include <cstdint>
#include <string>

// Item gained (message 7); reason 10 also asks for the bank while the Bank
// account window is open.
std::string GainReasonPrefix(uint8_t reason, uint8_t sourceId);
// Gold gained (message 16), with its side requests (the bank for reason 10,
// the container for an unnamed source while the Pickup window is open).
std::string GoldGainReasonPrefix(uint8_t reason, uint8_t sourceId);

// The line of a loss: whether one is shown, its prefix, and the action code
// asked for once it is shown (0 for none).
struct LossLine {
    bool shown = false;
    std::string prefix;
    uint8_t request = 0;
};
LossLine ItemLossLine(uint8_t reason, uint16_t otherId);  // message 24
LossLine GoldLossLine(uint8_t reason, uint16_t otherId);  // message 26

// "gold piece" for 0 and 1, "gold pieces" for more.
std::string GoldPieces(uint32_t amount);
