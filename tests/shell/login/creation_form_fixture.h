#pragma once
// A creation form that passes every check, set directly: a Fighter named
// Brannoc with all ten points spent (Melee, Parrying and Special/Fighter at 4,
// Healing at 2).
#include <gtest/gtest.h>

#include "shell/login/character_creation_form.h"

inline void FillValidCreationForm() {
    CharacterCreationForm& f = GetCharacterCreationForm();
    f.user_name = "Brannoc";
    f.password = f.confirm_password = "pw";
    f.email = "b@example.org";
    f.class_id = 3;
    f.start_levels[17] = f.start_levels[19] = f.start_levels[23] = 4;
    f.start_levels[9] = 2;
    f.terms_agreed = true;
    ASSERT_TRUE(IsCreateFormValid());
}
