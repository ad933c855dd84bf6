/*
 * Holds the parts of Desktop that need little from the system: saving pictures, sharing by way of
 * the clipboard, and the queue of incoming links. The queue is touched only under linksMutex,
 * since links may arrive on any thread.
 */
#include "platform/Desktop.h"

#include "engine/core/Log.h"
#include "platform/Files.h"

namespace fs = std::filesystem;

std::optional<fs::path> Desktop::SaveToGallery(const std::string& album, const std::string& fileName,
                                               std::string_view bytes) const {
    try {
        // Names without separators keep the file inside its album folder. The throw ends in the
        // catch below, so a bad name gives nothing, just as a failed write does.
        if (!Files::IsPlainName(album) || !Files::IsPlainName(fileName))
            throw std::invalid_argument(fileName);
        const fs::path folder = PicturesFolder() / album;
        fs::create_directories(folder);
        const fs::path file = Files::UnusedName(folder / fileName);
        Files::WriteAtomically(file, bytes);
        return file;
    } catch (const std::exception& error) {
        Log::Error("Desktop: Failed to save to the gallery. {}", error.what());
        return std::nullopt;
    }
}

std::string ShareMessage::AsText() const {
    std::string joined;
    for (const std::string* line : {&title, &subject}) {
        if (!line->empty()) joined += *line + "\n";
    }
    // Text and link share the last line, with a space only when both are there: title "A", text
    // "Hi" and link "u" give "A\nHi u".
    return joined + text + (text.empty() || url.empty() ? "" : " ") + url;
}

Task<std::optional<std::string>> Desktop::Share(ShareMessage message) {
    SetClipboard(message.AsText());
    co_return "clipboard";
}

void Desktop::ReceiveLink(std::string url) {
    const std::scoped_lock lock(linksMutex);
    links.push_back(std::move(url));
}

bool Desktop::HasLink() {
    const std::scoped_lock lock(linksMutex);
    return !links.empty();
}

std::optional<std::string> Desktop::TakeLink() {
    const std::scoped_lock lock(linksMutex);
    if (links.empty()) return std::nullopt;
    std::string link = std::move(links.front());
    links.pop_front();
    return link;
}
