/*
 * Plays the picture spelling game through its on-screen keys and checks the cursor, the Enter
 * key's colour, the sounds, the themes and the mistakes filed. The fixture reads the game's slots
 * directly for what is typed and selected, while input goes through taps on named objects. A round
 * runs from AwaitRound through Type to a tap on Enter, after which the word is spoken and play
 * stays shut until the next round. Settings, flags and replaced clips must be in place before the
 * step that uses them, so the tests set them ahead of Start, Open or the tap concerned.
 */
#include "framework/kit/Keyboard.h"
#include "games/language/rebus/RebusElementInteraction.h"
#include "localcloud/LocalCloud.h"
#include "localization/LocaleHelper.h"
#include "platform/Unicode.h"
#include "support/PlayTest.h"

using testing::SizeIs;

namespace {

struct Rebus : PlayTest {
    RebusManager& Game() const { return Running<RebusManager>(); }

    // Waits for canPlay as well as the number, because a round is already counted while its
    // opening clip is still spoken.
    void AwaitRound(int round) {
        Await("the round", [&] { return Game().canPlay && Game().sessionCounter == round; });
    }

    // Presses the keys on the screen, as a child reads the letters off the pictures.
    void Type(const std::string& word) {
        // Goes by characters, since a key is named by its whole letter, which may take several
        // bytes. Blanks have no slot and are skipped: "ICE CREAM" makes eight taps.
        for (const char32_t character : Unicode::Decode(word)) {
            if (!Unicode::IsWhiteSpace(character)) Tap(Unicode::Encode(character));
        }
    }

    // One entry for each slot, in order. A slot with nothing typed gives an empty string, so the
    // list is as long as the rebus has slots.
    std::vector<std::string> Typed() const {
        std::vector<std::string> letters;
        for (const auto& slot : Game().rebusElements) letters.push_back(slot->textComponent->text);
        return letters;
    }

    // Gives the index of the first selected slot, or the number of slots when none is selected,
    // which no index check can mistake for a real slot.
    int Selected() const {
        const auto& slots = Game().rebusElements;
        return static_cast<int>(std::ranges::find_if(slots, [](const auto& s) { return s->isSelected; }) -
                                slots.begin());
    }

    Color EnterColor() const { return Game().enterButton->Get<Shape>().color; }

    int TimesHeard(const std::string& clip) const {
        return static_cast<int>(std::ranges::count(driver->HeardSoFar(), clip, &Heard::clip));
    }

