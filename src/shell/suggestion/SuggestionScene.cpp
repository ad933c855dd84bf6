/*
 * Builds the suggestion button with its ring, caption, dance button and information dialog, and
 * stores them in the GameSuggestionManager that drives them. The main button starts without icon
 * or caption: the manager fills them in with each offer, and redraws the ring through
 * showCountdown. The manager sits on the outer object and hides just the container, so it can go
 * on working while nothing is on show.
 */
#include "framework/kit/Dialog.h"
#include "localization/I18n.h"
#include "shell/suggestion/GameSuggestionManager.h"

namespace {

constexpr float DISC_SIZE = 108;
constexpr float RING_RADIUS = DISC_SIZE / 2 - 5;
constexpr int RING_POINTS = 120;

// From the top, clockwise.
std::vector<Vec2> Arc(float share) {
    std::vector<Vec2> points;
    // Share 0 gives no points instead of a lone one at the top; 0.5 gives 61, down to the bottom;
    // 1 gives 121, the last on the first, which closes the ring.
    for (int i = 0; share > 0 && i <= Round(share * RING_POINTS); ++i) {
        points.push_back(Direction(90 - 360.0f * static_cast<float>(i) / RING_POINTS) * RING_RADIUS);
    }
    return points;
}

void AddInfoView(GameSuggestionManager& suggestion) {
    const Kit::Dialog dialog(suggestion.object(), "SuggestionInfo", I18n::GetText("SuggestionInfoTitle"),
                             {260, 170});
    suggestion.infoView = dialog.root;
    suggestion.infoViewAudio = Speech("suggestion.info");
    // Left empty; OpenInfoDisplay puts in the edition's picture at each opening.
    suggestion.personalisedLearningPathsImage =
        Kit::Image(dialog.panel, {}, {.at = {0, 7}, .size = {230, 92}});
    Kit::Label(dialog.panel, I18n::GetText("SuggestionInfoText"), {.at = {0, -61}, .size = {236, 36}},
               {.size = 8.5f, .bold = false});
    dialog.close.onClick.Add(&suggestion, &GameSuggestionManager::ExitInfo);
}

}  // namespace

GameSuggestionManager& BuildGameSuggestion(Object& root) {
    auto& suggestion = root.AddChild("suggestion", FILL).Add<GameSuggestionManager>();
    Object& container =
        suggestion.object().AddChild("container", {.at = {16, 12}, .layer = Layer::Hud, .active = false});
    container.Add<Animator>().AddState("appear", 0.4f).Animate(Prop::Scale(container), {0, 1}, Ease::Back);
    suggestion.gameSuggestionContainer = container;

    suggestion.gameSuggestionBtn = Kit::RoundButton(container, "suggestion", {}, {.size = Vec2{DISC_SIZE}});
    Object& disc = suggestion.gameSuggestionBtn->object();
    // Looked up before the caption adds its play picture below the same disc, so the search can't
    // find that one.
    suggestion.gameSuggestionIcon = disc.FindBelow<Sprite>();
    suggestion.gameSuggestionIcon->object().stretch = Vec2{0.6f};
    disc.Add<Line>(Arc(1), Palette::MIST, 5);
    // Holds the second line by reference and gives it new points at each call. It must be set
    // before the manager first starts or stops a countdown, as calling an empty function throws.
    suggestion.showCountdown = [&ring = disc.Add<Line>(Arc(0), Palette::WORLD, 5)](float share) {
        ring.points = Arc(share);
    };

    Shape& caption = Kit::Box(disc, "caption", {.at = {0, -12}, .size = {104, 22}, .anchor = Anchor::BOTTOM},
                              Palette::WORLD, Shape::ROUND);
    caption.lip = Kit::LIP;
    caption.object().Add<HitArea>();
    Kit::Image(caption.object(), Picture("ui/play"), {.at = {-39, 0}, .size = {12, 12}});
    suggestion.gameSuggestionButtonText = Kit::Label(caption.object(), "", {.at = {7, 0}, .size = {78, 20}},
                                                     {.size = 10, .color = Palette::WHITE});

    Kit::RoundButton(container, "suggestion info", Picture("ui/info"), {.at = {72, 44}, .size = {20, 20}})
        .onClick.Add(&suggestion, &GameSuggestionManager::OpenInfoDisplay);
    Button& dance = Kit::RoundButton(container, "suggestion dance", Picture("videos/dances"),
                                     {.at = {84, 4}, .size = {34, 34}});
    // The game is read at the press, so the dance leads back to the latest suggestion.
    dance.onClick.Add(&suggestion,
                      [&suggestion] { suggestion.SetKuvoDanceVideo(suggestion.currentGameSettings); });
    suggestion.danceButton = dance.object();
    suggestion.devInfo =
        Kit::Label(container, "", {.at = {108, -10}, .size = {90, 0}}, {.size = 6, .outline = 0.8f});
    AddInfoView(suggestion);
    return suggestion;
}
