/*
 * Builds two variants of a letter game, one with a picture panel and one without, through the
 * shared BuildExplorer. The level label on the current tile picks a set from the language's JSON,
 * and that set becomes a board of cards whose taps go to the AlphabetManager by place number. The
 * panel has to exist before the letters, because AddLetters reads objectContainer to choose its
 * layout. When assets still have to be loaded, the set is handed over in packedSets and the cards
 * stay blank and hidden; otherwise clips and pictures go straight into the game.
 */
#include "games/language/lettersounds/LetterSoundsScene.h"

#include "framework/GameScene.h"
#include "games/language/lettersounds/AlphabetManager.h"
#include "localization/LocaleHelper.h"
#include "localization/LocalizationService.h"
#include "platform/Json.h"

namespace {

using Set = std::vector<AlphabetManager::GeneralSetObject>;

constexpr std::string_view LEVEL_LABEL = "LetterSounds";
constexpr float EMERGE_TIME = 3;  // The picture's stay, which outlasts a name, the pause and a clip.
constexpr float CARD_GAP = 5;
// With the picture panel the letters stand in a row under it; without, larger, in the middle.
constexpr Vec2 ROW_CARD{36, 46};
constexpr Vec2 ROW_AT{26, -68};
constexpr Vec2 BIG_CARD{54, 58};
constexpr Vec2 BIG_AT{26, -14};
// Four big cards and the three gaps between them take 4 * 54 + 3 * 5 = 231 units across.
constexpr int BIG_COLUMNS = 4;
constexpr Vec2 PANEL_AT{26, 18};
constexpr Vec2 PANEL_SIZE{98, 88};
// Each letter's own colour once it has been tapped, all of them strong on a white card.
const std::vector<Color> LETTER_COLOURS = {
    Color::Bytes(190, 27, 77), Color::Bytes(28, 115, 226), Color::Bytes(12, 150, 21),
    Color::Bytes(235, 120, 0), Color::Bytes(120, 60, 190), Color::Bytes(220, 30, 30),
    Color::Bytes(0, 140, 150),
};

// The tile's set, as the content build cut the language's alphabet.
Set ReadSet(const std::string& level) {
    const std::string language = Kuvo::Localization::LocalizationService::Instance().Current().code;
    const Json sets = ParseJson(Assets::ReadText("data/lettersounds/" + language + ".json")).at("sets");
    // The digits after the label are the level: "LetterSounds3" gives 3, and the bare label gives
    // 1. Text after the label that does not begin with a number makes std::stoi throw.
    const int number = level.size() > LEVEL_LABEL.size() ? std::stoi(level.substr(LEVEL_LABEL.size())) : 1;
    Set set;
    // Levels count from 1 and the sets in the file from 0, so level 2 reads sets[1]. A level
    // outside the file gives an empty set, and thus a board without cards.
    if (number < 1 || number > static_cast<int>(sets.size())) return set;
    for (const Json& entry : sets.at(number - 1)) {
        const std::string letter = entry.at("letter");
        const std::string picture = entry.at("picture");
        std::vector<AudioClip> clips;
        for (const std::string key : entry.at("clips")) clips.push_back(Speech(key));
        // An entry with an empty picture name is allowed and gets an empty Picture, so the set
        // keeps its length and its order.
        set.push_back(
            {Speech("letter." + letter), letter, picture.empty() ? Picture() : Picture(picture), clips, {}});
    }
    return set;
}

std::string LevelOf(const GameSettings& tile) {
    // The first label with the prefix wins; a tile without one plays level 1.
    const auto found = std::ranges::find_if(
        tile.contentPackLabels, [](const std::string& label) { return label.starts_with(LEVEL_LABEL); });
    return found == tile.contentPackLabels.end() ? std::string(LEVEL_LABEL) + "1" : *found;
}

// A hop, a wiggle and a twirl by "clickAnim"; the current letter stands a little larger.
void AnimateLetter(Animator& animator, Object& card) {
    const Property scale = Prop::Scale(card), turn = Prop::Rotation(card), rise = Prop::Y(card);
    animator.AddState("idle", 0.25f).To(scale, 1).To(turn, 0).To(rise, 0).OnBool("isActive", true, "choose");
    // Passes straight on to the move that clickAnim names. Any other number falls through to
    // "active", so the letter still grows but makes no move.
    animator.AddState("choose")
        .OnInteger("clickAnim", 1, "hop")
        .OnInteger("clickAnim", 2, "wiggle")
        .OnInteger("clickAnim", 3, "twirl")
        .Then("active");
    // The three moves all end at scale 1.12, the size that "active" holds, so the card does not
    // jump in size when a move is over.
    animator.AddState("hop", 0.6f).Animate(rise, {0, 12, 0, 4, 0}).To(scale, 1.12f).Then("active");
    animator.AddState("wiggle", 0.6f).Animate(turn, {0, 12, -12, 8, -4, 0}).To(scale, 1.12f).Then("active");
    animator.AddState("twirl", 0.7f).Animate(turn, {0, -360}).Animate(scale, {1, 1.3f, 1.12f}).Then("active");
    // The state of the current letter. The trigger sends it through "choose" again, so a letter
    // that is already active can make another move; clearing isActive takes it back to its normal
    // size.
    animator.AddState("active", 0.2f)
        .To(scale, 1.12f)
        .To(turn, 0)
        .To(rise, 0)
        .OnTrigger("trigger", "choose")
        .OnBool("isActive", false, "idle");
}

void AddLetters(AlphabetManager& game, const Set& set, bool isPacked) {
    // The layout follows from whether AddPicturePanel has already run, so calling it after this
    // method would give the big layout together with a panel.
    const bool inRow = static_cast<bool>(game.objectContainer);
    const int count = static_cast<int>(set.size());
    // In a row there are as many columns as letters, which keeps them on one line. Otherwise a
    // line holds four at most: seven letters stand as four and three.
    Object& board =
        Kit::Grid(*game.gameContainer, "letters", {.at = inRow ? ROW_AT : BIG_AT},
                  {.columns = inRow ? count : std::min(count, BIG_COLUMNS), .gap = {CARD_GAP, CARD_GAP}});
    game.letterContainer = board;
    const std::string& font = GameHost::Current()->appSettings->currentLanguageSettings->font;
    for (int place = 0; place < count; ++place) {
        // The slot takes the place in the grid and the card inside it is what the animator moves,
        // so a hop or a twirl does not disturb the layout.
        Object& slot = board.AddChild(fmt::format("slot {}", place), {.size = inRow ? ROW_CARD : BIG_CARD});
        Button& card = Kit::Card(slot, fmt::format("letter {}", place), FILL);
        // The place is captured by value, since the loop variable changes; it is the same index
        // that the clips and pictures are stored under.
        card.onClick.Add(&game, [&game, place] { game.OnLetterClick(place); });
        auto& animator = card.object().Add<Animator>();
        AnimateLetter(animator, card.object());
        card.onDown.Add(&game, [&animator] { AlphabetManager::OnButtonDown(animator); });
        card.onUp.Add(&game, [&animator] { AlphabetManager::OnButtonUp(animator); });
        Text& text =
            Kit::Label(card.object(), isPacked ? "" : set[place].Text, {.size = {-6, -8}, .stretch = {1, 1}},
                       {.size = inRow ? 34.0f : 44.0f,
                        .wrap = false,
                        .minScale = 0.4f,
                        .centersInk = true,
                        .lip = 1.4f});
        // The colours repeat after the seventh letter: place 7 gives 7 % 7 = 0, the first colour
        // again.
        text.style.color = LETTER_COLOURS.at(place % LETTER_COLOURS.size());
        if (!font.empty() && !isPacked) text.style.family = font;
        slot.SetActive(!isPacked);
    }
}

void AddPicturePanel(AlphabetManager& game) {
    Object& panel =
        Kit::Panel(*game.gameContainer, "picture", {.at = PANEL_AT, .size = PANEL_SIZE}, Palette::WHITE);
    // Setting this is also what tells AddLetters to lay the letters out in a row.
    game.objectContainer = panel;
    game.objectSprite = panel.AddChild("object", {.size = {75, 75}}).Add<Sprite>();
    game.objectEmerge = panel.Add<Animator>();
    // The keys are shares of EMERGE_TIME: the panel overshoots to 1.08 after 0.27 s, has settled
    // at full size after 0.42 s and then stands still for the rest of the three seconds.
    game.objectEmerge->AddState("emerge", EMERGE_TIME)
        .Animate(Prop::Scale(panel), Curve::Keyed({{0, 0.2f}, {0.09f, 1.08f}, {0.14f, 1}, {1, 1}}));
    panel.SetActive(false);
}

void BuildExplorer(Scene& scene, bool hasPictures) {
    auto& game = AddGame<AlphabetManager>(scene, Picture("lettersounds/schoolyard"));
    const GameSettings& tile = *GameHost::Current()->currentGameSettings;
    // This count remains when the set is packed; otherwise it is replaced below by the number of
    // letters.
    game.SESSION_COUNT = 1;
    game.isProgressBarDisabled = true;
    game.disableSoundReplayBtn = true;
    game.isEst = !hasPictures;
    // Has to be set before ReadSet is called, which takes the level from it.
    game.gameLevel = LevelOf(tile);
    game.dummyAnimator = game.gameContainer->AddChild("no letter yet").Add<Animator>();
    if (hasPictures) AddPicturePanel(game);

    const Set set = ReadSet(game.gameLevel);
    const bool isPacked = LocaleHelper::ShouldLoadAssets(*GameHost::Current()->appSettings);
    AddLetters(game, set, isPacked);
    const AudioClip intro = Speech(hasPictures ? "lettersounds.intro" : "lettersounds.listen.intro");
    if (isPacked) {
        // The set travels with its intro, and the return leaves gameStartClip, builtInClips and
        // objects unfilled on this path.
        game.packedSets.push_back({intro, {}, set});
        return;
    }
    game.gameStartClip = intro;
    game.SESSION_COUNT = static_cast<int>(set.size());
    // Both lists are filled in the order of the set, which is also the order of the cards, so one
    // place number finds the card, its clips and its picture. Skipping a letter here would shift
    // all those after it.
    for (const auto& letter : set) {
        game.builtInClips.emplace_back(letter.Audio, letter.Audios);
        game.objects.push_back(letter.Sprite);
    }
}

}  // namespace

void BuildLetterSoundsScene(Scene& scene) {
    BuildExplorer(scene, true);
}

void BuildLetterListenScene(Scene& scene) {
    BuildExplorer(scene, false);
}
