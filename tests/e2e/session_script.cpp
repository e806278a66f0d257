/*
 * Turns session scripts and the table of screen texts into data for the tests. Both kinds of file
 * go through one line reader, which splits each line into words and keeps its number, so that an
 * error can name the file and line. The script reader then sorts lines into settings and steps and
 * checks their word counts, while the text table becomes a map from name to text. Lookups by name
 * share one such map, read once for the whole process.
 */
#include "session_script.hpp"

#include "program_run.hpp"
#include "screen_texts.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace zelvaronic::e2e {

namespace {

struct Line {
    int number = 0;
    std::vector<std::string> words;
    std::string comment;
};

[[noreturn]] void fail(const std::string& path, int line, const std::string& what) {
    throw std::runtime_error(path + ":" + std::to_string(line) + ": " + what);
}

// '\0' stands for an unknown escape, so no escape can produce a NUL character.
char unescaped(char c) {
    switch (c) {
        case 'r': return '\r';
        case 'n': return '\n';
        case 't': return '\t';
        case 'e': return '\x1b';
        case '\\':
        case '"': return c;
        default: return '\0';
    }
}

// Only spaces separate words, and a quote opens a text only at the start of a word: ab"c stays one
// bare word, quote included. An empty text "" still counts as a word.
std::vector<std::string> words_of(const std::string& text, const std::string& path, int line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    for (;;) {
        while (i < text.size() && text[i] == ' ') ++i;
        if (i == text.size()) return words;
        std::string word;
        if (text[i] != '"') {
            while (i < text.size() && text[i] != ' ') word += text[i++];
            words.push_back(word);
            continue;
        }
        for (++i;; ++i) {
            if (i == text.size()) fail(path, line, "a text without its closing quote");
            if (text[i] == '"') break;
            if (text[i] == '\\') {
                // The index moves on to the escaped character, so \" adds a quote to the word and
                // does not end the text.
                if (++i == text.size() || unescaped(text[i]) == '\0') fail(path, line, "an unknown escape");
                word += unescaped(text[i]);
            } else {
                word += text[i];
            }
        }
        ++i;
        // After the closing quote only a space or the end of the line may follow: "ab"c is an
        // error, not two words.
        if (i < text.size() && text[i] != ' ') fail(path, line, "a text run into the next word");
        words.push_back(word);
    }
}

std::vector<Line> lines_of(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::vector<Line> lines;
    std::string comment;
    int number = 0;
    for (std::string text; std::getline(in, text);) {
        ++number;
        // A blank line drops the comment gathered so far, so a step gets only the block directly
        // above it.
        if (text.empty()) {
            comment.clear();
        } else if (text[0] == '#') {
            // Loses "# ", or a lone "#", and gains a newline: "# a" then "#b" give "a\nb\n".
            comment += text.substr(text.rfind("# ", 0) == 0 ? 2 : 1) + "\n";
        } else {
            lines.push_back({number, words_of(text, path, number), comment});
            comment.clear();
        }
    }
    return lines;
}

// How many words each verb takes.
const std::map<std::string, std::size_t>& step_arity() {
    // Code that replays steps indexes their words without checking, so these counts must match
    // what it reads for each verb.
    static const std::map<std::string, std::size_t> arity = {
        {"type", 1},   {"enter", 1},  {"press", 1}, {"wait", 1}, {"answer", 2},
        {"expect", 2}, {"settle", 0}, {"bell", 1},  {"exit", 1}, {"report-file", 2},
    };
    return arity;
}

}  // namespace

SessionScript read_session_script(const std::string& path) {
    SessionScript script;
    // golden/student-45/session.txt gives student-45.
    script.name = std::filesystem::path(path).parent_path().filename().string();
    for (const Line& line : lines_of(path)) {
        const std::string& verb = line.words.front();
        const std::vector<std::string> words(line.words.begin() + 1, line.words.end());
        const bool setting = verb == "terminal-only" || verb == "input" || verb == "start";
        if (setting && !script.steps.empty()) fail(path, line.number, verb + " after the first step");
        if (verb == "terminal-only" && words.empty()) {
            script.terminal_only = true;
        } else if (verb == "input" && words.size() == 1) {
            script.input = words[0];
        } else if (verb == "start" && (words.size() == 1 || words.size() == 2)) {
            // With one word the name stays empty and that word is the shell text; with two, the
            // name comes first.
            script.starts.push_back({words.size() == 2 ? words[0] : "", words.back()});
        } else if (const auto arity = step_arity().find(verb);
                   arity != step_arity().end() && arity->second == words.size()) {
            if (verb == "bell" && words[0] != "rang" && words[0] != "silent")
                fail(path, line.number, "bell takes rang or silent");
            script.steps.push_back({line.number, verb, words, line.comment});
        } else {
            // A setting with the wrong number of words also ends here, as it is no step verb.
            fail(path, line.number, "not a step: " + verb + " with " + std::to_string(words.size()) + " words");
        }
    }
    // Callers may take the first start without checking that there is one.
    if (script.starts.empty()) script.starts.push_back({"", "{program}"});
    return script;
}

std::map<std::string, std::string> read_screen_texts(const std::string& golden) {
    const std::string path = golden + "/screen-texts.txt";
    std::map<std::string, std::string> texts;
    for (const Line& line : lines_of(path)) {
        if (line.words.size() != 2) fail(path, line.number, "a name and a text in quotes");
        // emplace keeps the first entry and reports false for a repeated name, which is refused
        // here.
        if (!texts.emplace(line.words[0], line.words[1]).second) fail(path, line.number, "a name given twice");
    }
    return texts;
}

std::vector<std::string> session_names(const std::string& golden) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(golden))
        if (entry.is_directory() && std::filesystem::exists(entry.path() / "session.txt"))
            names.push_back(entry.path().filename().string());
    // Directory iteration has no specified order.
    std::sort(names.begin(), names.end());
    return names;
}

const char* screen_text(std::string_view name) {
    // Built on the first call, because the constants in screen_texts.hpp call this while they are
    // initialized, possibly before main. The map is never changed afterwards, so the pointers
    // returned stay valid while it lives.
    static const std::map<std::string, std::string> texts = read_screen_texts(golden_directory());
    const auto text = texts.find(std::string(name));
    if (text == texts.end()) throw std::runtime_error("no text " + std::string(name) + " in screen-texts.txt");
    return text->second.c_str();
}

}  // namespace zelvaronic::e2e
