#pragma once

#include <filesystem>

#include "devtools/DevScreen.h"

namespace Kuvo {

// Collects the names and e-mail addresses of the schools that a downloaded list of a contact portal
// holds: it reads their ids, fetches each one's record from the portal, and writes one row per answer.
class TestEestiEmailCollect final : public Component {
public:
    static constexpr const char* INPUT_FILE = "haridusasutusedjson.txt";
    static constexpr const char* IDS_FILE = "haridusasutused_ids.txt";
    static constexpr const char* OUTPUT_FILE = "haridusasutused_emails.csv";
    static constexpr float MIN_WAIT = 0.5f, MAX_WAIT = 60;

    std::filesystem::path folder;
    std::string urlPrefix;  // of the portal's contact records
    std::filesystem::path outputFile;
    std::vector<std::string> emailRows;  // in the order the answers came
    Ref<Button> writeButton;             // usable once every answer is in

    // Reads the ids and starts a fetch for each; nothing while a collection is under way.
    void Collect();
    // Throws for a missing or malformed list. Writes the ids file.
    std::vector<std::string> LoadJson();
    void LoadEmail(const std::string& id);
    Task<> GetRequest(std::string uri);
    void HandleResponse(const std::string& response);
    void WriteToFile();

    bool IsCollecting() const { return pending > 0; }

private:
    void OnEnabled() override;
    Routine CollectSoon();
    void CreateOutputFileIfMissing();
    void ShowWriteButton();

    int pending = 0;
};

Object& AddSchoolContactsScreen(Object& parent);

}  // namespace Kuvo
