/*
 * Answers the requests by which a player talks, keeps a party, names pets and asks who somebody
 * is, mostly as a list of messages to send back. Notes to the player go through SystemLines and a
 * being's words through Speak, which returns the first line and leaves the rest queued in the
 * world. The party lives in world.player.party, where a member's index is also the slot number the
 * client is told, so a removal must send the later slots again.
 */
#include "social.h"

#include "loopback/player_moves.h"
#include "net/message_type.h"
#include "shell/base/text_case.h"
#include "spoken_lines.h"
#include "state/party_list.h"
#include "town.h"

namespace {
// The status byte of an identification: a character's rank, a creature's
// tameness.
constexpr uint8_t kCitizen = 1;
constexpr uint8_t kDame = 8;
constexpr uint8_t kWild = 0;
constexpr uint8_t kNoStatusLine = 3;

NetworkMessage PartySlotMessage(bool openWindow, uint8_t slot, const PartySlot& member) {
    NetworkMessage m(MsgPartyMember);
    m.PushBool(openWindow);
    m.PushU8(slot);
    m.PushString(member.name);
    m.PushBool(member.present);
    m.PushBool(false);
    m.PushBool(false);
    m.PushU8(0);
    m.PushU8(0);
    m.PushU8(0);
    return m;
}

NetworkMessage Identification(uint16_t kind, uint8_t status, bool female, const std::string& name,
                              const std::string& guild, uint8_t level, const std::array<uint16_t, 13>& equipped) {
    NetworkMessage m(MsgIdentificationResult);
    m.PushU16(kind);
    m.PushU8(status);
    m.PushU8(female ? 1 : 0);
    m.PushString(name);
    m.PushString(guild);
    m.PushString("None");
    m.PushU8(0);
    m.PushU8(level);
    // All 13 places go out, zeros for the bare ones, so this part of the message has a fixed
    // length.
    for (uint16_t item : equipped) m.PushU16(item);
    m.PushU8(0);
    return m;
}
}  // namespace

std::vector<NetworkMessage> AnswerChat(DevWorld&, const std::string& text) {
    // The text goes back whole, without the line breaking that SystemLines and Speak apply.
    return {SampleSpeech(kPlayerCreatureId, 1, text)};
}

std::vector<NetworkMessage> AnswerWhisper(DevWorld& world, uint16_t targetId, const std::string& text) {
    const Being* who = FindBeing(world, targetId);
    // Keepers and beasts get the same refusal as an unknown id, since only another character can
    // be whispered to.
    if (who == nullptr || !IsOtherCharacter(*who)) return SystemLines("Nobody there to whisper to.");
    std::vector<NetworkMessage> out = SystemLines("You whisper to " + who->name + ": " + text);
    // The confirmation is already first in the list. Only the first line of the reply joins it;
    // any further ones wait in world.laterSpeech.
    AddLines(out, Speak(world, who->creatureId, 1, "(whispers) I heard you, " + world.player.name + "."));
    return out;
}

std::vector<NetworkMessage> AnswerPartyAdd(DevWorld& world, const std::string& name) {
    if (ToLower(name) != "mira") return SystemLines("No one named " + name + " is here to join you.");
    auto& party = world.player.party;
    // The player takes slot 0 when a party is formed, so the first add gives the player in slot 0
    // and Mira in slot 1.
    if (party.empty()) party.push_back({world.player.name, true});
    // Asking again adds no second entry and no spoken line; it sends the party once more with its
    // window opened.
    for (const PartySlot& member : party)
        if (member.name == "Mira") return PartyMessages(world, true);
    party.push_back({"Mira", true});
    std::vector<NetworkMessage> out = PartyMessages(world, true);
    AddLines(out, Speak(world, kMiraId, 1, "Glad to travel with you."));
    return out;
}

std::vector<NetworkMessage> AnswerPartyRemove(DevWorld& world, const std::string& name) {
    auto& party = world.player.party;
    for (size_t slot = 0; slot < party.size(); ++slot) {
        if (ToLower(party[slot].name) != ToLower(name)) continue;
        std::vector<NetworkMessage> out;
        // The slots from this one on are sent again, closed up, and the last one emptied.
        party.erase(party.begin() + long(slot));
        // Removing slot 0 of a party of two sends the other member as slot 0 and then an empty
        // slot 1. Removing slot 1 sends just the empty slot.
        for (size_t s = slot; s < party.size(); ++s) out.push_back(PartySlotMessage(false, uint8_t(s), party[s]));
        // After the erase, size() is the index of the slot that was last before it.
        out.push_back(PartySlotMessage(false, uint8_t(party.size()), PartySlot{}));
        return out;
    }
    // The client sends the name lower-cased; the line starts with a capital.
    std::string named = name;
    // Only a to z is raised, so a name that begins with a multi-byte character keeps its bytes
    // intact.
    if (!named.empty() && named[0] >= 'a' && named[0] <= 'z') named[0] = char(named[0] - 'a' + 'A');
    return SystemLines(named + " is not in your party.");
}

std::vector<NetworkMessage> PartyMessages(const DevWorld& world, bool openWindow) {
    std::vector<NetworkMessage> out;
    // The window flag goes with slot 0 alone. An empty party gives no message, and so no request
    // to open the window.
    for (size_t slot = 0; slot < world.player.party.size(); ++slot)
        out.push_back(PartySlotMessage(openWindow && slot == 0, uint8_t(slot), world.player.party[slot]));
    return out;
}

