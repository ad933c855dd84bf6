/*
 * Turns one line of text into calls on the driver and the outcome into one line of JSON. The line
 * is wrapped in an argument reader that takes off the command's name first; the chosen branch then
 * pulls its numbers or text from the same stream, so the order of reading matters. Bad input is
 * thrown as an exception from whatever depth finds it and becomes an answer with an "error" key. A
 * "look" also empties the driver's lists of sounds, links, problems and events, so each entry is
 * reported once.
 */
#include "drive/Commands.h"

#include <sstream>

#include "drive/Driver.h"
#include "engine/audio/Microphone.h"
#include "localization/catalogue/GameSettings.h"
#include "platform/Json.h"

namespace {

constexpr float LONGEST_WAIT = 24 * 60 * 60;
constexpr std::pair<std::string_view, Key> KEY_NAMES[] = {
    {"BackSpace", Key::Backspace}, {"Return", Key::Enter}, {"Escape", Key::Escape}, {"Left", Key::Left},
    {"Right", Key::Right},         {"Up", Key::Up},        {"Down", Key::Down},
};

// The match is exact, case and trailing spaces included, so "return" is refused.
Key KeyNamed(const std::string& name) {
    for (const auto& [known, key] : KEY_NAMES) {
        if (known == name) return key;
    }
    throw std::runtime_error("unknown key '" + name + "'");
}

// The words of a command after its name.
class Arguments {
public:
    // A blank line leaves the name empty, and Execute then rejects it as an unknown command.
    explicit Arguments(const std::string& line) : words(line) { words >> name; }

    float Number() {
        float value = 0;
        if (!(words >> value)) throw std::runtime_error(name + " needs a number");
        return value;
    }
    // Braces evaluate from left to right, so x is read before y; as arguments in parentheses the
    // two reads could swap.
    Vec2 Point() { return {Number(), Number()}; }
    // The finger is optional: after "down 10 20" the stream is at its end and finger 0 is meant,
    // while "down 10 20 3" gives 3. Anything there that isn't a number throws.
    int Finger() { return (words >> std::ws).eof() ? 0 : Round(Number()); }
    std::string Rest() {
        std::string rest;
        // Drops just the one separator after the name, so further spaces belong to the argument:
        // "type  a" with two spaces types " a".
        words.ignore();
        if (!std::getline(words, rest) || rest.empty()) throw std::runtime_error(name + " needs an argument");
        return rest;
    }

