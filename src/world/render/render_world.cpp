/*
 * Builds a frame as a plan of draw commands, submits that plan to a render target, and does the
 * bookkeeping that depends on what was built. RenderWorld runs all three in one call, while
 * PrepareWorldFrame builds and does the bookkeeping and leaves the drawing to
 * DrawPreparedWorldFrame. Both ways share the one plan behind Plan(), so a build replaces the plan
 * of the build before. DrawFramePlan keeps a copy of what it drew in LastDrawn(), which serves to
 * reuse world layers and to tell what has changed.
 */
#include "world/render/render_world.h"

#include <SFML/Graphics/RenderTexture.hpp>

#include <array>
#include <cstddef>

#include "data/calendar.h"
#include "data/sprite_frames.h"
#include "platform/kept_for_life.h"
#include "shell/base/clock.h"
#include "state/game_options.h"
#include "state/game_state.h"
#include "state/item_list_rules.h"
#include "state/pickup_place.h"
#include "state/speech_bubbles.h"
#include "state/window_families.h"
#include "world/fonts.h"
#include "world/render/creature_drawing.h"
#include "world/render/frame_submit.h"
#include "world/render/lighting.h"
#include "world/render/map_layers.h"
#include "world/render/overlays.h"
#include "world/render/picture_atlas.h"
#include "world/render/render_results.h"
#include "world/render/render_seams.h"
#include "world/render/sprite_commands.h"

namespace {
constexpr int32_t kDoorSound = 141;

FramePlan& Plan() {
    static auto& plan = KeptForLife<FramePlan>();
    return plan;
}

void AddTargetMarkers(FramePlan& plan) {
    const VisibleCellTable& cells = GetVisibleCells();
    for (int i = 0; i < kScreenCellCount; ++i) {
        const auto c = static_cast<std::size_t>(i);
        if (cells.drawType[c] != 1 || !cells.statusFlag1[c]) continue;
        const CellRect& drawn = CellDrawRect()[c];
        // Centred over the drawn picture: with x 100, y 80 and w 40 the marker goes to (105, 65).
        DrawSprite(plan.markers, SpritePart::kTargetMarker, static_cast<int16_t>(i), SHEET_5180, StatusMarkPicture(),
                   drawn.x + drawn.w / 2 - 15, drawn.y - 15, false, 0);
    }
}

// A window without an isOpen function counts as closed, and Close leaves one without setOpen
// alone.
bool IsOpen(WindowId id) { return GetWindowFamily(id).isOpen != nullptr && GetWindowFamily(id).isOpen(); }
void Close(WindowId id) {
    if (GetWindowFamily(id).setOpen != nullptr) GetWindowFamily(id).setOpen(false);
}

void CloseWindowsOfPlacesLeft() {
    const PlayerState& player = GetPlayerState();
    const PickupPlace pickup = GetPickupOpenedAt();
    // Needs the item flag of the frame just built, and the player's cell as well, since another
    // cell may also hold an item.
    if (IsOpen(kPickupInventoryWindow) &&
        (!IsItemUnderPlayer() || player.row != pickup.row || player.col != pickup.col)) {
        ClearPickupContents(false);
        Close(kPickupInventoryWindow);
    }
    const NpcProximityFlags& at = player.proximity;
    if (IsOpen(kBankAccountWindow) && !at.inBank) Close(kBankAccountWindow);
    if (IsOpen(kShopBuyWindow) && !at.inShop && !at.atTrader) Close(kShopBuyWindow);
    if (IsOpen(kShopSellWindow) && !at.inShop && !at.atTrader) Close(kShopSellWindow);
    if (IsOpen(kCustomTradeWindow) && !at.atSpecialTrader) Close(kCustomTradeWindow);
}

// What the last frame drawn looked like: its plan and the fonts of its texts,
// which the plan names only by role. Its world layers are those the lighting
// texture keeps for a frame that only lights them again.
struct DrawnLook {
    bool any = false;
    FramePlan plan;
    std::array<const sf::Font*, 3> fonts{};
};
DrawnLook& LastDrawn() {
    static auto& look = KeptForLife<DrawnLook>();
    return look;
}
std::array<const sf::Font*, 3> OverlayFonts() { return {&GetNameFont(), &GetBubbleFont(), &GetMessageFont()}; }
}  // namespace

