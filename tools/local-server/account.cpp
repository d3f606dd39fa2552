#include "account.h"

#include "characters_file.h"
#include "equipment.h"
#include "loopback/player_moves.h"
#include "loopback/sample_messages.h"
#include "net/message_type.h"
#include "pack.h"
#include "shell/base/text_case.h"
#include "social.h"
#include "spoken_lines.h"
#include "state/item_list_rules.h"
#include "world_view.h"

namespace {
constexpr uint8_t kFighter = 3;
}  // namespace

void GivePlayerBelongings(DevPlayer& p) {
    p.pack = {};
    WriteGoldSlot(p.pack[0], 120);
    p.pack[1] = ItemSlot{1, 100, 1};    // Katana, worn
    p.pack[2] = ItemSlot{256, 5, 2};    // 5 Loaves of Bread
    p.pack[3] = ItemSlot{282, 3, 3};    // 3 Lesser Heal Potions
    p.pack[4] = ItemSlot{258, 20, 4};   // 20 Logs, which the shop keeper buys
    p.pack[5] = ItemSlot{58, 90, 5};    // Chain Breast, worn
    p.pack[6] = ItemSlot{74, 100, 6};   // Open Plate Helmet, to put on
    p.pack[7] = ItemSlot{591, 1, 7};    // Broken Strength Ring, for the old rings trader
    p.bank = {};
    WriteGoldSlot(p.bank[0], 500);
    p.bank[1] = ItemSlot{263, 12, 1};   // 12 Ferrite
    p.bank[2] = ItemSlot{2, 1, 2};      // a Gray Wizard Hat, which stacks
    p.equipment = {};
    p.equipment[kWeaponHandSlot] = 1;
    p.equipment[3] = 5;
    p.petNames = {"Fang", "Woolly", "", "", "", "", ""};
}

namespace {
const CreatedCharacter* FindCreated(const DevWorld& world, const std::string& name) {
    for (const CreatedCharacter& created : world.createdCharacters)
        if (ToLower(created.name) == ToLower(name)) return &created;
    return nullptr;
}
}  // namespace

std::vector<NetworkMessage> AnswerLogin(DevWorld& world, int connection, const std::string& name) {
    DevPlayer& p = world.player;
    if (p.name.empty()) GivePlayerBelongings(p);
    p.name = name;
    const CreatedCharacter* created = FindCreated(world, name);
    p.classId = created != nullptr ? created->classId : kFighter;
    p.statistics = created != nullptr ? NewCharacterStatistics(created->classId, created->skillLevels) : OldHandStatistics();
    p.connection = connection;
    p.attackTarget = 0;
    p.walking = false;
    world.greeted = Service::kNone;  // a new session is greeted anew
    world.laterSpeech.clear();
    std::vector<NetworkMessage> out = SampleLoginAccepted();
    // A character made on the form has the skill levels it was made with;
    // any other account those of an old hand.
    out.insert(out.end(), {SendableWorldUpdate(world), PackMessage(p.pack),
                           created != nullptr ? SkillLevelsMessage(created->skillLevels) : SampleSkillLevels(),
                           EquipmentMessage(p), PetNamesMessage(world)});
    for (const NetworkMessage& member : PartyAtLogin(world)) out.push_back(member);
    // What nothing on the screen says: system lines in the text log.
    AddLines(out, SystemLines("Welcome to the development world. The chat line starts in hotkey mode. Press Enter to "
                              "type a line. Walk by clicking the ground. To walk with the keypad, tick Options > "
                              "Keypad Control. /help tells what this world offers."));
    return out;
}

std::vector<NetworkMessage> AnswerCreateCharacter(DevWorld& world, CreatedCharacter created) {
    NetworkMessage m(MsgCreateCharacterResult);
    const bool taken = FindCreated(world, created.name) != nullptr;
    m.PushBool(!taken);
    m.PushString(taken ? "That name is taken." : "");
    if (!taken) {
        world.createdCharacters.push_back(std::move(created));
        if (!world.charactersFile.empty()) WriteCharactersFile(world.charactersFile, world.createdCharacters);
    }
    return {m};
}
