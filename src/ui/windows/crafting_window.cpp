#include "ui/windows/crafting_window.h"

#include "data/skills.h"
#include "shell/settings/settings.h"
#include "ui/window_chrome.h"
#include "ui/window_frame.h"
#include "ui/window_stack.h"

namespace {
constexpr int kMiscellaneousSkill = 999;
constexpr int kLastSkill = 32;

struct SkillPage {
    int skill = -1;
    int category = -1;
    bool showingCategories = true;
    int pressedCategory = -1;
    int pressedRow = -1;
    bool reopened = false;
};

SkillPage g_page;
std::string g_title;

void DrawTitle(sf::RenderTarget& target, float x, float y);

FramedWindow g_window{kSpecificSkillWindow, {}, {20, 300, 50}, 238, 577, {CloseSpecificSkillWindow, nullptr, nullptr, nullptr, nullptr, DrawTitle}, {}};

// The title follows the skill; the frame draws no fixed one.
void DrawTitle(sf::RenderTarget& target, float x, float y) {
    DrawWindowTitle(target, g_title.c_str(), x, y, 0, sf::Color(38, 38, 38, 255));
}

bool HasCategories(int skill) { return skill == 4 || skill == 7 || skill == 27; }
}  // namespace

std::string SpecificSkillWindowTitle(int skillId) {
    if (skillId == kMiscellaneousSkill) return "Miscellaneous";
    if (skillId < 0 || skillId > kLastSkill) return "Unknown Skill";
    return SkillName(skillId);
}

void OpenSpecificSkillWindow(int skillId, int category) {
    if (skillId == -1 && category == -1) {
        CloseSpecificSkillWindow();
        return;
    }
    g_page.skill = skillId;
    g_page.category = category;
    g_title = SpecificSkillWindowTitle(skillId);
    g_window.state.open = true;
    RaiseWindow(kSpecificSkillWindow);
    g_window.state.closeHover = false;
    g_page.showingCategories = HasCategories(skillId) && (category == 99 || category == 0);
    g_page.pressedCategory = -1;
    g_page.pressedRow = -1;
    g_page.reopened = true;
    if (g_window.state.savedScreenW > 0 && g_window.state.savedScreenH > 0)
        ClampFramedWindow(g_window, g_window.state.savedScreenW, g_window.state.savedScreenH);
    MarkSettingsChanged();
}

void CloseSpecificSkillWindow() {
    g_window.state.open = false;
    g_window.state.dragging = false;
    g_window.state.closeHover = false;
    g_window.state.snap = WindowSnapState{};
    const bool reopened = g_page.reopened;
    g_page = SkillPage{};
    g_page.reopened = reopened;
}

bool TakeSpecificSkillWindowReopened() {
    const bool reopened = g_page.reopened;
    g_page.reopened = false;
    return reopened;
}

int GetSpecificSkillWindowSkill() { return g_page.skill; }
int GetSpecificSkillWindowCategory() { return g_page.category; }

void LayoutSpecificSkillWindow(float screenW, float screenH) {
    g_page = SkillPage{};
    g_title.clear();
    LayoutFramedWindow(g_window, screenW, screenH,
                       {kSpecificSkillWindow, IsSpecificSkillWindowOpen, GetSpecificSkillWindowRect});
}
void HandleSpecificSkillWindowEvent(sf::RenderWindow& window, const WindowEvent& event) {
    HandleFramedWindowEvent(g_window, window, event);
}
void DrawSpecificSkillWindow(sf::RenderTarget& target) { DrawFramedWindow(g_window, target); }
void DrawSpecificSkillWindowSnapPreview(sf::RenderTarget& target) { DrawFramedWindowSnapPreview(g_window, target); }
bool IsSpecificSkillWindowOpen() { return g_window.state.open; }
void SetSpecificSkillWindowOpen(bool show) {
    if (show)
        SetFramedWindowOpen(g_window, true);
    else
        CloseSpecificSkillWindow();
}
void SetSpecificSkillWindowPosition(float x, float y) { SetFramedWindowPosition(g_window, x, y); }
WindowRect GetSpecificSkillWindowRect() { return FramedWindowRect(g_window); }
bool SpecificSkillWindowContains(ViewPoint point) { return FramedWindowContains(g_window, point); }
void ClampSpecificSkillWindow(float screenW, float screenH) { ClampFramedWindow(g_window, screenW, screenH); }
