#pragma once
#include <string>
struct CraftResultTexts {
    std::string successText;
    std::string failureText;
};
CraftResultTexts& GetCraftResultTexts();