std::vector<NetworkMessage> AnswerPetName(DevWorld& world, int slot, const std::string& name) {
    // The slot counts from 0 here and must lie within petNames. A valid change is answered with
    // the full list of names, not just the new one.
    if (slot < 0 || slot >= int(world.player.petNames.size())) return SystemLines("No pet in that slot.");
    world.player.petNames[size_t(slot)] = name;
    return {PetNamesMessage(world)};
}

std::vector<NetworkMessage> PartyAtLogin(const DevWorld& world) {
    std::vector<NetworkMessage> out = PartyMessages(world, false);
    for (size_t slot = world.player.party.size(); slot < size_t(kPartySlotCount); ++slot)
        out.push_back(PartySlotMessage(false, uint8_t(slot), PartySlot{}));
    return out;
}

NetworkMessage PetNamesMessage(const DevWorld& world) {
    NetworkMessage m(MsgPetNames);
    for (const std::string& name : world.player.petNames) m.PushString(name);
    // The count comes after the names because a body is read from its end, so the reader meets it
    // before them.
    m.PushU32(uint32_t(world.player.petNames.size()));
    return m;
}

std::vector<NetworkMessage> AnswerHelp() {
    std::vector<NetworkMessage> out;
    for (const char* text :
         {"Help: walk by clicking the ground. To walk with the keypad, tick Options > Keypad Control.",
          "Help: the keepers stand around the start. Step next to one to use what it offers. The shop keeper: "
          "Action > Buy and Action > Sell. The banker: View > Bank Account. The old rings trader and the foreteller: "
          "Action > Trade.",
          "Help: right-click a beast beside you to fight it. Action > Get opens its corpse. Mira joins your party "
          "with /add mira. /whisper, /pet 1 Name and Action > Identify answer too."})
        AddLines(out, SystemLines(text));
    return out;
}

std::vector<NetworkMessage> AnswerIdentify(DevWorld& world, uint16_t creatureId) {
    const std::array<uint16_t, 13> nothing{};
    if (creatureId == kPlayerCreatureId) {
        std::array<uint16_t, 13> worn{};
        for (size_t slot = 1; slot < worn.size(); ++slot) {
            // Equipment holds pack row numbers, not item ids: with equipment[3] at 7, worn[3]
            // becomes the item in pack row 7. A number outside 1 to 38 leaves the place at 0.
            const uint16_t row = world.player.equipment[slot];
            if (row >= 1 && row <= 38) worn[slot] = world.player.pack[row].itemId;
        }
        return {Identification(1, kCitizen, false, world.player.name, "Newcomers", world.player.statistics.level, worn)};
    }
    const Being* who = FindBeing(world, creatureId);
    // An unknown id is answered with nothing at all, not even a line of text.
    if (who == nullptr) return {};
    std::array<uint16_t, 13> worn{};
    // A being's worn list is numbered one lower than the message's places, so its entries 0 and 2
    // go to places 1 and 3; the others stay 0.
    worn[1] = who->worn[0];
    worn[3] = who->worn[2];
    if (IsOtherCharacter(*who)) return {Identification(1, kDame, true, who->name, "Wanderers", who->level, worn)};
    // The keepers are citizens of the town; the humanoids (the guard) show
    // no status line, beasts are wild.
    if (who->kind == 1) return {Identification(1, kCitizen, false, who->name, "Townsfolk", who->level, worn)};
    const bool humanoid = who->kind == 2 || who->kind == 99;
    // Here the creature's own kind is sent, where the people above send 1. Its name fills the
    // guild field too, and no equipment is shown.
    return {Identification(who->kind, humanoid ? kNoStatusLine : kWild, false, who->name, who->name, who->level,
                           nothing)};
}

// The player's own id is answered from world.player and other ids through FindBeing; an id that
// neither knows gives no message.
std::optional<NetworkMessage> AnswerNameQuery(DevWorld& world, uint16_t creatureId) {
    std::string name;
    uint64_t key = 0;
    if (creatureId == kPlayerCreatureId) {
        name = world.player.name;
        key = kPlayerCreatureKey;
    } else if (const Being* who = FindBeing(world, creatureId)) {
        name = who->name;
        key = who->creatureKey;
    } else {
        return std::nullopt;
    }
    NetworkMessage m(MsgObjectName);
    m.PushU16(creatureId);
    m.PushU64(key);
    m.PushString(name);
    m.PushBool(false);
    return m;
}

std::vector<NetworkMessage> GreetingOnArrival(DevWorld& world) {
    const Being* keeper = KeeperNearby(world);
    const Service service = keeper != nullptr ? keeper->service : Service::kNone;
    // world.greeted holds the service of the keeper now in reach, or kNone. Staying beside one
    // keeper therefore stays silent, and stepping straight to one with another service greets at
    // once.
    if (service == world.greeted) return {};
    // Stored before the return below so that walking away is recorded too; without that, coming
    // back to the same keeper would bring no greeting.
    world.greeted = service;
    if (keeper == nullptr) return {};
    return Speak(world, keeper->creatureId, uint8_t(keeper->kind), keeper->greeting);
}
