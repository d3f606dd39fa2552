/*
 * Tells whether the form would look different from the last time it was asked, by comparing a
 * snapshot of its values with the stored one. Asking has an effect: a difference is reported once
 * and then becomes the new reference, so two callers would take changes from each other.
 */
#include "shell/login/character_creation_picture.h"

#include <array>
#include <cstddef>
#include <string>

#include "platform/kept_for_life.h"
#include "shell/login/character_creation_form.h"

namespace {

// Everything the form draws that can change; the two passwords only by
// their lengths, as they are drawn, and whether they match through the
// Create button's state.
struct CreationPicture {
    std::string userName;
    std::string email;
    size_t passwordLength = 0;
    size_t confirmLength = 0;
    std::array<size_t, kCreationFieldCount> caret{};
    // Focus, class and status start at -1, which the form does not use, so the first comparison
    // reports a change.
    int focus = -1;
    bool caretVisible = false;
    bool termsAgreed = false;
    int gender = 0;
    int classId = -1;
    std::array<int, kSkillIdCount> startLevels{};
    bool createEnabled = false;
    int status = -1;
    std::string message;
    // Compares all members, so a new one counts as soon as CurrentCreationPicture also fills it.
    bool operator==(const CreationPicture&) const = default;
};

CreationPicture CurrentCreationPicture() {
    const CharacterCreationForm& f = GetCharacterCreationForm();
    CreationPicture picture;
    picture.userName = f.user_name;
    picture.email = f.email;
    picture.passwordLength = f.password.size();
    picture.confirmLength = f.confirm_password.size();
    // Scroll is left out because drawing itself derives it from text and caret.
    picture.caret = f.caret;
    picture.focus = f.focus;
    picture.caretVisible = f.caret_visible;
    picture.termsAgreed = f.terms_agreed;
    picture.gender = f.gender;
    picture.classId = f.class_id;
    picture.startLevels = f.start_levels;
    picture.createEnabled = IsCreateFormValid();
    picture.status = f.status;
    picture.message = f.message;
    return picture;
}

CreationPicture& LastPicture() {
    static CreationPicture& last = KeptForLife<CreationPicture>();
    return last;
}

}  // namespace

bool CreationPictureChanged() {
    CreationPicture now = CurrentCreationPicture();
    if (now == LastPicture()) return false;
    LastPicture() = std::move(now);
    return true;
}
