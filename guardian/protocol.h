#pragma once

// What Korvel tells korvel-guardian. Korvel starts it with the read end of a pipe on its
// standard input and keeps the write end; the guardian ends at the end of that pipe, after it
// has given back what was owed then. Korvel writes a whole list each time what it owes changes:
//   owe NAME MUTED LOW HIGH VOLUME...   one output: its name (bytes outside '!'..'~', and '%',
//                                       as %XX), the user's mute flag (0 or 1) and the user's
//                                       volume of every channel; LOW and HIGH bound the volume
//                                       Korvel may have left on each channel (both 0: Korvel's
//                                       silence, whatever the mute flag)
//   end                                 the list is whole; "end" alone: nothing owed
// Volumes are in the sound server's units. A list cut short by Korvel's end is not taken.
// Plain C++, since the guardian has no Qt.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace guardianprotocol {

// Far above what a real line needs: a longer one is thrown away whole.
constexpr std::size_t maxLineBytes = 4096;
// The sound servers' own limit.
constexpr std::size_t maxChannels = 32;
// More outputs than a list may name; those past it are not taken.
constexpr std::size_t maxOutputs = 64;
// Four times the server's 100 %, above what any volume control offers.
constexpr std::uint32_t maxVolume = 4 * 0x10000U;
// A server may give back a volume a little off what it was asked for (PipeWire keeps floats).
constexpr std::uint32_t tolerance = 8;

constexpr char oweWord[] = "owe";
constexpr char endWord[] = "end";

// The guardian's exit statuses.
constexpr int gaveBack = 0;   // what was owed went back, or nothing was owed
constexpr int refused = 2;    // its standard input is no pipe from Korvel
constexpr int unanswered = 3; // the sound server did not take it all in time

struct Owed
{
    std::string name;
    bool muted = false;
    std::uint32_t low = 0;
    std::uint32_t high = 0;
    std::vector<std::uint32_t> volumes;

    friend bool operator==(const Owed &, const Owed &) = default;
};

inline std::string encodeName(std::string_view name)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < '!' || byte > '~' || byte == '%') {
            encoded += '%';
            encoded += digits[byte >> 4];
            encoded += digits[byte & 0xF];
        } else {
            encoded += c;
        }
    }
    return encoded;
}

inline std::string oweLine(const Owed &owed)
{
    std::string line = std::string(oweWord) + ' ' + encodeName(owed.name) + ' '
                       + (owed.muted ? '1' : '0') + ' ' + std::to_string(owed.low) + ' '
                       + std::to_string(owed.high);
    for (const std::uint32_t volume : owed.volumes) {
        line += ' ' + std::to_string(volume);
    }
    return line + '\n';
}

inline std::string listText(const std::vector<Owed> &owed)
{
    std::string text;
    for (const Owed &entry : owed) {
        text += oweLine(entry);
    }
    return text + endWord + '\n';
}

namespace detail {

inline std::optional<std::uint32_t> number(std::string_view field, std::uint32_t max)
{
    if (field.empty() || field.size() > 10 || (field.size() > 1 && field.front() == '0')) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (const char c : field) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    if (value > max) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

inline int hexDigit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Only what encodeName writes: a name that encodes back to its field.
inline std::optional<std::string> decodeName(std::string_view field)
{
    std::string name;
    for (std::size_t at = 0; at < field.size(); ++at) {
        if (field[at] != '%') {
            name += field[at];
            continue;
        }
        if (at + 2 >= field.size()) {
            return std::nullopt;
        }
        const int high = hexDigit(field[at + 1]);
        const int low = hexDigit(field[at + 2]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        name += static_cast<char>(high * 16 + low);
        at += 2;
    }
    if (name.empty() || encodeName(name) != field) {
        return std::nullopt;
    }
    return name;
}

inline std::vector<std::string_view> fields(std::string_view line)
{
    std::vector<std::string_view> found;
    std::size_t start = 0;
    while (start <= line.size()) {
        const std::size_t space = line.find(' ', start);
        const std::size_t end = space == std::string_view::npos ? line.size() : space;
        found.push_back(line.substr(start, end - start));
        if (space == std::string_view::npos || found.size() > maxChannels + 6) {
            break;
        }
        start = space + 1;
    }
    return found;
}

} // namespace detail

struct Line
{
    enum class Kind { Owe, End, Bad };
    Kind kind = Kind::Bad;
    Owed owed;
};

// One line without its line end.
inline Line parseLine(std::string_view line)
{
    using detail::number;
    const Line bad;
    if (line == endWord) {
        return {Line::Kind::End, {}};
    }
    if (line.size() > maxLineBytes) {
        return bad;
    }
    const std::vector<std::string_view> parts = detail::fields(line);
    if (parts.size() < 6 || parts.size() > 5 + maxChannels || parts[0] != oweWord) {
        return bad;
    }
    const auto name = detail::decodeName(parts[1]);
    const auto muted = number(parts[2], 1);
    const auto low = number(parts[3], maxVolume);
    const auto high = number(parts[4], maxVolume);
    if (!name || !muted || !low || !high || *low > *high) {
        return bad;
    }
    Line owe{Line::Kind::Owe, {*name, *muted == 1, *low, *high, {}}};
    for (std::size_t i = 5; i < parts.size(); ++i) {
        const auto volume = number(parts[i], maxVolume);
        if (!volume) {
            return bad;
        }
        owe.owed.volumes.push_back(*volume);
    }
    return owe;
}

// Whether an output as it stands is still at the level Korvel left: every channel within
// LOW..HIGH, and, once Korvel has raised it, not muted since. Anything else is the user's hand.
inline bool atKorvelLevel(const Owed &owed, const std::vector<std::uint32_t> &volumes, bool muted)
{
    if (volumes.empty() || (owed.high > 0 && muted)) {
        return false;
    }
    const std::uint32_t floor = owed.low > tolerance ? owed.low - tolerance : 0;
    const std::uint32_t ceiling = owed.high == 0 ? 0 : owed.high + tolerance;
    for (const std::uint32_t volume : volumes) {
        if (volume < floor || volume > ceiling) {
            return false;
        }
    }
    return true;
}

// Gathers the lines of what Korvel writes into lists, bounded in what it holds.
class Reader
{
public:
    // Takes the bytes as they come; returns whether a whole list has arrived since the last call.
    bool take(std::string_view bytes)
    {
        bool whole = false;
        for (const char c : bytes) {
            if (c != '\n') {
                if (m_line.size() <= maxLineBytes) {
                    m_line += c;
                }
                continue;
            }
            whole = takeLine() || whole;
            m_line.clear();
        }
        return whole;
    }

    // The last whole list.
    const std::vector<Owed> &owed() const { return m_owed; }
    // Lines refused since the start.
    std::size_t refusedLines() const { return m_refused; }

private:
    bool takeLine()
    {
        const Line line = parseLine(m_line);
        switch (line.kind) {
        case Line::Kind::End:
            m_owed = std::move(m_pending);
            m_pending.clear();
            return true;
        case Line::Kind::Owe: {
            const bool named = std::any_of(m_pending.begin(), m_pending.end(),
                                           [&](const Owed &o) { return o.name == line.owed.name; });
            if (!named && m_pending.size() < maxOutputs) {
                m_pending.push_back(line.owed);
                return false;
            }
            break;
        }
        case Line::Kind::Bad:
            break;
        }
        ++m_refused;
        return false;
    }

    std::string m_line;
    std::vector<Owed> m_pending;
    std::vector<Owed> m_owed;
    std::size_t m_refused = 0;
};

} // namespace guardianprotocol
