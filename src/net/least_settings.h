#pragma once
// Least form of the saved login, until the connection module takes it over.
#include <string>

// The account name and password of the last login request, in memory only;
// the logout empties the account name.
struct SavedCredentials {
    std::string accountName;
    std::string password;
};
SavedCredentials& GetSavedCredentials();
