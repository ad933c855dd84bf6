/*
 * Turns a saved JSON list of schools into a CSV of names and e-mail addresses. Enabling the
 * component starts a collection one frame later: the ids are read from the list, each id gets a
 * delayed request, and each usable answer becomes a row in memory. The rows reach the output file
 * only through WriteToFile. The pending counter ties the steps together: it rises per request and
 * falls when one ends, and while it is above zero no new collection starts and the Write button is
 * off.
 */
#include "devtools/TestEestiEmailCollect.h"

#include "devtools/TextFormats.h"
#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/Platform.h"

namespace Kuvo {

namespace {

constexpr const char* LOG_PREFIX = "TestEestiEmailCollect: ";

// Accepts 12 and "12" alike, since dump writes an integer as bare digits. Any other type throws,
// which makes Collect refuse the whole list.
std::string IdText(const Json& id) {
    if (id.is_string()) return id.get<std::string>();
    if (id.is_number_integer()) return id.dump();
    throw std::runtime_error("an entry's id is neither a text nor a whole number");
}

}  // namespace

void TestEestiEmailCollect::OnEnabled() {
    CreateOutputFileIfMissing();
    ShowWriteButton();
    StartRoutine(CollectSoon());
}

Routine TestEestiEmailCollect::CollectSoon() {
    co_await NextFrame{};  // once the screen's log listens
    Collect();
}

void TestEestiEmailCollect::CreateOutputFileIfMissing() {
    // Set before the early return, because WriteToFile needs the path whether or not the file was
    // already there.
    outputFile = folder / OUTPUT_FILE;
    std::error_code error;
    // This overload reports trouble through error instead of throwing. A failed check counts as a
    // missing file, and the creation below then logs what is wrong.
    if (std::filesystem::exists(outputFile, error)) return;
    try {
        std::filesystem::create_directories(folder);
        Files::WriteAtomically(outputFile, "");
    } catch (const std::exception& failure) {
        Log::Error("{}Could not create {}: {}", LOG_PREFIX, outputFile.string(), failure.what());
    }
}

void TestEestiEmailCollect::Collect() {
    if (IsCollecting()) return;
    if (urlPrefix.empty()) {
        Log::Error("{}The setting developer.schoolsUrl gives no address to ask", LOG_PREFIX);
        return;
    }
    std::vector<std::string> ids;
    try {
        ids = LoadJson();
    } catch (const std::exception& error) {
        Log::Error("{}The list of schools cannot be read: {}", LOG_PREFIX, error.what());
        return;
    }
    // Cleared only once the list has been read, so a bad list leaves the rows of the previous
    // collection in place.
    emailRows.clear();
    Log::Info("{}Fetching {} schools", LOG_PREFIX, ids.size());
    for (const std::string& id : ids) LoadEmail(id);
    ShowWriteButton();
}

// Takes the ids of the children, not of the entries themselves: [{"id": 1, "child_objects":
// [{"id": 7}, {"id": "a"}]}] gives "7" and "a". Children without an id are passed over, and an id
// met twice is kept twice.
std::vector<std::string> TestEestiEmailCollect::LoadJson() {
    const std::filesystem::path input = folder / INPUT_FILE;
    const std::optional<std::string> text = Files::Read(input);
    if (!text) throw std::runtime_error("there is no file " + input.string());
    const Json list = ParseJson(*text);
    if (!list.is_array()) throw std::runtime_error(input.string() + " holds no list");
    std::vector<std::string> ids;
    for (const Json& entry : list) {
        // An entry that is not an object has no keys to search, so it gets end() and is skipped by
        // the next test.
        const auto children = entry.is_object() ? entry.find("child_objects") : entry.end();
        if (children == entry.end() || !children->is_structured()) continue;
        for (const Json& child : *children) {
            if (child.is_object() && child.contains("id")) ids.push_back(IdText(child.at("id")));
        }
    }
    std::string lines;
    for (const std::string& id : ids) lines += id + '\n';
    // Written before the first request goes out; if this throws, Collect stops without fetching
    // anything.
    Files::WriteAtomically(folder / IDS_FILE, lines);
    return ids;
}

void TestEestiEmailCollect::LoadEmail(const std::string& id) {
    ++pending;
    GetRequest(urlPrefix + Url::Encode(id) + ".et.json");
}

// Takes uri by value because the coroutine goes on after LoadEmail's temporary string is gone.
Task<> TestEestiEmailCollect::GetRequest(std::string uri) {
    co_await Seconds{Random::Range(MIN_WAIT, MAX_WAIT)};  // spread over a minute, not all at once
    const HttpResponse response = co_await Platform::Current().http.Send({.url = uri});
    if (response.Succeeded()) {
        HandleResponse(response.body);
    } else {
        Log::Error("Error: {} ({})", response.Error(), uri);
    }
    // Counted down after the answer is handled and after a failure too, so the last request to
    // end, whatever its outcome, makes the button usable with all rows in place.
    --pending;
    ShowWriteButton();
}

void TestEestiEmailCollect::HandleResponse(const std::string& response) {
    const Json record = TryParseJson(response);
    // The order matters: keys can be looked up only in an object, and a const record may be
    // indexed only with a key it contains.
    if (!record.is_object() || !record.contains("title") || !record.contains("e_mail") ||
        !record["title"].is_string() || !record["e_mail"].is_string()) {
        Log::Error("{}An answer holds no \"title\" and \"e_mail\"", LOG_PREFIX);
        return;
    }
    const std::string row = DevFormats::CsvCell(record["title"].get<std::string>()) + ", " +
                            DevFormats::CsvCell(record["e_mail"].get<std::string>());
    Log::Info("{}{}", LOG_PREFIX, row);
    emailRows.push_back(row);
}

// Replaces the whole file with the current rows and keeps them in memory, so a second click writes
// the same content again.
void TestEestiEmailCollect::WriteToFile() {
    std::string lines;
    for (const std::string& row : emailRows) lines += row + '\n';
    try {
        Files::WriteAtomically(outputFile, lines);
        Log::Info("{}Wrote {} rows to {}", LOG_PREFIX, emailRows.size(), outputFile.string());
    } catch (const std::exception& error) {
        Log::Error("{}Could not write {}: {}", LOG_PREFIX, outputFile.string(), error.what());
    }
}

void TestEestiEmailCollect::ShowWriteButton() {
    // The button is stored late in AddSchoolContactsScreen, so a call may find none yet.
    if (!writeButton) return;
    writeButton->interactable = !IsCollecting();
    writeButton->object().grey = IsCollecting();
}

Object& AddSchoolContactsScreen(Object& parent) {
    DevScreen screen(parent, "SchoolContacts", "School contacts");
    auto& collector = screen.Root().Add<TestEestiEmailCollect>();
    collector.folder = DevSettings::Folder("developer.schoolsFolder", "schools");
    collector.urlPrefix = DevSettings::Address("developer.schoolsUrl");
    screen.AddNote("Reads the list in");
    screen.AddNote(collector.folder.string());
    screen.AddNote("and asks " + (collector.urlPrefix.empty() ? "no address" : collector.urlPrefix));
    screen.AddButton("Collect", [&collector] { collector.Collect(); }, &collector);
    collector.writeButton = screen.AddButton("Write", [&collector] { collector.WriteToFile(); }, &collector);
    return screen.Root();
}

}  // namespace Kuvo
