/*
 * Owns the single form record and answers questions about it; drawing and input work on the same
 * record through GetCharacterCreationForm. Unspent points, caps, the class level and validity are
 * not stored but worked out from the record at each call, so they cannot go stale.
 * LayoutCharacterCreation has to run before the form is drawn or pressed, and clearing the form
 * leaves the layout alone.
 */
#include "shell/login/character_creation_form.h"

#include <algorithm>

#include "data/class_skills.h"
#include "platform/wipe_secret.h"
#include "shell/base/utf8_text.h"
#include "shell/login/account_name_rule.h"

namespace {
CharacterCreationForm& Form() {
    // Never destroyed, like every record that holds a window-library object.
    static CharacterCreationForm* form = [] {
        // The member's own default is level 0, so a new record is filled with 1 here, before the
        // first clear.
        auto* made = new CharacterCreationForm();
        made->start_levels.fill(1);
        return made;
    }();
    return *form;
}

// ClassSkillMask: by class id 1 to 6.
constexpr std::array<std::array<int, 3>, 7> kClassSkills = {{
    {-1, -1, -1},
    {0, 13, 16},   // Cleric: Alchemy/Cleric, Magery/Cleric, Meditation
    {1, 14, 28},   // Druid: Alchemy/Druid, Magery/Druid, Taming
    {17, 19, 23},  // Fighter: Melee, Parrying, Special/Fighter
    {3, 24, 30},   // Ranger: Archery, Special/Ranger, Tracking
    {2, 25, 26},   // Rogue: Anatomy, Special/Rogue, Stealth
    {7, 15, 16},   // Wizard: Enchanting, Magery/Wizard, Meditation
}};

// Points per class skill for CreationClassLevel: level 2 gives 100, 3 gives 300, and 4 or more
// gives 700.
int ClassLevelScore(int level) {
    if (level <= 1) return 0;
    if (level == 2) return 100;
    if (level == 3) return 300;
    return 700;
}
}  // namespace

CharacterCreationForm& GetCharacterCreationForm() { return Form(); }

// Returns the string itself, so callers edit the form in place. Any index outside 1 to 3 gives the
// user name.
std::string& CreationFieldText(CharacterCreationForm& form, int field) {
    switch (field) {
        case kCreationPassword: return form.password;
        case kCreationConfirmPassword: return form.confirm_password;
        case kCreationEmail: return form.email;
        default: return form.user_name;
    }
}

void LayoutCharacterCreation() {
    CreationLayout& layout = Form().layout;
    // Tops are 104, 153, 202 and 251. The 21 units between fields leave room for the label drawn
    // 17 above each.
    for (int i = 0; i < kCreationFieldCount; ++i) layout.fields[i] = {38, 104.0f + 49.0f * i, 270, 28};
    for (int i = 0; i < kSkillIdCount; ++i) {
        const float column = static_cast<float>(i / 11) * 300;
        const float row = static_cast<float>(i % 11) * 17;
        layout.minus[i] = {216 + column, 362 + row, 18, 16};
        layout.plus[i] = {260 + column, 362 + row, 18, 16};
    }
    layout.terms = {510, 600, 18, 18};
    layout.back = {30, 594, 110, 30};
    layout.create = {760, 594, 170, 30};
}

void WipeCreationPasswords() {
    CharacterCreationForm& f = Form();
    WipeSecret(f.password);
    WipeSecret(f.confirm_password);
}

void ClearCharacterCreationForm() {
    CharacterCreationForm& f = Form();
    // Must come before the loop: clear() alone only drops the length and may leave the password
    // bytes in memory.
    WipeCreationPasswords();
    for (int i = 0; i < kCreationFieldCount; ++i) CreationFieldText(f, i).clear();
    f.caret = {};
    f.scroll = {};
    f.focus = kCreationUserName;
    f.terms_agreed = false;
    f.gender = kGenderMale;
    f.class_id = 0;
    f.start_levels.fill(1);
    f.status = kCreationEditing;
    f.message.clear();
    f.result_button = AreaRect{};
    f.answer_deadline = 0;
    RestartCreationCaret();
}