    std::string name;

private:
    std::istringstream words;
};

// Seconds to the millisecond, and shares to the thousandth.
double InThousandths(double value) {
    // Also hides the stray digits of a float widened to double: 0.1f would print as
    // 0.10000000149011612 and comes out as 0.1.
    return std::round(value * 1000.0) / 1000;
}

Json Listed(const std::vector<Seen>& things, const char* label,
            const std::function<void(const Seen&, Json&)>& more = {}) {
    Json list = Json::array();
    for (const Seen& seen : things) {
        const Vec2 corner = seen.rect.min, size = seen.rect.Size();
        // The rect is x, y, width, height, not two corners. The entry is a reference into the
        // list, valid until the next one is appended, so `more` has to finish with it in this
        // round.
        Json& entry = list.emplace_back(Json{
            {label, seen.name}, {"rect", {Round(corner.x), Round(corner.y), Round(size.x), Round(size.y)}}});
        if (more) more(seen, entry);
    }
    return list;
}

void AddInk(const Seen& text, Json& entry) {
    entry["color"] = HexOf(text.color);
    // Without "spans" the whole text has the one "color".
    if (text.parts.empty()) return;
    Json& spans = entry["spans"] = Json::array();
    for (const Ink& part : text.parts) spans.push_back({{"text", part.text}, {"color", HexOf(part.color)}});
}

void AddLook(const Seen& picture, Json& entry) {
    entry["alpha"] = InThousandths(picture.alpha);
    // A turn of -0.04 is rounded to -0.0, and adding 0.0 makes that 0.0.
    entry["turn"] = std::round(picture.turn * 10.0) / 10 + 0.0;  // Never "-0.0".
}

Json Events(Driver& driver) {
    Json events = Json::array();
    for (const Logged& logged : driver.TakeLogged()) {
        Json parameters = Json::object();
        // An event without a parameter keeps "params" as an empty object. The visit keeps the
        // type, so an int stays a JSON number.
        if (!logged.parameter.empty())
            std::visit([&](const auto& value) { parameters[logged.parameter] = value; }, logged.value);
        events.push_back({{"name", logged.name}, {"params", parameters}});
    }
    return events;
}

Json Look(Driver& driver) {
    // One sight serves the targets, texts and pictures, so all three describe the same moment; no
    // frame runs while the answer is put together.
    const Sight sight = Sight::Take();
    Json heard = Json::array();
    for (const Heard& clip : driver.TakeHeard())
        heard.push_back({{"clip", clip.clip},
                         {"text", clip.text},
                         {"at", InThousandths(clip.at)},
                         {"length", InThousandths(clip.length)},
                         {"volume", InThousandths(clip.volume)}});
    return {{"time", InThousandths(Time::Now())},
            {"scene", driver.SceneName()},
            {"targets", Listed(sight.targets, "name")},
            {"texts", Listed(sight.texts, "text", AddInk)},
            {"pictures", Listed(sight.pictures, "name", AddLook)},
            {"heard", heard},
            {"opened", driver.TakeOpened()},
            {"problems", driver.TakeProblems()},
            {"events", Events(driver)}};
}

Json Games(const Driver& driver) {
    Json games = Json::array();
    for (const GameSettings* game : driver.Games()) {
        games.push_back(
            {{"id", game->productId}, {"scene", game->sceneName}, {"level", Driver::LevelOfTile(*game)}});
    }
    return {{"games", games}};
}

// Each branch reads its arguments before it calls the driver, so a missing number or text leaves
// the app untouched. Words left over after the last argument are ignored. Commands other than
// "look" and "games" answer with an empty object.
Json Execute(Driver& driver, Arguments& arguments) {
    const std::string& command = arguments.name;
    if (command == "look") return Look(driver);
    if (command == "games") return Games(driver);
    if (command == "wait") {
        const float seconds = arguments.Number();
        // Both ends are allowed; 0 runs no frame at all.
        if (seconds < 0 || seconds > LONGEST_WAIT)
            throw std::runtime_error("wait takes from 0 seconds to a day");
        driver.Wait(seconds);
    } else if (command == "tap") {
        driver.Tap(arguments.Point());
    } else if (command == "down" || command == "move") {
        // Read in its own statement because the point must leave the stream before the finger
        // does, and the arguments of one call have no fixed order.
        const Vec2 point = arguments.Point();
        (driver.*(command == "down" ? &Driver::Down : &Driver::Move))(point, arguments.Finger());
    } else if (command == "up") {
        driver.Up(arguments.Finger());
    } else if (command == "type") {
        driver.Type(arguments.Rest());
    } else if (command == "key") {
        driver.Press(KeyNamed(arguments.Rest()));
    } else if (command == "shot") {
        driver.Shot(arguments.Rest());
    } else if (command == "open") {
        driver.Open(arguments.Rest());
    } else if (command == "pause" || command == "resume") {
        driver.app.engine.SetPaused(command == "pause");
    } else if (command == "link") {
        driver.app.platform.desktop->ReceiveLink(arguments.Rest());
    } else if (command == "mic") {
        Mic().UseFile(arguments.Rest());
    } else if (command != "quit") {
        // "quit" is let through to the empty answer and ends nothing here; that is left to the
        // caller.
        throw std::runtime_error("unknown command '" + command + "'");
    }
    return Json::object();
}

}  // namespace

std::string RunCommand(Driver& driver, const std::string& line) {
    Json answer;
    try {
        Arguments arguments(line);
        answer = Execute(driver, arguments);
    } catch (const std::exception& error) {
        answer = {{"error", error.what()}};
    }
    // An indent of -1 keeps the answer on one line, with line breaks inside strings escaped.
    // Invalid UTF-8 is replaced, because by default dump throws on it, and here that would be
    // outside the try.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}
