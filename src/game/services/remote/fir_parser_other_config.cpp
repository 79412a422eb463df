/*
 * Runs a fixed list of remote values through Mirror, in the order written. No entry has an `apply`
 * function, so a new value takes effect only where the stored setting is next read.
 */
#include "game/services/remote/fir_parser_other_config.h"

#include "game/services/remote/mirror.h"

void FIRParserOtherConfig::parserInGameConfig() {
    // Where StoredAs is given, the setting has another name than the remote value. A number that
    // throws leaves the entries after it uncopied.
    Mirror::CopyAll({
        Mirror::Number("cf_level_playmusic").StoredAs("key_config_bgmusic_level"),
        Mirror::Number("cf_level_decent").StoredAs("key_config_choose_decent"),
        Mirror::Number("cf_show_building"),
        Mirror::Number("cf_show_50speed"),
        Mirror::Text("cf_speed_powerbar"),
        Mirror::Number("cf_show_xmas"),
        Mirror::Number("cf_show_button_stock"),
        Mirror::Number("cf_show_button_ranking"),
        Mirror::Number("cf_show_button_mission"),
        Mirror::Number("cf_show_button_spin"),
        Mirror::Number("cf_show_troll_mode"),
        Mirror::Number("delay_step_native_ads").StoredAs("DelayStepNativeAds"),
        Mirror::Number("cf_flag_adcv_city"),
        Mirror::Number("cf_ad_first_hatch_egg"),
    });
}
