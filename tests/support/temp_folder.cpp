/*
 * Makes a uniquely named folder for each object and deletes its whole tree at the end, with a
 * variant that also moves the process into it. The working directory belongs to the whole process,
 * so nested working folders must end in reverse order of their making.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {
// Gives the owner every right on the folder and each folder below it (links
// are not followed), so that remove_all can empty it.
void OpenUp(const fs::path& folder) {
    std::error_code ec;
    // The rights come before the listing, since a folder without read and search rights cannot be
    // walked.
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ec);
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_directory(ec) && !it->is_symlink(ec)) OpenUp(it->path());
    }
}
}  // namespace

TempFolder::TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "drevin-test-XXXXXX").string();
    // mkdtemp replaces the six X in the buffer itself, so the finished name is read back from
    // pattern.
    if (mkdtemp(pattern.data()) == nullptr) std::abort();  // no test can run without it
    path_ = pattern;
}

TempFolder::~TempFolder() {
    OpenUp(path_);
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void TempFolder::Write(const std::string& relative, const std::string& bytes) const {
    const fs::path file = path_ / relative;
    fs::create_directories(file.parent_path());
    WriteWholeFile(file, bytes);
}

void TempFolder::Write(const std::string& relative, const std::vector<uint8_t>& bytes) const {
    Write(relative, std::string(bytes.begin(), bytes.end()));
}

// The base class has made the folder by now, and previous_ is taken before the change, so it holds
// the old directory.
TempWorkingFolder::TempWorkingFolder() : previous_(fs::current_path()) { fs::current_path(Path()); }

// This runs before the base destructor, so the process has left the folder when it is removed.
TempWorkingFolder::~TempWorkingFolder() { fs::current_path(previous_); }

std::string ReadWholeFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteWholeFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}
