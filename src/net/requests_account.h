// The requests of the account and the server clock: logging in, creating a
// character and keeping the server time. Main thread only; each returns true
// when its request was handed to the network thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The login screen's entry point.
bool nw_Login(const std::string& accountName, const std::string& password);
// Also the automatic re-login with the saved credentials. Sent: the login
// answer is awaited and the credentials are saved. Not sent: the login
// screen shows its connection-failure box and the saved credentials stay.
bool nw_SendLogin(const std::string& accountName, const std::string& password);
// The three texts, class and gender, then one start level per skill id as a
// byte array. No gate.
bool nw_SendCreateCharacter(std::string accountName, std::string password, std::string email, uint8_t classId,
                            uint8_t gender, std::vector<uint8_t> skillLevels);
// The server time as the calendar knows it (0 while unknown); nothing is
// built or marked without a session.
bool nw_SendTimeSync();
