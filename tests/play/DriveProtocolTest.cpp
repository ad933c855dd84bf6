#include "drive/Commands.h"
#include "platform/Json.h"
#include "support/PlayTest.h"

using testing::Contains;

namespace {

struct DriveProtocol : PlayTest {
    Json Send(const std::string& line) { return Json::parse(RunCommand(*driver, line)); }
};

TEST_F(DriveProtocol, AGameIsOpenedFromTheTutorialSeenHeardAndTapped) {
    skipsTutorial = false;
    Start();
    EXPECT_THAT(Send("games").at("games"),
                Contains(Json{{"id", "pairs_chick"}, {"scene", "PairsChick"}, {"level", 1}}));
    EXPECT_EQ(Send("open pairs_chick"), Json::object());
    Send("wait 6");
    const Json seen = Send("look");
    EXPECT_EQ(seen.at("scene"), "PairsChick");
    EXPECT_EQ(seen.at("problems"), Json::array());
    EXPECT_THAT(seen.at("heard"),
                Contains(Json{{"clip", "pairs.intro"}, {"text", Speech("pairs.intro").Words()}}));

    const std::vector<int> card = seen.at("targets").at(0).at("rect");
    Send(fmt::format("down {} {} 3", card[0] + card[2] / 2, card[1] + card[3] / 2));
    Send("up 3");
    EXPECT_EQ(Send("look").at("heard").at(0).at("clip"), "ui/flip");

    const double before = Send("look").at("time");
    for (const char* command : {"pause", "wait 5", "resume"}) Send(command);
    EXPECT_EQ(Send("look").at("time"), before);
    Send("shot " + (data.path / "a shot.png").string());
    EXPECT_TRUE(data.Read("a shot.png").starts_with("\x89PNG"));
}

TEST_F(DriveProtocol, ABadCommandAnswersWithAnErrorAndChangesNothing) {
    Start();
    for (const char* command : {"", "jump", "wait", "wait -1", "tap 1", "tap a b", "open nothing",
                                "shot /no/such/folder.png", "mic /no/such.wav"}) {
        EXPECT_TRUE(Send(command).contains("error")) << command;
    }
    EXPECT_EQ(Send("look").at("scene"), "Menu");
}

}  // namespace
