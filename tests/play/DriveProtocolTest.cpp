/*
 * Controls the app through text commands, mixed with the fixture's own taps. Each command line
 * goes to RunCommand, and its answer is parsed as JSON: commands such as "open" and "key" answer
 * with an empty object, a refused one with an "error", and "look" with a description of the scene.
 * The sounds, events and opened links in a look are those since the previous one, so a test keeps
 * an answer it needs more than once.
 */
#include "drive/Commands.h"
#include "engine/ui/InputField.h"
#include "framework/kit/Kit.h"
#include "platform/Json.h"
#include "support/PlayTest.h"

using testing::Contains;

namespace {

struct DriveProtocol : PlayTest {
    // An answer that is not valid JSON makes the parser throw, which fails the test that sent the
    // command.
    Json Send(const std::string& line) { return Json::parse(RunCommand(*driver, line)); }
};

TEST_F(DriveProtocol, AGameIsOpenedFromTheTutorialSeenHeardAndTapped) {
    // Has to be set before the start.
    skipsTutorial = false;
    Start();
    EXPECT_THAT(Send("games").at("games"),
                Contains(Json{{"id", "pairs_chick"}, {"scene", "PairsChick"}, {"level", 1}}));
    EXPECT_EQ(Send("open pairs_chick"), Json::object());
    Send("wait 6");
    const Json seen = Send("look");
    EXPECT_EQ(seen.at("scene"), "PairsChick");
    EXPECT_EQ(seen.at("problems"), Json::array());
    Json heard = seen.at("heard");
    // Contains compares whole objects, and the moment at which a clip began is not known
    // beforehand, so it is taken out.
    for (Json& clip : heard) clip.erase("at");
    // The answer gives lengths to the millisecond: a clip of 2.34567 seconds is told as 2.346.
    const double length = std::round(Speech("pairs.intro").Length() * 1000.0) / 1000;
    EXPECT_THAT(heard, Contains(Json{{"clip", "pairs.intro"},
                                     {"text", Speech("pairs.intro").Words()},
                                     {"length", length},
                                     {"volume", 1.0}}));

    const std::vector<int> card = seen.at("targets").at(0).at("rect");
    // The rectangle is left, top, width and height, so [100, 40, 60, 80] is pressed at 130 80. The
    // last number ties this press to the "up" that releases it.
    Send(fmt::format("down {} {} 3", card[0] + card[2] / 2, card[1] + card[3] / 2));
    Send("up 3");
    const Json afterFlip = Send("look");
    EXPECT_EQ(afterFlip.at("heard").at(0).at("clip"), "ui/flip");
    EXPECT_GT(afterFlip.at("heard").at(0).at("at"), seen.at("time"));
    EXPECT_LE(afterFlip.at("heard").at(0).at("at"), afterFlip.at("time"));

    // While paused, even a wait of 5 leaves the app's clock where it was.
    const double before = Send("look").at("time");
    for (const char* command : {"pause", "wait 5", "resume"}) Send(command);
    EXPECT_EQ(Send("look").at("time"), before);
    // The space in the name checks that the path is taken whole, not cut at the first blank. The
    // file is recognised by the first four bytes of the PNG signature.
    Send("shot " + (data.path / "a shot.png").string());
    EXPECT_TRUE(data.Read("a shot.png").starts_with("\x89PNG"));
}

Json Named(const Json& list, const char* label, const std::string& name) {
    for (const Json& entry : list) {
        if (entry.at(label) == name) return entry;
    }
    // Becomes a JSON null, on which at() throws, so a missing entry fails the test at the lookup.
    return nullptr;
}

TEST_F(DriveProtocol, ALookTellsColoursAlphasTurnsVolumesAndTheEventsLogged) {
    Start();
    // Covers double and single quotes, a colour of six digits and one of three, where #0f0 means
    // #00FF00, and an escaped ampersand. The text between the two spans must take the label's own
    // colour.
    const std::string words = R"(<span color="#FF7A59">Kuvo</span> &amp; <span foreground='#0f0'>me</span>)";
    Object& sign = Scenes().Active().root.AddChild("sign", {.size = {150, 40}, .rotation = 30});
    Kit::Label(sign, words, FILL, {.color = Color::Hex(0x102030), .markup = true});
    // The picture has no turn of its own; the 30 reported for it comes from the sign it hangs on.
    Kit::Image(sign, Picture("ui/download"), FILL, Colors::WHITE.WithAlpha(0.5f));
    Wait(0.1f);

    const Json seen = Send("look");
    EXPECT_EQ(Named(seen.at("texts"), "text", words).at("color"), "#102030");
    EXPECT_EQ(Named(seen.at("texts"), "text", words).at("spans"),
              Json::parse(R"([{"text": "Kuvo", "color": "#FF7A59"}, {"text": " & ", "color": "#102030"},
                              {"text": "me", "color": "#00FF00"}])"));
    const Json picture = Named(seen.at("pictures"), "name", "ui/download");
    EXPECT_EQ(picture.at("alpha"), 0.5);
    EXPECT_EQ(picture.at("turn"), 30);

    Tap("settings");
    PassGate();
    Tap("sound");
    Tap("music");
    const Json heardAndLogged = Send("look");
    EXPECT_THAT(heardAndLogged.at("events"),
                Contains(Json{{"name", "button_press"}, {"params", {{"Menu", "sound_setting_button"}}}}));
    // With the sound off, a clip is still reported as heard, but at volume 0.
    EXPECT_EQ(heardAndLogged.at("heard").back().at("volume"), 0);
    EXPECT_EQ(Send("look").at("events"), Json::array());
}

TEST_F(DriveProtocol, ABadCommandAnswersWithAnErrorAndChangesNothing) {
    Start();
    // Covers unknown commands, missing, negative and non-numeric arguments, an unknown game, paths
    // that cannot be written, and unknown keys. "key return" fails although "key Return" works:
    // key names depend on case.
    for (const char* command :
         {"", "jump", "wait", "wait -1", "tap 1", "tap a b", "open nothing", "shot /no/such/folder.png",
          "mic /no/such.wav", "key", "key Tab", "key return"}) {
        EXPECT_TRUE(Send(command).contains("error")) << command;
    }
    EXPECT_EQ(Send("look").at("scene"), "Menu");
}

TEST_F(DriveProtocol, KeysReachTheFocusedFieldAndTheEngine) {
    Start();
    Start();  // The first start shows no profile button.
    std::vector<Key> pressed;
    driver->app.engine.input.keyPressed.Add([&](Key key) { pressed.push_back(key); });
    Tap("ProfileButton");
    Tap("ProfileIntroConfirm");
    Tap("NewProfile");
    Tap("Name");
    Send("type Mia");
    for (const char* key : {"BackSpace", "Left", "Right", "Left"})
        EXPECT_EQ(Send(fmt::format("key {}", key)), Json::object());
    Send("type x");
    const InputField& name = Target("Name").object->Get<InputField>();
    // "Mia" loses its last letter and becomes "Mi"; Left, Right, Left then leave the cursor after
    // the "M", where the "x" goes in.
    EXPECT_EQ(name.Value(), "Mxi");
    for (const char* key : {"Up", "Down", "Escape", "Return"}) Send(fmt::format("key {}", key));
    EXPECT_EQ(Input().Focus(), nullptr) << "Return ends the typing";
    // The engine hears the keys even while the field has the focus. Letters sent with "type" are
    // not among them.
    EXPECT_THAT(pressed, testing::ElementsAre(Key::Backspace, Key::Left, Key::Right, Key::Left, Key::Up,
                                              Key::Down, Key::Escape, Key::Enter));
}

TEST_F(DriveProtocol, ALookTellsTheLinksOpenedSinceTheLastOne) {
    Start("Estonian");
    EXPECT_EQ(Send("look").at("opened"), Json::array());
    for (const char* name : {"ProfileIntroConfirm", "SignIn", "LoginGoogle", "TermsAdult", "TermsPrivacy"})
        Tap(name);
    const Json opened = Send("look").at("opened");
    // Five buttons were tapped, but only the last one opened a link.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_THAT(opened.at(0).get<std::string>(), testing::EndsWith("privacy.html"));
    EXPECT_EQ(Send("look").at("opened"), Json::array());
}

}  // namespace
