#pragma once
// The character creation form: its record, its fixed layout and choices, and
// the rules over it (skill points and caps, the class line, the check before
// sending). Main thread only.
#include <SFML/System/Clock.hpp>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/skills.h"
#include "platform/rect.h"

// Fields in focus order.
inline constexpr int kCreationUserName = 0;
inline constexpr int kCreationPassword = 1;
inline constexpr int kCreationConfirmPassword = 2;
inline constexpr int kCreationEmail = 3;
inline constexpr int kCreationFieldCount = 4;
// CreationFieldLimits: the account name in code points, the others in bytes.
inline constexpr std::array<size_t, kCreationFieldCount> kCreationFieldLimits = {14, 32, 32, 72};

inline constexpr int kCreationSkillPoints = 10;
inline constexpr int kHighestStartLevel = 4;

// CharacterGender
inline constexpr int kGenderMale = 1;
inline constexpr int kGenderFemale = 2;

// CreationStatus
inline constexpr int kCreationEditing = 0;
inline constexpr int kCreationSent = 1;
inline constexpr int kCreationCreated = 2;
inline constexpr int kCreationRefused = 3;

inline constexpr float kCreationCaretHalfPeriodSeconds = 0.5f;
inline constexpr float kCreationViewWidth = 960;
inline constexpr float kCreationViewHeight = 644;

struct CreationChoice {
    const char* name;
    int id;
    AreaRect rect;
};
// In drawing order.
inline constexpr std::array<CreationChoice, 2> kGenderChoices = {{
    {"Male", kGenderMale, {488, 106, 190, 29}},
    {"Female", kGenderFemale, {692, 106, 190, 29}},
}};
inline constexpr std::array<CreationChoice, 6> kClassChoices = {{
    {"Cleric", 1, {488, 204, 126, 29}},
    {"Wizard", 6, {624, 204, 126, 29}},
    {"Druid", 2, {760, 204, 126, 29}},
    {"Fighter", 3, {488, 239, 126, 29}},
    {"Rogue", 5, {624, 239, 126, 29}},
    {"Ranger", 4, {760, 239, 126, 29}},
}};

struct CreationLayout {
    std::array<AreaRect, kCreationFieldCount> fields{};
    std::array<AreaRect, kSkillIdCount> minus{};
    std::array<AreaRect, kSkillIdCount> plus{};
    AreaRect terms{};
    AreaRect back{};
    AreaRect create{};
};
inline constexpr AreaRect kCreationResultButton = {421, 348, 118, 28};

struct CharacterCreationForm {
    std::string user_name;
    std::string password;
    std::string confirm_password;
    std::string email;
    std::array<size_t, kCreationFieldCount> caret{};  // byte offsets; whole code points in the account name
    std::array<float, kCreationFieldCount> scroll{};
    int focus = kCreationUserName;
    bool terms_agreed = false;
    int gender = kGenderMale;
    int class_id = 0;
    std::array<int, kSkillIdCount> start_levels{};
    int status = kCreationEditing;
    std::string message;
    AreaRect result_button{};  // where the result box's button was last drawn; all 0 while none is
    sf::Clock caret_clock;
    bool caret_visible = true;
    uint64_t answer_deadline = 0;  // while a request is out: the time by which its answer must come
    CreationLayout layout;
};

CharacterCreationForm& GetCharacterCreationForm();
// The field of a focus index 0 to 3.
std::string& CreationFieldText(CharacterCreationForm& form, int field);

// Fills the form's layout rectangles.
void LayoutCharacterCreation();
// Every field empty, male, no class, every start level 1, editing.
void ClearCharacterCreationForm();
// Overwrites and empties both password fields: they are not kept once the
// player leaves the screen.
void WipeCreationPasswords();
void RestartCreationCaret();
// The caret's blink in the focused field: shown and hidden by turns, each
// for just over half a second. The screen's update of every frame moves it
// on; the drawing only reads it.
void AdvanceCreationCaret();

// 10 minus the levels spent above 1.
int UnspentSkillPoints();
// How far the form may raise a skill: the class's table value clamped into 1
// to 4; 1 without a class.
int CreationSkillCap(int classId, int skillId);
// A class chosen, the level below its cap and a point left.
bool CanRaiseStartLevel(int skillId);
// One of the three skills of the class that the screen highlights.
bool IsCreationClassSkill(int classId, int skillId);
// The level the class line shows: 1 to 4 from the class skills' levels.
int CreationClassLevel(int classId, const std::array<int, kSkillIdCount>& levels);
// "Select a class", or the class name, " level " and the level.
std::string CreationClassLine();
// The form may be sent: the checks in their order, the first failure wins.
enum class CreationCheck {
    Valid,
    NoClassOrGender,
    NameLength,
    NameDots,
    ReservedName,
    NoPassword,
    ConfirmDiffers,
    NoEmail,
    TermsNotAgreed,
    PointsLeft,
};
CreationCheck CheckCreateForm();
bool IsCreateFormValid();
