/*
 * Lists the remote flags and gives the text name of each, under which the fetched value and the
 * stored preference are found.
 */
#pragma once

#include <array>

// The remote flags. The service and the preferences know each by its name.
// clang-format off
enum class FirebaseRemoteConfigKeys {
    update_button_version_android, update_message_version_android, update_button_version_ios,
    update_message_version_ios, show_kuvo_christmas_hat, show_winter_bg, use_winter_soundtrack,
    show_christmas_stuff, show_menu_update_overlay_for_products, show_settings_survey_button,
    is_sock_matching_christmas, show_winter_bg_2022, use_winter_soundtrack_2022, is_rebus_game_christmas,
    show_winter_bg_2023, use_winter_soundtrack_2023,
};

// The names stand in the order of the enumerators, and both lists have to grow together:
// show_kuvo_christmas_hat is at index 4 in each. The parameter has no name, since only its type
// matters, to choose the overload.
constexpr auto ValueNames(FirebaseRemoteConfigKeys) {
    return std::array{
    "update_button_version_android", "update_message_version_android", "update_button_version_ios",
    "update_message_version_ios", "show_kuvo_christmas_hat", "show_winter_bg", "use_winter_soundtrack",
    "show_christmas_stuff", "show_menu_update_overlay_for_products", "show_settings_survey_button",
    "is_sock_matching_christmas", "show_winter_bg_2022", "use_winter_soundtrack_2022", "is_rebus_game_christmas",
    "show_winter_bg_2023", "use_winter_soundtrack_2023"};
}
// clang-format on
