/*
 * Splits marked-up text into stretches of one colour. The reader goes through the string once: an
 * opening tag pushes a colour on a stack, a closing tag pops it, and other characters join the
 * current stretch in the colour on top. Grey is applied as characters are added, so the stack
 * holds the colours as the markup gave them.
 */
#include "drive/Ink.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>
#include <regex>

#include "engine/draw/Text.h"

namespace {

constexpr std::size_t LONGEST_ENTITY = 10;
constexpr std::string_view FOREGROUND_NAMES[] = {"color", "foreground", "fgcolor"};

// "#RGB", "#RRGGBB" or "#RRRRGGGGBBBB", each perhaps with alpha, as markup gives them.
std::optional<Color> ParseHex(std::string_view value) {
    if (!value.starts_with('#')) return std::nullopt;
    value.remove_prefix(1);
    // Three channels are tried first, which settles the lengths that fit both: 12 digits are RGB
    // with 4 each. 8 digits don't divide by 3 and become RGBA with 2 each; 9 would need 3 each and
    // is refused.
    for (const int channels : {3, 4}) {
        if (value.size() % channels != 0) continue;
        const std::size_t digits = value.size() / channels;
        if (digits != 1 && digits != 2 && digits != 4) continue;
        float parts[4] = {1, 1, 1, 1};
        for (int channel = 0; channel < channels; ++channel) {
            unsigned part = 0;
            const char* begin = value.data() + channel * digits;
            // Stopping short of the end means a character that isn't a hex digit, as in "1g".
            if (std::from_chars(begin, begin + digits, part, 16).ptr != begin + digits) return std::nullopt;
            // Divides by the largest value of that many digits, 15, 255 or 65535, so "F", "FF" and
            // "FFFF" all give 1.
            parts[channel] = static_cast<float>(part) / static_cast<float>((1u << (4 * digits)) - 1);
        }
        return Color{parts[0], parts[1], parts[2], parts[3]};
    }
    return std::nullopt;
}

// The colour that a tag gives what it holds, if any.
std::optional<Color> ForegroundOf(const std::string& tag) {
    static const std::regex ATTRIBUTE(R"re(([A-Za-z_]+)\s*=\s*("([^"]*)"|'([^']*)'))re");
    if (!tag.starts_with("span")) return std::nullopt;
    std::optional<Color> found;
    for (std::sregex_iterator it(tag.begin(), tag.end(), ATTRIBUTE), end; it != end; ++it) {
        // Group 3 is a value in double quotes and group 4 one in single quotes.
        const std::string name = (*it)[1], value = (*it)[3].matched ? (*it)[3] : (*it)[4];
        // When a tag has several of these attributes, the last one decides.
        if (std::ranges::count(FOREGROUND_NAMES, name) > 0) found = ParseHex(value);
    }
    return found;
}

std::string Entity(std::string_view name) {
    static const std::pair<std::string_view, std::string_view> NAMED[] = {
        {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}};
    for (const auto& [known, character] : NAMED) {
        if (name == known) return std::string(character);
    }
    // An unknown name goes back as it was written, so in "a & b; c" the stretch "& b;" taken for
    // an entity loses nothing.
    return "&" + std::string(name) + ";";
}

class Reader {
public:
    Reader(Color base, bool grey) : grey(grey), colors{base} {}

    void Read(std::string_view markup) {
        for (std::size_t at = 0; at < markup.size();) {
            const char next = markup[at];
            const std::size_t end = markup.find(next == '<' ? '>' : ';', at);
            // With no ';' left, `end` is npos and the distance is huge, so the '&' counts as a
            // plain character. A '<' without its '>' is kept as text too.
            const bool isEntity = next == '&' && end - at <= LONGEST_ENTITY;
            if ((next == '<' || isEntity) && end != std::string_view::npos) {
                const std::string_view inside = markup.substr(at + 1, end - at - 1);
                next == '<' ? Tag(inside) : Add(Entity(inside));
                at = end + 1;
            } else {
                Add(std::string(1, next));
                ++at;
            }
        }
    }

    std::vector<Ink> parts;
    bool isColoured = false;

private:
    void Tag(std::string_view tag) {
        if (tag.starts_with('/')) {
            // The base colour is never popped, so a stray closing tag can't empty the stack that
            // Add reads.
            if (colors.size() > 1) colors.pop_back();
        } else if (!tag.ends_with('/')) {
            const std::optional<Color> color = ForegroundOf(std::string(tag));
            isColoured |= color.has_value();
            // A tag without a colour pushes a copy of the one on top, so that its closing tag
            // takes off its own entry and not an outer span's. Self-closing tags push nothing, as
            // no closing tag follows them.
            colors.push_back(color.value_or(colors.back()));
        }
    }

    void Add(const std::string& characters) {
        const Color color = grey ? colors.back().Grey() : colors.back();
        // Compared as hex, so colours that would print alike share a stretch: "a<b>b</b>" stays
        // one. Text arrives byte by byte, but a character of several bytes stays whole, since no
        // tag can fall inside it.
        if (parts.empty() || HexOf(parts.back().color) != HexOf(color)) parts.push_back({"", color});
        parts.back().text += characters;
    }

    bool grey;
    std::vector<Color> colors;
};

}  // namespace

Color InkOf(const Text& text, bool grey) {
    return grey ? text.style.color.Grey() : text.style.color;
}

std::vector<Ink> ColouredParts(const Text& text, bool grey) {
    if (!text.style.markup) return {};
    Reader reader(text.style.color, grey);
    reader.Read(text.text);
    // A single coloured span is enough to return every stretch, the uncoloured ones included.
    return reader.isColoured ? reader.parts : std::vector<Ink>{};
}

// Alpha is left out, and channels beyond 0 to 1 are clamped first so that each fits two digits.
// 0.5 becomes 127.5, rounds to 128 and prints as 80.
std::string HexOf(Color color) {
    const auto byte = [](float channel) {
        return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
    };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}
