/*
 * Binds sound constants to clip names at compile time, without the "Sounds/" folder, which
 * SoundManager::_GetClip puts in front. A constant carries nothing but the name: whether the sound
 * loops, and on which layer, is decided by the method it is passed to. All is filled by hand, so a
 * new constant has to be added there as well. The battle tracks stay outside All: kBattleBgmPrefix
 * is only a stem, and PlayerBgmPlay adds the digit that makes it a playable name.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

// The game's sound names (clips under "Sounds/"), by what they are for. Screens also pass names of their
// own straight to SoundManager.
class SoundList {
public:
    // The constant ends in "open" but the clip in "in", so look for the clip by the string and not
    // by the constant.
    static constexpr std::string_view sound_common_btn_default_open = "common_btn_in";
    static constexpr std::string_view sound_common_btn_default_close = "common_btn_close";
    // The clip name ends in "tab", the constant in "tap". Only the string reaches the lookup, so
    // it has to stay equal to the resource name.
    static constexpr std::string_view sound_common_btn_default_tap = "common_btn_tab";
    static constexpr std::string_view sound_common_btn_default_option = "common_btn_option";
    static constexpr std::string_view sound_common_btn_default_action = "common_btn_action";
    static constexpr std::string_view sound_common_bgsfx_search = "common_bgsfx_search";
    static constexpr std::string_view sound_common_sfx_tooltip = "common_sfx_tooltip";
    // A clip of its own: the lookup takes the whole string, so the shared start with the plain
    // tooltip sound has no effect.
    static constexpr std::string_view sound_common_sfx_tooltip_warning = "common_sfx_tooltip_warning";
    // Separate from "lobby_sfx_warning" and "play_explore_sfx_warning"; replacing one of the three
    // clips leaves the other two as they are.
    static constexpr std::string_view sound_common_sfx_warning = "common_sfx_warning";
    static constexpr std::string_view sound_lobby_sfx_restart = "lobby_sfx_restart";
    static constexpr std::string_view sound_lobby_sfx_relay = "lobby_sfx_relay";
    // The strongbox clips use two spellings: "strongbox_" for select and drag, "strong_box_" for
    // fail and open. A search by prefix needs both.
    static constexpr std::string_view sound_strongbox_select = "strongbox_select";
    static constexpr std::string_view sound_strongbox_drag_up_down = "strongbox_drag_up_down";
    static constexpr std::string_view sound_sfx_care = "sfx_care";
    // The constant ends in a double d, the clip name in a single one. Code refers to the former,
    // the resource lookup to the latter.
    static constexpr std::string_view sound_strong_box_fail_soundd = "strong_box_fail_sound";
    // All repeats this spelling of the constant, so a rename has to change both places; the string
    // stays as it is.
    static constexpr std::string_view soudn_strong_box_open = "strong_box_open";
    // The clip has "btn" in its name where the constant does not, and it is a different clip from
    // "lobby_btn_start".
    static constexpr std::string_view sound_title_start = "title_btn_start";
    static constexpr std::string_view sound_title_sfx_title_in = "title_sfx_title_in";
    // This constant and the next say "selectgun", yet their clips carry the title prefix
    // "title_sfx_".
    static constexpr std::string_view sound_selectgun_flicking = "title_sfx_flicking";
    static constexpr std::string_view sound_selectgun_select = "title_sfx_flicking_select";
    // The constants count from 0 and the clips from 01: Lighting_0 is "title_Lighting_01" and
    // Lighting_2 is "title_Lighting_03". The capital L belongs to the key, and SoundManager's clip
    // cache compares keys case by case.
    static constexpr std::string_view sound_title_Lighting_0 = "title_Lighting_01";
    static constexpr std::string_view sound_title_Lighting_1 = "title_Lighting_02";
    static constexpr std::string_view sound_title_Lighting_2 = "title_Lighting_03";
    static constexpr std::string_view sound_lobby_sfx_warning = "lobby_sfx_warning";
    static constexpr std::string_view sound_lobby_sfx_play_day = "lobby_sfx_play_day";
    static constexpr std::string_view sound_lobby_btn_slide = "lobby_btn_slide";
    static constexpr std::string_view sound_lobby_btn_start = "lobby_btn_start";
    // Nothing in the name makes this loop: passed to PlaySubBGM it repeats on the second layer,
    // passed to PlayEffect it sounds once.
    static constexpr std::string_view sound_lobby_amb_default = "lobby_amb_default";
    static constexpr std::string_view sound_play_arcade_btn_battle = "play_arcade_btn_battle";
    // This name is also the start of the next one, and "survivor_sfx_levelup" is the start of
    // both, so a text replacement has to match the whole string.
    static constexpr std::string_view sound_survivor_sfx_levelup_bonus = "survivor_sfx_levelup_bonus";
    static constexpr std::string_view sound_survivor_sfx_levelup_bonus_upgrade =
        "survivor_sfx_levelup_bonus_upgrade";
    static constexpr std::string_view sound_survivor_sfx_survivor_upgrade = "survivor_sfx_survivor_upgrade";
    static constexpr std::string_view sound_survivor_btn_leader = "survivor_btn_leader";
    static constexpr std::string_view sound_lobby_bgsfx_group_levelup = "lobby_bgsfx_group_levelup";
    // From here to the fence the names follow one pattern, "lobby_btn_" plus the place. They are
    // not built at run time, so a further place needs its own constant and its own entry in All.
    static constexpr std::string_view sound_lobby_btn_well = "lobby_btn_well";
    static constexpr std::string_view sound_lobby_btn_water = "lobby_btn_water";
    static constexpr std::string_view sound_lobby_btn_home = "lobby_btn_home";
    static constexpr std::string_view sound_lobby_btn_storage = "lobby_btn_storage";
    static constexpr std::string_view sound_lobby_btn_farm = "lobby_btn_farm";
    static constexpr std::string_view sound_lobby_btn_fence = "lobby_btn_fence";
    static constexpr std::string_view sound_agit_sfx_upgrade = "agit_sfx_upgrade";
    static constexpr std::string_view sound_survivor_sfx_cure = "survivor_sfx_cure";
    static constexpr std::string_view sound_survivor_sfx_delete = "survivor_sfx_delete";
    static constexpr std::string_view sound_survivor_sfx_levelup = "survivor_sfx_levelup";
    // The three variants differ only in the ending: "default", "s" or "ss". Nothing here maps a
    // grade to a clip; the caller picks the constant.
    static constexpr std::string_view sound_survivor_sfx_survivor_default = "survivor_sfx_survivor_default";
    static constexpr std::string_view sound_survivor_sfx_survivor_s = "survivor_sfx_survivor_s";
    static constexpr std::string_view sound_survivor_sfx_survivor_ss = "survivor_sfx_survivor_ss";
    static constexpr std::string_view sound_survivor_btn_refresh = "survivor_btn_refresh";
    // Not the same clip as "common_bgsfx_search", although both end in "search".
    static constexpr std::string_view sound_survivor_sfx_search = "survivor_sfx_search";
    static constexpr std::string_view sound_roulette_sfx_rotate = "roulette_sfx_rotate";
    static constexpr std::string_view sound_play_explore_sfx_project_survivor =
        "play_explore_sfx_project_survivor";
    static constexpr std::string_view sound_play_common_sfx_dropitem = "play_common_sfx_dropitem";
    // Same string as sound_play_common_sfx_victory further down, so both play one clip and share
    // one cache entry. All lists both, which gives 80 entries for 79 different names; code that
    // uses All as a set of keys has to accept the repeat.
    static constexpr std::string_view sound_play_victory = "play_common_sfx_victory";
    static constexpr std::string_view sound_play_explore_sfx_go = "play_explore_sfx_go";
    // The "btn" clip, while the constant above is the "sfx" clip of the same action. The two
    // constants differ only by "sfx", so they are easy to swap.
    static constexpr std::string_view sound_play_explore_go = "play_explore_btn_go";
    static constexpr std::string_view sound_play_explore_sfx_warning = "play_explore_sfx_warning";
    // This and the two "dead" clips below are independent names; no fallback leads from one to
    // another when a clip is absent.
    static constexpr std::string_view sound_play_common_sfx_playerdead = "play_common_sfx_playerdead";
    static constexpr std::string_view sound_play_common_sfx_dead_female = "play_common_sfx_dead_female";
    static constexpr std::string_view sound_play_common_sfx_dead_male = "play_common_sfx_dead_male";
    static constexpr std::string_view sound_play_common_sfx_velkrast = "play_common_sfx_velkrast";
    static constexpr std::string_view sound_play_common_sfx_bomb = "play_common_sfx_bomb";
    // The start and end clips are separate from "play_explore_sfx_boxmix" below, which has neither
    // ending. Each is played by its own call, as SoundManager does not chain clips.
    static constexpr std::string_view sound_play_explore_sfx_boxmix_start = "play_explore_sfx_boxmix_start";
    static constexpr std::string_view sound_play_explore_sfx_boxmix_end = "play_explore_sfx_boxmix_end";
    static constexpr std::string_view sound_play_common_sfx_victory = "play_common_sfx_victory";
    static constexpr std::string_view sound_play_explore_sfx_boxfree = "play_explore_sfx_boxfree";
    static constexpr std::string_view sound_play_explore_sfx_boxmix = "play_explore_sfx_boxmix";
    static constexpr std::string_view sound_play_explore_btn_boxopen = "play_explore_btn_boxopen";
    // A full name of its own, not a suffix added to the constant above at run time.
    static constexpr std::string_view sound_play_explore_btn_boxopen_bullet =
        "play_explore_btn_boxopen_bullet";
    // The two result sounds here are "sfx" names; the "bgm" name for the result is
    // sound_bgm_play_explore_result at the end of the list.
    static constexpr std::string_view sound_play_explore_sfx_result_infection =
        "play_explore_sfx_result_infection";
    static constexpr std::string_view sound_play_explore_sfx_result_timeover =
        "play_explore_sfx_result_timeover";
    // The "bgm_" prefix is a naming habit that SoundManager does not read. PlayEffect would play
    // such a track once, while PlayBGM loops it and replaces the current music.
    static constexpr std::string_view sound_bgm_play_explore_over = "bgm_play_explore_over";
    static constexpr std::string_view sound_play_explore_sfx_rescue = "play_explore_sfx_rescue";
    static constexpr std::string_view sound_bgm_play_arcade_default = "bgm_play_arcade_default";
    // All uses the same spelling with the extra o, so both have to change together.
    static constexpr std::string_view soound_bgm_lobby_gameover = "bgm_lobby_gameover";
    // The plain and the rain track have different names, so PlayBGM with one stops the other; they
    // sound together only if one goes to the second layer.
    static constexpr std::string_view sound_bgm_title_default = "bgm_title_default";
    static constexpr std::string_view sound_bgm_title_rain = "bgm_title_rain";
    // The constant says "map", the clip "play_explore". Asking for the map music while this track
    // plays leaves it running, since SoundManager compares clip names.
    static constexpr std::string_view sound_bgm_map = "bgm_play_explore_default";
    // The clip adds "default" to the constant's name, as the title and synopsis tracks do in both.
    static constexpr std::string_view sound_bgm_lobby = "bgm_lobby_default";
    static constexpr std::string_view sound_bgm_synopsis_default = "bgm_synopsis_default";
    // Distinct from "bgm_play_explore_over"; going from one to the other on the same layer
    // restarts the music with the new clip.
    static constexpr std::string_view sound_bgm_play_explore_result = "bgm_play_explore_result";

    // Every name above, in the same order.
    static constexpr std::array All = {
        sound_common_btn_default_open,
        sound_common_btn_default_close,
        sound_common_btn_default_tap,
        sound_common_btn_default_option,
        sound_common_btn_default_action,
        sound_common_bgsfx_search,
        sound_common_sfx_tooltip,
        sound_common_sfx_tooltip_warning,
        sound_common_sfx_warning,
        sound_lobby_sfx_restart,
        sound_lobby_sfx_relay,
        sound_strongbox_select,
        sound_strongbox_drag_up_down,
        sound_sfx_care,
        sound_strong_box_fail_soundd,
        soudn_strong_box_open,
        sound_title_start,
        sound_title_sfx_title_in,
        sound_selectgun_flicking,
        sound_selectgun_select,
        sound_title_Lighting_0,
        sound_title_Lighting_1,
        sound_title_Lighting_2,
        sound_lobby_sfx_warning,
        sound_lobby_sfx_play_day,
        sound_lobby_btn_slide,
        sound_lobby_btn_start,
        sound_lobby_amb_default,
        sound_play_arcade_btn_battle,
        sound_survivor_sfx_levelup_bonus,
        sound_survivor_sfx_levelup_bonus_upgrade,
        sound_survivor_sfx_survivor_upgrade,
        sound_survivor_btn_leader,
        sound_lobby_bgsfx_group_levelup,
        sound_lobby_btn_well,
        sound_lobby_btn_water,
        sound_lobby_btn_home,
        sound_lobby_btn_storage,
        sound_lobby_btn_farm,
        sound_lobby_btn_fence,
        sound_agit_sfx_upgrade,
        sound_survivor_sfx_cure,
        sound_survivor_sfx_delete,
        sound_survivor_sfx_levelup,
        sound_survivor_sfx_survivor_default,
        sound_survivor_sfx_survivor_s,
        sound_survivor_sfx_survivor_ss,
        sound_survivor_btn_refresh,
        sound_survivor_sfx_search,
        sound_roulette_sfx_rotate,
        sound_play_explore_sfx_project_survivor,
        sound_play_common_sfx_dropitem,
        sound_play_victory,
        sound_play_explore_sfx_go,
        sound_play_explore_go,
        sound_play_explore_sfx_warning,
        sound_play_common_sfx_playerdead,
        sound_play_common_sfx_dead_female,
        sound_play_common_sfx_dead_male,
        sound_play_common_sfx_velkrast,
        sound_play_common_sfx_bomb,
        sound_play_explore_sfx_boxmix_start,
        sound_play_explore_sfx_boxmix_end,
        sound_play_common_sfx_victory,
        sound_play_explore_sfx_boxfree,
        sound_play_explore_sfx_boxmix,
        sound_play_explore_btn_boxopen,
        sound_play_explore_btn_boxopen_bullet,
        sound_play_explore_sfx_result_infection,
        sound_play_explore_sfx_result_timeover,
        sound_bgm_play_explore_over,
        sound_play_explore_sfx_rescue,
        sound_bgm_play_arcade_default,
        soound_bgm_lobby_gameover,
        sound_bgm_title_default,
        sound_bgm_title_rain,
        sound_bgm_map,
        sound_bgm_lobby,
        sound_bgm_synopsis_default,
        sound_bgm_play_explore_result,
    };

    // The prefix of the nine battle tracks, which end in the digits 1 to 9.
    static constexpr std::string_view kBattleBgmPrefix = "bgm_play_common_default";

    // One of the nine battle tracks, drawn uniformly from the engine's random source.
    static std::string PlayerBgmPlay();
};
