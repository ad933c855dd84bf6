#include "drive/Monkey.h"

#include <unistd.h>

#include <fstream>

#include "engine/audio/Microphone.h"
#include "engine/draw/Stage.h"
#include "localization/catalogue/GameSettings.h"
#include "shell/MainGameManager.h"
#include "voice/WavFileWriter.h"

namespace {

constexpr float AIMED_SHARE = 0.8f;
constexpr float LEAVING_HOLD = 0.5f;  // The back button's guard inside games.
constexpr std::array<Vec2, 8> WINDOWS{
    {{320, 240}, {480, 320}, {800, 480}, {1024, 768}, {1280, 720}, {1280, 800}, {1920, 1080}, {2400, 1080}}};
constexpr const char* TYPED[] = {
    "Mia", "a@example.com", "01/02/2020", "Ünï-çødé ಕ್ಷ 🙂", "<b>&\"%s{}\\", "../.."};
constexpr Key KEYS[] = {Key::Backspace, Key::Delete, Key::Enter, Key::Tab,  Key::Escape, Key::Left,
                        Key::Right,     Key::Up,     Key::Down,  Key::Home, Key::End};
// Links that no sign-in ever sent, and some that look almost right.
constexpr const char* ODD_LINKS[] = {
    "kuvo://signin",
    "kuvo://signin?code=",
    "kuvo://signin?code=%ZZ%&state=\x01",
    "kuvo://signin?error=access_denied&error_description=%E2%9C%97",
    "kuvo://signin?code=forged-grant-code&code=again",
    "kuvo://",
    "https://example.invalid/?code=1#code=2",
    "not a link at all",
    "kuvo://signin/../../etc/passwd?code=..%2F..",
    "",
};
constexpr const char* ODD_RECORDINGS[] = {"silence.wav", "empty.wav",  "loud.wav",
                                          "long.wav",    "broken.wav", "absent.wav"};

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Recordings that a microphone could hardly make: silent, empty, clipped and stereo, long, and not sound.
void WriteOddRecordings(const std::filesystem::path& folder, std::mt19937& chance) {
    std::filesystem::create_directories(folder);
    WriteFile(folder / "silence.wav", WavFileWriter::Encode({std::vector<float>(16000), 16000, 1}));
    WriteFile(folder / "empty.wav", WavFileWriter::Encode({{}, 44100, 1}));
    Samples loud{{}, 8000, 2};
    for (int sample = 0; sample < 8000 * 2 * 3; ++sample)
        loud.values.push_back(sample / 40 % 2 ? 4.0f : -4.0f);
    WriteFile(folder / "loud.wav", WavFileWriter::Encode(loud));
    Samples noise{{}, 22050, 1};
    std::uniform_real_distribution<float> level(-1, 1);
    for (int sample = 0; sample < 22050 * 20; ++sample) noise.values.push_back(level(chance));
    WriteFile(folder / "long.wav", WavFileWriter::Encode(noise));
    WriteFile(folder / "broken.wav", "RIFF\x10\0\0\0WAVEfmt ");
}

MainGameManager& Shell() {
    return *MainGameManager::Instance;
}

bool IsInMenu() {
    return Scenes().Active().name == MainGameManager::MENU_SCENE && !Shell().isInGame;
}

}  // namespace

Monkey::Monkey(Driver& driver, unsigned seed)
    : driver(driver),
      chance(seed),
      recordings(std::filesystem::temp_directory_path() / fmt::format("kuvo-monkey-{}-{}", getpid(), seed)) {
    WriteOddRecordings(recordings, chance);
}

Monkey::~Monkey() {
    if (screen) driver.frameRunner = {};
    std::error_code ignored;
    std::filesystem::remove_all(recordings, ignored);
}

Vec2 Monkey::WindowSize(unsigned seed) {
    std::mt19937 sizes(seed);
    // Mostly a device's own shape, now and then any shape between the smallest and the widest.
    if (sizes() % 4 != 0) return WINDOWS[sizes() % WINDOWS.size()];
    return {std::uniform_int_distribution(320, 2400)(sizes), std::uniform_int_distribution(240, 1080)(sizes)};
}

void Monkey::DrawEachFrame() {
    const Vec2 size = Scenes().screenSize;
    screen = std::make_unique<Raster>(Round(size.x), Round(size.y));
    driver.frameRunner = [this] {
        driver.app.engine.Step();
        if (!driver.app.engine.IsPaused())
            compositor.Update(screen->Surface(), Scenes().screenSize, CollectDrawItems(false));
    };
}

Vec2 Monkey::Anywhere() {
    return Scenes().screenSize * Vec2{Between(0, 1), Between(0, 1)};
}