void RestartCreationCaret() {
    Form().caret_clock.restart();
    Form().caret_visible = true;
}

void AdvanceCreationCaret() {
    CharacterCreationForm& f = Form();
    // The clock restarts from now, so a long frame flips the caret once and does not catch up on
    // missed turns.
    if (f.caret_clock.getElapsedTime().asSeconds() <= kCreationCaretHalfPeriodSeconds) return;
    f.caret_visible = !f.caret_visible;
    f.caret_clock.restart();
}

// Levels 4 and 3 with the rest at 1 cost 3 + 2 = 5 and leave 5. A level below 1 gives nothing
// back.
int UnspentSkillPoints() {
    int spent = 0;
    for (int level : Form().start_levels)
        if (level > 1) spent += level - 1;
    return kCreationSkillPoints - spent;
}

// A table value of 0 still gives 1, the level every skill starts at; 60 gives 4.
int CreationSkillCap(int classId, int skillId) {
    if (classId == 0) return 1;
    return std::clamp(static_cast<int>(GetClassSkillValue(classId, skillId)), 1, kHighestStartLevel);
}

bool CanRaiseStartLevel(int skillId) {
    const CharacterCreationForm& f = Form();
    // The range test comes before the id is used as an index into start_levels.
    if (f.class_id == 0 || skillId < 0 || skillId >= kSkillIdCount) return false;
    return f.start_levels[skillId] < CreationSkillCap(f.class_id, skillId) && UnspentSkillPoints() > 0;
}

bool IsCreationClassSkill(int classId, int skillId) {
    if (classId < 1 || classId >= static_cast<int>(kClassSkills.size())) return false;
    const auto& skills = kClassSkills[classId];
    return std::find(skills.begin(), skills.end(), skillId) != skills.end();
}

// Averages the three scores, then counts how many doubling thresholds (100, 200, 400) lie below
// the average. Levels 4, 1, 1 give 700 / 3 = 233, above 100 and 200, so level 3. Levels 3, 1, 1
// give exactly 100, which is not above the first threshold, so level 1.
int CreationClassLevel(int classId, const std::array<int, kSkillIdCount>& levels) {
    if (classId < 1 || classId >= static_cast<int>(kClassSkills.size())) return 1;
    int total = 0;
    for (int skill : kClassSkills[classId]) total += ClassLevelScore(levels[skill]);
    const int average = total / 3;
    int n = 1;
    for (int threshold = 100; average > threshold && n < 200; threshold *= 2) ++n;
    return n;
}

std::string CreationClassLine() {
    const CharacterCreationForm& f = Form();
    for (const CreationChoice& choice : kClassChoices)
        if (choice.id == f.class_id)
            return std::string(choice.name) + " level " + std::to_string(CreationClassLevel(f.class_id, f.start_levels));
    return "Select a class";
}

// The length check has to precede the dot check, because back() on an empty name is undefined. The
// byte limits of the other fields are kept in TypeCharacter, and all ten points must be spent.
CreationCheck CheckCreateForm() {
    const CharacterCreationForm& f = Form();
    if (f.class_id == 0 || f.gender == 0) return CreationCheck::NoClassOrGender;
    const size_t nameLength = Utf8Length(f.user_name);
    if (nameLength == 0 || nameLength > kCreationFieldLimits[kCreationUserName]) return CreationCheck::NameLength;
    if (f.user_name == "." || f.user_name == ".." || f.user_name.back() == ' ' || f.user_name.back() == '.')
        return CreationCheck::NameDots;
    if (IsReservedDeviceName(f.user_name)) return CreationCheck::ReservedName;
    if (f.password.empty()) return CreationCheck::NoPassword;
    if (f.confirm_password != f.password) return CreationCheck::ConfirmDiffers;
    if (f.email.empty()) return CreationCheck::NoEmail;
    if (!f.terms_agreed) return CreationCheck::TermsNotAgreed;
    if (UnspentSkillPoints() != 0) return CreationCheck::PointsLeft;
    return CreationCheck::Valid;
}

bool IsCreateFormValid() { return CheckCreateForm() == CreationCheck::Valid; }
