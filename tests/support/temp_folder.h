#pragma once
// Temporary folders for tests that read or write files: a fresh folder under
// the system's temporary folder, removed with everything in it when the object
// ends, and the same made the working directory for its lifetime, since the
// loaders read paths relative to it. Also the two whole-file helpers.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class TempFolder {
public:
    TempFolder();
    // Also removes what a test made unreadable or unwritable below the folder.
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // Path() as text, for the functions that take a folder as a string.
    std::string Text() const { return path_.string(); }

    // Writes a file below the folder, creating its parent folders.
    void Write(const std::string& relative, const std::string& bytes) const;
    void Write(const std::string& relative, const std::vector<uint8_t>& bytes) const;

private:
    std::filesystem::path path_;
};

class TempWorkingFolder : public TempFolder {
public:
    TempWorkingFolder();
    ~TempWorkingFolder();

private:
    std::filesystem::path previous_;
};

// The whole file, or an empty text when it cannot be read.
std::string ReadWholeFile(const std::filesystem::path& path);
// Replaces the file's bytes with the text.
void WriteWholeFile(const std::filesystem::path& path, const std::string& text);
