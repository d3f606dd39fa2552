#include "shell/startup.h"

#include <array>

#include "audio/music.h"
#include "audio/playback_device.h"
#include "audio/sound_effects.h"
#include "data/calendar.h"
#include "data/class_skills.h"
#include "data/graphics_tables.h"
#include "data/item_conditions.h"
#include "data/item_type.h"
#include "net/connection.h"
#include "shell/asset_folder.h"
#include "shell/installed_services.h"
#include "shell/settings/settings.h"
#include "world/effects.h"
#include "world/fonts.h"
#include "world/graphics_tables_setup.h"
#include "world/guild_emblems.h"
#include "world/shaders.h"
#include "world/texture_sheets.h"
#include "world/world_grid.h"
#include "world/world_map_file.h"

namespace {
// Each step's own result is ignored except where a failure ends start-up:
// the assets folder, the world map (its loader prints "Failed to open
// 'assets/Drevin World'") and the per-user folder and settings file. Without
// the assets folder nothing else is tried, so that the one line saying so is
// the only one.
const std::array<StartupStep, 18> kStartupSteps = {{
    {"FindAssetFolder", [] { return FindAssetFolder(); }, true},
    {"InitPlaybackDevice", [] { InitPlaybackDevice(); return true; }, false},
    {"ResetCalendar", [] { ResetCalendar(); return true; }, false},
    {"LoadTextureSheets", [] { LoadTextureSheets(); return true; }, false},
    {"LoadGuildEmblems", [] { LoadGuildEmblems(); return true; }, false},
    {"LoadFonts", [] { LoadFonts(); return true; }, false},
    {"ResetSoundEffects", [] { ResetSoundEffects(); return true; }, false},
    {"InitMusic", [] { InitMusic(); return true; }, false},
    {"LoadShaders", [] { LoadShaders(); return true; }, false},
    {"InitEffects", [] { InitEffects(); return true; }, false},
    {"BuildItemTypeTable", [] { BuildItemTypeTable(); return true; }, false},
    {"InitItemConditionTable", [] { InitItemConditionTable(); return true; }, false},
    {"LoadWorldMap", [] { return LoadWorldMap(); }, true},
    {"LoadSettings", [] { return LoadSettings(); }, true},
    // After the texture sheets, whose sizes it reads.
    {"InitGraphicsTables", [] { InitGraphicsTables(); return true; }, false},
    {"InitClassSkillTable", [] { InitClassSkillTable(); return true; }, false},
    {"nw_ConnectToServer", [] { nw_ConnectToServer(); return true; }, false},
    {"StartMusic", [] { StartMusic(); return true; }, false},
}};
}  // namespace

std::span<const StartupStep> StartupSteps() { return kStartupSteps; }

bool RunStartupSteps(std::span<const StartupStep> steps) {
    for (const StartupStep& step : steps) {
        const bool ok = step.run();
        if (!ok && step.endsStartUp) return false;
    }
    return true;
}

bool InitClient() {
    InstallClientServices();
    if (!ClientServicesInstalledWhole()) return false;
    return RunStartupSteps(StartupSteps());
}