    // Replaces the whole flags file, and must be called before Start for the game to open with
    // that flag. The doubled braces are format escapes: with `on` true the file holds
    // {"is_rebus_game_christmas":true}.
    void ThemeFlag(bool on) {
        data.Write(LocalCloud::REMOTE_FLAGS_FILE,
                   fmt::format(R"({{"is_rebus_game_christmas":{}}})", on ? "true" : "false"));
    }
};

struct RebusTile : Rebus, testing::WithParamInterface<const char*> {};

TEST_P(RebusTile, IsSpelledByTouchWithAMistakeAndFiled) {
    Start(GetParam());
    // The Estonian edition files a child's plays only with a parent's account.
    const bool files = std::string_view(GetParam()) != "Estonian";
    if (files) AddChild();
    // Its start page asks for that account first, so the game is opened as the menu opens it.
    files ? OpenByTaps("rebus") : void(Open("rebus"));
    AwaitRound(1);
    EXPECT_EQ(EnterColor(), Game().grayColor);
    Tap("enterBtn");  // Nothing typed yet: a mistake all the same.
    EXPECT_TRUE(HasHeard("ui/wrong"));
    std::set<std::string> words;
    for (int round = 1; round <= Game().SESSION_COUNT; ++round) {
        AwaitRound(round);
        // A copy, as the current set changes with the round. The set of words then shows that no
        // word is drawn twice in one game.
        const std::string word = Game().currentRebusWordSet.word;
        EXPECT_TRUE(words.insert(word).second) << word << " came twice";
        for (const auto& slot : Game().rebusElements) {
            const std::string& picture = slot->imageComponent->picture.Name();
            // Two pictures at the least, so that a touch can always offer another one for the same
            // letter.
            EXPECT_GE(slot->objectCouple.pictures.size(), 2u) << slot->targetLetter;
            EXPECT_TRUE(ShowsPicture(picture)) << picture;
        }
        Wait(1);  // The wrong sound is over.
        Type(word);
        EXPECT_EQ(EnterColor(), Game().greenColor);
        Tap("enterBtn");
        Await("the word", [&] { return HasHeard(Game().currentRebusWordSet.audioClip.Name()); });
        // Play is shut while the word is spoken, so AwaitRound in the next pass cannot be met by
        // the round just solved.
        EXPECT_FALSE(Game().canPlay);
    }
    AwaitEndScreen();
    LeaveGame();
    if (!files) return;

    const auto play = OneFinishedPlay();
    ASSERT_TRUE(play);
    ASSERT_THAT(play->rounds, SizeIs(5));
    // The one mistake is the tap on Enter with nothing typed, made in the first round. The other
    // four rounds are spelled without a miss.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(play->rounds[i].incorrectAnswersCount, i == 0 ? 1 : 0) << i;
}

INSTANTIATE_TEST_SUITE_P(Editions, RebusTile,
                         testing::Values("English", "Estonian", "Ukraine", "Sweden", "Denmark", "Latvia",
                                         "Poland", "IndianEnglish"));

TEST_F(Rebus, StartsInALanguageOfContentPacksWithAllItNeedsBuiltIn) {
    Start("Hindi");
    Tap("language");
    Tap("language en-IN");
    Wait(1);
    // Makes sure the edition really is in a language that loads its content from packs. Otherwise
    // the rest would pass without testing anything of the kind.
    ASSERT_TRUE(Kuvo::Localization::LocaleHelper::ShouldLoadAssets(*Shell().appSettings));
    auto& game = Open<RebusManager>("rebus");
    AwaitRound(1);
    EXPECT_TRUE(HasHeard("rebus.intro"));
    Type(game.currentRebusWordSet.word);
    Tap("enterBtn");
    Await("the word", [&] { return HasHeard(game.currentRebusWordSet.audioClip.Name()); });
    AwaitRound(2);
}

// A letter's pictures are of things a young child names by a word with that letter: no jeans for T, no
// cricket for G, no ginger root for І.
TEST_F(Rebus, NoPictureInvitesAnotherWord) {
    struct Case {
        const char* edition;
        const char* letter;
        const char* picture;
    };
    for (const Case& unclear : {Case{"English", "T", "jeans"}, Case{"English", "G", "cricket"},
                                Case{"Ukraine", "І", "ginger-root"}, Case{"Poland", "W", "droplet"}}) {
        Start(unclear.edition);
        Open("rebus");
        const auto& couples = Game().pictureLetterCouples;
        const auto couple =
            std::ranges::find(couples, unclear.letter, &RebusManager::PicturesLetterCouple::letter);
        // Stops here when the letter is missing, since the lines below read through the iterator.
        ASSERT_NE(couple, couples.end()) << unclear.letter;
        EXPECT_GE(couple->pictures.size(), 2u);
        EXPECT_TRUE(std::ranges::none_of(couple->pictures, [&](const Picture& shown) {
            // The slash ties the match to the whole last part of the name: a picture ending in
            // "/jeans" is refused, while one ending in "/blue-jeans" would not be.
            return shown.Name().ends_with(std::string("/") + unclear.picture);
        })) << unclear.picture;
    }
}

// During the intro the Enter key is grey like an unfilled rebus, and turns green once every slot is filled.
TEST_F(Rebus, TheEnterKeyIsGreyUntilTheRebusIsFilledFromTheStart) {
    Open("rebus");
    Target("enterBtn");
    ASSERT_EQ(Game().sessionCounter, 0) << "the intro is still spoken";
    EXPECT_EQ(EnterColor(), Game().grayColor);
    // The word is chosen and the keys take letters before the first round is counted, so the
    // colour must follow the slots and not the round.
    Type(Game().currentRebusWordSet.word);
    EXPECT_EQ(EnterColor(), Game().greenColor);
}

TEST_F(Rebus, TheCursorFollowsTypingDeleteAndTouch) {
    Open("rebus");
    AwaitRound(1);
    // Slots are counted from 0, so the last index is one less than their number. The checks on
    // `last - 1` need a word of at least two letters.
    const int last = static_cast<int>(Game().rebusElements.size()) - 1;
    const std::string word = Game().currentRebusWordSet.word;
    Tap("backSpaceBtn");  // On the first slot, empty: nothing happens.
    EXPECT_EQ(Selected(), 0);
    Type(word);
    EXPECT_EQ(Selected(), last) << "the last slot keeps the cursor";
    // The cursor stands on a filled slot, so this press only empties it and does not move. The
    // next press finds it empty and moves.
    Tap("backSpaceBtn");
    EXPECT_EQ(Typed().back(), "");
    EXPECT_EQ(EnterColor(), Game().grayColor);
    Tap("backSpaceBtn");  // Empty: the cursor moves left, and the letter there stays.
    EXPECT_EQ(Selected(), last - 1);
    EXPECT_NE(Typed()[last - 1], "");

    Tap("slot 0");
    EXPECT_EQ(Selected(), 0);
    // The colour belongs to the parent of the text. The slot the cursor left must turn white
    // again, or two slots would look chosen at once.
    EXPECT_EQ(Game().rebusElements[last - 1]->textComponent->object().Parent()->Get<Shape>().color,
              Colors::WHITE);
    EXPECT_EQ(Game().rebusElements[0]->textComponent->object().Parent()->Get<Shape>().color,
              Game().rebusElements[0]->yellowColor);

    // A first touch on a picture chooses its slot, a second shows another picture for the same letter.
    const auto& second = Game().rebusElements[1];
    // The picture is copied while `second` is a reference to the live slot, so the two can be
    // compared after each touch.
    const Picture shown = second->imageComponent->picture;
    Tap("picture 1");
    EXPECT_EQ(Selected(), 1);
    EXPECT_EQ(second->imageComponent->picture, shown);
    Tap("picture 1");
    EXPECT_NE(second->imageComponent->picture, shown);
}

TEST_F(Rebus, InTestModeTheWordsComeInOrderAndABlankTakesNoLetter) {
    Start();
    // Set before the game is opened, because the number of rounds and the order of the words are
    // already settled by the first round.
    Shell().appSettings->isDevTestModeEnabled = true;
    auto& game = Open<RebusManager>("rebus");
    AwaitRound(1);
    EXPECT_EQ(game.SESSION_COUNT, static_cast<int>(game.defaultRebusWordsSets.size()));
    EXPECT_EQ(game.currentRebusWordSet.word, "ICE CREAM");
    EXPECT_THAT(game.rebusElements, SizeIs(8));
    // The blank takes a place in the row but is no slot: I, C and E are children 0 to 2, the blank
    // is child 3, and only the 8 letters count as elements.
    EXPECT_EQ(game.rebusContainer->Child(3).name, "space");
    Type("ICECREAM");
    Tap("enterBtn");
    AwaitRound(2);
    EXPECT_EQ(game.currentRebusWordSet.word, game.defaultRebusWordsSets[1].word);
    // Typing the letters without the blank was accepted as the whole word, so the blank is neither
    // asked for nor skipped by a key.
    EXPECT_FALSE(HasHeard("ui/wrong"));
}

TEST_F(Rebus, TheRemoteFlagSwitchesTheWinterTheme) {
    for (const bool winter : {true, false}) {
        // Written before Start, so that each pass begins with its own flag and the second does not
        // keep the winter of the first.
        ThemeFlag(winter);
        Start();
        auto& game = Open<RebusManager>("rebus");
        AwaitRound(1);
        EXPECT_EQ(game.IsChristmas(), winter);
        EXPECT_TRUE(ShowsPicture(winter ? "rebus/winter" : "rebus/backdrop"));
        EXPECT_EQ(Shell().sm->natureSoundSource->clip.Name(),
                  winter ? "rebus/winter" : Shell().sm->InGameSoundtrack.Name());
        const auto& list = winter ? game.christmasRebusWordsSets : game.defaultRebusWordsSets;
        EXPECT_GE(list.size(), winter ? 10u : 15u);
        // Any count above zero is true: the word must come from the list of the theme in play.
        EXPECT_TRUE(
            std::ranges::count(list, game.currentRebusWordSet.word, &RebusManager::RebusWordSet::word));
        Type(game.currentRebusWordSet.word);
        Tap("enterBtn");
        Wait(0.2f);
        EXPECT_TRUE(HasHeard(winter ? "rebus/winter-correct" : "ui/correct"));
        // Unequal to `winter` means that the ordinary sound is heard exactly when the theme is
        // off, so the two sounds never come together.
        EXPECT_NE(HasHeard("ui/correct"), winter);
        // Compares addresses: the stars in use must be the winter object itself, not merely one
        // like it.
        EXPECT_EQ(&*game.starParticleSystem == &*game.winterStarsParticleSystem, winter);
        Quit();
    }
}

TEST_F(Rebus, ASolvedWordStaysSolvedUntilTheNextRound) {
    auto& game = Open<RebusManager>("rebus");
    // A round clip that ends while the cheer is still being spoken.
    game.sessionStartClip = Speech("rebus.yay");
    // The intro's clip stands in for the cheer, being longer than the round clip. It is also heard
    // at the start of the game, which is why two are counted at the end.
    game.jeeKuvoSound = Speech("rebus.intro");
    Await("the first rebus", [&] { return !game.rebusElements.empty(); });
    Type(game.currentRebusWordSet.word);  // While the game's start is spoken.
    // Waits for the number alone, not for canPlay as AwaitRound does, so that Enter is tapped
    // while the round clip still sounds.
    Await("the round", [&] { return game.sessionCounter == 1; });
    Tap("enterBtn");
    EXPECT_TRUE(game.IsSolved());
    Wait(3);  // The round clip is over, and the cheer still goes on.
    // The end of the round clip would normally open play. With the word already solved it must
    // not, or the next two taps would answer again or delete a letter.
    EXPECT_FALSE(game.canPlay);
    Tap("enterBtn");
    Tap("backSpaceBtn");
    EXPECT_NE(Typed().back(), "");
    AwaitRound(2);
    // The second tap on Enter adds no correct sound, so the word is not solved twice.
    EXPECT_EQ(TimesHeard("ui/correct"), 1);
    EXPECT_EQ(TimesHeard("rebus.intro"), 2) << "the start, and one cheer";
    EXPECT_FALSE(game.IsSolved());
}

TEST_F(Rebus, AbsentClipsTakeNoTime) {
    AddChild();
    auto& game = Open<RebusManager>("rebus");
    AwaitRound(1);
    game.incorrectSound = {};
    game.correctSound = {};
    game.jeeKuvoSound = {};
    // Two taps in a row with nothing typed. Each must count as a mistake at once, as there is no
    // clip to hold the second one back.
    Tap("enterBtn");
    Tap("enterBtn");  // No wrong sound to wait for.
    Type(game.currentRebusWordSet.word);
    Tap("enterBtn");
    Await(
        "the word", [&] { return HasHeard(game.currentRebusWordSet.audioClip.Name()); }, 1);
    // Lets the first round close before leaving, so that its two mistakes are in the filed
    // session.
    AwaitRound(2);
    LeaveGame();
    EXPECT_EQ(FiledSessions().at(0)->rounds.at(0).incorrectAnswersCount, 2);
}

}  // namespace