void BuildWorldFrame(FramePlan& plan, FrameRenderState& frame, int32_t offsetX, int32_t offsetY, uint64_t nowMs) {
    SetItemUnderPlayer(false);
    ClearDrawnSprites();
    ExpireSpeechBubbles(static_cast<int64_t>(nowMs));
    AdvanceAnimationCounters(nowMs);

    frame = FrameRenderState{};
    frame.offsetX = offsetX;
    frame.offsetY = offsetY;
    // The same plan is filled frame after frame, so it has to be emptied before the layers add to
    // it.
    ClearFramePlan(plan, offsetX, offsetY);

    // The loop below reads the content and effect flags of frame as these two calls leave them, so
    // they come first.
    DrawFloorLayer(plan, frame);
    TrackAnimatedObjects(frame);
    for (int i = 0; i < kScreenCellCount; ++i) {
        if (frame.cellHasContent[static_cast<std::size_t>(i)] == 0) continue;
        DrawObjectLayer(plan, frame, i);
        DrawItemLayer(plan, frame, i);
        // The effect layer is added in two passes, false before the creature and true after the
        // top layer, so that the creature stands between them.
        DrawEffectLayer(plan, i, false);
        DrawCreature(plan, frame, i);
        DrawTopLayer(plan, frame, i);
        DrawEffectLayer(plan, i, true);
        if (frame.cellHasEffect[static_cast<std::size_t>(i)] != 0) DrawProjectiles(plan, frame, i);
    }

    const GameCalendar& calendar = GetGameCalendar();
    plan.lighting = SettleAmbient(GetPlayerState(), GetLightingSchedule(), calendar.gameHour, calendar.gameMinute,
                                  frame.lightCount > 0);
    // Only the first lightCount entries of the array belong to this frame.
    plan.lights.assign(frame.lights.begin(), frame.lights.begin() + frame.lightCount);
    // One flicker step a frame for each light, whether the frame is drawn
    // through the shader or on the processor.
    if (plan.lighting.apply)
        for (std::size_t k = 0; k < plan.lights.size(); ++k) plan.lightFlicker.push_back(LightFlicker(static_cast<int>(k)));
    AddTargetMarkers(plan);
    if (GetGameOptions().namesOn != 0) DrawNameLabels(plan.overlays, frame);
    DrawSpeechBubbles(plan.overlays, frame);
    DrawStatusBars(plan.overlays);
    DrawMessageLines(plan.overlays, frame, nowMs);
    plan.grayscale = GetPlayerState().isGhost;
}

void FinishWorldFrame(const FrameRenderState& frame) {
    const int32_t last = LastOpenDoorCount();
    // Sounds once when more doors are open than in the last frame: 1 to 3 plays it, 3 to 1 does
    // not, and -1 keeps the first frame silent.
    if (last != -1 && last < frame.openDoorCount) GetRenderSeams().playSoundById(kDoorSound);
    SetLastOpenDoorCount(frame.openDoorCount);
    CloseWindowsOfPlacesLeft();
}

void DrawFramePlan(sf::RenderTexture& target, const FramePlan& plan) {
    BeginAtlasFrame();
    // A frame whose torches flicker but whose world stands still is lit again
    // from the world layers of the last frame.
    DrawnLook& last = LastDrawn();
    // The kept layers are asked for only if the world is the same; when either test fails, the
    // world sprites are drawn again.
    if (!SameWorldLayers(plan, last.plan) || !ReuseKeptWorldLayers(plan)) {
        const sf::Color ground(kGameAreaGround.r, kGameAreaGround.g, kGameAreaGround.b);
        SubmitSprites(WorldLayersTarget(target, plan, ground), plan, plan.world);
    }
    ApplyLighting(target, plan);
    // Markers and overlays come after the lighting so that it does not act on them, and the grey
    // comes last to take in all of them.
    SubmitSprites(target, plan, plan.markers);
    SubmitOverlays(target, plan.overlays);
    ApplyGrayscale(target, plan.grayscale);
    // Recorded after the drawing, because the comparison above needs the look of the frame before.
    last.any = true;
    if (&plan != &last.plan) last.plan = plan;
    last.fonts = OverlayFonts();
}

FrameChange PrepareWorldFrame(int32_t offsetX, int32_t offsetY) {
    FramePlan& plan = Plan();
    FrameRenderState frame;
    BuildWorldFrame(plan, frame, offsetX, offsetY, NowMs());
    FinishWorldFrame(frame);
    // Compares with the frame drawn last, not the one prepared last: a change that was prepared
    // but not drawn is still reported by the next call while it lasts.
    const DrawnLook& last = LastDrawn();
    if (!last.any || last.fonts != OverlayFonts()) return FrameChange::kChanged;
    if (!SameButFlicker(plan, last.plan)) return FrameChange::kChanged;
    // All but the flicker is equal by now, so this alone decides.
    return plan.lightFlicker == last.plan.lightFlicker ? FrameChange::kNone : FrameChange::kFlickerOnly;
}

void DrawPreparedWorldFrame(sf::RenderTexture& target) { DrawFramePlan(target, Plan()); }

void RenderWorld(sf::RenderTexture& target, int32_t offsetX, int32_t offsetY) {
    FramePlan& plan = Plan();
    FrameRenderState frame;
    BuildWorldFrame(plan, frame, offsetX, offsetY, NowMs());
    DrawFramePlan(target, plan);
    FinishWorldFrame(frame);
}

const FramePlan& LastFramePlan() { return Plan(); }
