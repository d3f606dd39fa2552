/*
 * Draws a fixed block of three lines for each pet slot, filled or not. DrawContent reads the
 * slots, the ghost flag and the world state on every frame, and BuildPetsWindowContent sends each
 * slot to AddEmptySlot or AddPet by its species. The slot data are parallel arrays, so one index
 * must be used for all fields of a pet.
 */
#include "ui/windows/pets_window.h"

#include <string>

#include "data/creature_names.h"
#include "data/layout_rects.h"
#include "ui/window_frame.h"
#include "world/texture_sheets.h"

namespace {
void DrawContent(sf::RenderTarget& target, float x, float y);

constexpr float kWidth = 187;

FramedWindow g_window{
    .id = kPetsWindow,
    .settingsWindow = kPetsSettingsWindow,
    .title = {.text = "Pets"},
    .place = {.rightMargin = 40, .centredHeight = 374, .yOffset = 0},
    .width = kWidth,
    .height = 360 + kTitleBarHeight,
    .hooks = {.draw = DrawContent},
};

constexpr float kFirstBlockTop = 56;
// Three lines of 13 take 39, which leaves a gap of 7 before the next block.
constexpr float kBlockHeight = 46;
constexpr float kLineHeight = 13;
constexpr float kNumberX = 4;
constexpr float kTextX = 20;

const sf::Color kEmptySlotColour(187, 168, 80, 255);
const sf::Color kBlack(0, 0, 0, 255);
const sf::Color kBlue(0, 0, 255, 255);
const sf::Color kRed(255, 0, 0, 255);

void AddEmptySlot(WindowContent& content, const std::string& number, float x, float top, bool ghost) {
    const sf::Color colour = ghost ? GhostInk() : kEmptySlotColour;
    content.Text(number, x + kNumberX, top, colour);
    content.Text("NA/NA", x + kTextX, top, colour);
    content.Text("Status:  NA", x + kTextX, top + kLineHeight, colour);
    content.Text("Hunger:  NA", x + kTextX, top + 2 * kLineHeight, colour);
}

// Expects a slot whose species is not 0. Being a ghost overrides every colour chosen here, but the
// words stay the same.
void AddPet(WindowContent& content, const PetSlots& pets, std::size_t i, const std::string& number, float x,
            float top, bool ghost) {
    const bool active = pets.active[i] != 0;
    const bool inStable = pets.inStable[i] != 0;
    const sf::Color nameColour = ghost ? GhostInk() : (active ? kBlue : kBlack);
    content.Text(number, x + kNumberX, top, nameColour);
    const std::string& name = pets.name[i];
    content.Text(PetSpeciesName(pets.species[i]) + "/" + (name.empty() ? "NA" : name), x + kTextX, top, nameColour);

    std::string status;
    sf::Color statusColour = kBlack;
    // The stable wins over the command: an active pet in the stable with command 4 reads "In
    // Stable (Active)" in blue, not "Attack". Outside it, the command word is red, and an unlisted
    // command leaves the status blank after its label.
    if (inStable) {
        status = active ? "In Stable (Active)" : "In Stable";
        if (active) statusColour = kBlue;
    } else {
        status = PetCommandWord(pets.command[i]);
        if (!status.empty()) statusColour = kRed;
    }
    content.Text("Status:  " + status, x + kTextX, top + kLineHeight, ghost ? GhostInk() : statusColour);
    // Hunger is not reported for a pet in the stable, whatever value its slot holds.
    const char* hunger = inStable ? "NA" : PetHungerWord(pets.hunger[i]);
    content.Text(std::string("Hunger:  ") + hunger, x + kTextX, top + 2 * kLineHeight, ghost ? GhostInk() : kBlack);
}

void DrawContent(sf::RenderTarget& target, float x, float y) {
    DrawWindowContent(target, BuildPetsWindowContent(x, y, GetPetSlots(), GetPlayerState().isGhost, IsWorldStateReceived()));
}
}  // namespace

const char* PetCommandWord(uint8_t command) {
    switch (command) {
        case 1: return "Heel";
        case 2: return "Stay";
        case 3: return "Guard";
        case 4: return "Attack";
        default: return "";
    }
}

// Values 6 and 7 share a word; 0 and anything above 7 read "NA". The result is always a literal,
// so callers may append it without a null test.
const char* PetHungerWord(uint8_t hunger) {
    switch (hunger) {
        case 1: return "Starving";
        case 2: return "Very hungry";
        case 3: return "Hungry";
        case 4: return "A bit hungry";
        case 5: return "Full";
        case 6:
        case 7: return "Very Full";
        default: return "NA";
    }
}

WindowContent BuildPetsWindowContent(float x, float y, const PetSlots& pets, bool playerIsGhost, bool worldReceived) {
    WindowContent content;
    content.Picture(SHEET_MAIN_WINDOWS, WindowPartRect(kPetsBodyPart), x, y + kTitleBarHeight);
    content.CutTextsAt(x + kWidth);
    // Until world data arrive only the body is drawn, rather than slots that would look empty.
    if (!worldReceived) return content;
    for (std::size_t i = 0; i < static_cast<std::size_t>(kPetSlotCount); ++i) {
        // Placed by slot number, so an empty slot keeps its block and the others do not move up:
        // the third starts at y + 56 + 2 * 46 = y + 148.
        const float top = y + kFirstBlockTop + kBlockHeight * static_cast<float>(i);
        const std::string number = std::to_string(i + 1) + ") ";
        // Species 0 alone marks a free slot; a pet without a name still gets a full block, with
        // "NA" in the name's place.
        if (pets.species[i] == 0)
            AddEmptySlot(content, number, x, top, playerIsGhost);
        else
            AddPet(content, pets, i, number, x, top, playerIsGhost);
    }
    return content;
}

template <>
FramedWindow& FramedWindowRecord<kPetsWindow>() {
    return g_window;
}