Vec2 Monkey::PickSpot() {
    std::vector<Seen> targets = Sight::Take().targets;
    const auto back = std::ranges::find(targets, "back", &Seen::name);
    const Rect spared = sparesBackButton && back != targets.end() ? back->rect : Rect{};
    Vec2 spot = Anywhere();
    if (!targets.empty() && Between(0, 1) < AIMED_SHARE) {
        const Rect& rect = AnyOf(targets).rect;
        spot = rect.min + rect.Size() * Vec2{Between(0.1f, 0.9f), Between(0.1f, 0.9f)};
    }
    return spared.Contains(spot) ? Scenes().screenSize * 0.5f : spot;
}

int Monkey::Act() {
    const int events = roams ? Wander() : Gesture(PickSpot());
    // Mostly a flurry; sometimes long enough for Kuvo to finish a sentence.
    driver.Wait(Between(0, 1) < 0.08f ? Between(0.5f, 3) : Between(0, 0.15f));
    CountGames();
    tally.events += events;
    return events;
}

// Stays in a game for a few gestures or for many, then holds the back button; in the menu it sometimes
// starts a game in one go, while its taps find the tiles now and then by themselves.
int Monkey::Wander() {
    const float mood = Between(0, 1);
    if (Shell().isInGame && mood < 0.03f) return LeaveGame();
    if (IsInMenu() && mood < 0.05f) return OpenAnyGame();
    return Gesture(PickSpot());
}

int Monkey::LeaveGame() {
    const std::vector<Seen> targets = Sight::Take().targets;
    const auto back = std::ranges::find(targets, "back", &Seen::name);
    if (back == targets.end()) return Gesture(PickSpot());
    LetGo();
    // Now and then a little too short to leave.
    driver.Hold(back->Center(),
                Between(0, 1) < 0.15f ? Between(0.1f, 0.45f) : Between(LEAVING_HOLD + 0.05f, 1));
    if (!Shell().isInGame) ++tally.backOuts;
    return 2;
}

int Monkey::OpenAnyGame() {
    const std::vector<GameSettings*> games = driver.Games();
    if (games.empty()) return 0;
    LetGo();
    try {
        driver.Open(AnyOf(games)->productId);
        ++tally.opens;
    } catch (const std::runtime_error&) {
        // The menu was not there to start it from: the driver refuses, as it would a person.
    }
    return 2;
}

void Monkey::CountGames() {
    const void* game = Shell().isInGame ? Shell().currentGameSettings : nullptr;
    if (game && game != lastGame) ++tally.gamesOpened;
    lastGame = game;
}

int Monkey::Gesture(Vec2 spot) {
    const float kind = Between(0, 100);
    if (kind < 46) {
        driver.Tap(spot);
        return 2;
    }
    if (kind < 66) {
        const int moves = Round(Between(2, 14));
        driver.Drag(spot, PickSpot(), static_cast<float>(moves) / Clock::FRAMES_PER_SECOND);
        return moves + 2;
    }
    if (kind < 72) {
        driver.Hold(spot, Between(0.2f, 0.9f));
        return 2;
    }
    return kind < 86 ? Fingers(spot, kind) : Disturb(spot, kind);
}

// The other fingers stay down across other gestures.
int Monkey::Fingers(Vec2 spot, float kind) {
    const int finger = 1 + static_cast<int>(chance() % (FINGERS - 1));
    if (kind < 77) {
        driver.Down(spot, finger);
    } else if (kind < 80) {
        driver.Move(spot, finger);
    } else {
        driver.Up(finger);
    }
    return 1;
}

int Monkey::Disturb(Vec2 spot, float kind) {
    if (kind < 91) {
        driver.Press(AnyOf(KEYS));
    } else if (kind < 95 || (!pauses && kind >= 98)) {
        driver.Type(AnyOf(TYPED));
    } else if (kind < 97) {
        driver.app.platform.desktop->ReceiveLink(AnyOf(ODD_LINKS));
    } else if (kind < 98) {
        return HandOddRecording();
    } else {
        driver.Down(spot);
        driver.app.engine.SetPaused(true);
        driver.Wait(Between(0, 45));
        driver.app.engine.SetPaused(false);
        driver.Up();
        return 4;
    }
    return 1;
}

int Monkey::HandOddRecording() {
    try {
        Mic().UseFile(recordings / AnyOf(ODD_RECORDINGS));
    } catch (const std::runtime_error&) {
        // Not sound at all: the driver refuses it, as it does on its command line.
    }
    return 1;
}

void Monkey::LetGo() {
    for (int finger = FINGERS - 1; finger >= 0; --finger) driver.Up(finger);
}
