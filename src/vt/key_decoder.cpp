#include "vt/key_decoder.hpp"

#include <algorithm>
#include <vector>

#include "console/cp857.hpp"
#include "vt/key_codes.hpp"

namespace zelvaronic {

namespace {

constexpr char kEsc = 0x1B;
constexpr std::size_t kLongestSequence = 32;  // longer is garbage, not a key
constexpr int kLargestParameter = 9999;       // no key has a larger one

// One decoding step at some position of the bytes.
struct Step {
    std::size_t length = 0;         // bytes used; 0 while incomplete
    std::optional<Key> key;         // none: the bytes are dropped
    std::optional<NamedKey> named;  // the key behind an extended code, for Alt
    Modifiers modifiers;
    bool overlong = false;  // garbage: the rest of it is skipped as it comes
    bool incomplete() const { return length == 0; }
};

Step incomplete() { return {}; }
Step dropped(std::size_t length) { return {length, std::nullopt, std::nullopt, {}}; }
Step overlong(std::size_t length) { return {length, std::nullopt, std::nullopt, {}, true}; }
Step produced(std::size_t length, Key key) { return {length, key, std::nullopt, {}}; }
Step named_key(std::size_t length, NamedKey key, Modifiers modifiers) {
    return {length, Key::extended(scan_code_of(key, modifiers)), key, modifiers};
}

// Parameters such as "1;5"; none when a byte other than digits and ';' is in
// them (the private forms with '?', '<' or ':' are no keys).
std::optional<std::vector<int>> numbers_of(std::string_view parameters) {
    std::vector<int> numbers(1, 0);
    for (const char c : parameters) {
        if (c == ';')
            numbers.push_back(0);
        else if (c >= '0' && c <= '9')
            numbers.back() = numbers.back() * 10 + (c - '0');
        else
            return std::nullopt;
        if (numbers.back() > kLargestParameter) return std::nullopt;
    }
    return numbers;
}

class Decoder {
public:
    Decoder(std::string_view bytes, bool complete, std::uint8_t erase_byte)
        : bytes_(bytes), complete_(complete), erase_byte_(erase_byte) {}

    Step at(std::size_t at) const {
        const auto byte = static_cast<unsigned char>(bytes_[at]);
        if (byte == kEsc) return escape(at);
        if (byte >= 0x80) return utf8(at);
        return produced(1, plain(byte));
    }

private:
    std::size_t size() const { return bytes_.size(); }
    unsigned char byte(std::size_t at) const { return static_cast<unsigned char>(bytes_[at]); }

    // Most terminals send 0x7F for Backspace and 0x08 for Ctrl+Backspace (the
    // same byte as Ctrl+H); the PC keyboard gives 8 and 127 for those two, so
    // the terminal's erase byte is Backspace and the other one is 127.
    Key plain(unsigned char byte) const {
        if (byte == 0) return Key::extended(3);  // Ctrl+@ / Ctrl+Space, as on the PC
        if (byte == erase_byte_) return Key::character(8);
        if (byte == 0x7F || byte == 0x08) return Key::character(127);
        return Key::character(byte);
    }

    // The length of the UTF-8 character starting here, 0 if it cannot start one.
    static std::size_t utf8_length(unsigned char lead) {
        if (lead >= 0xC2 && lead <= 0xDF) return 2;
        if (lead >= 0xE0 && lead <= 0xEF) return 3;
        if (lead >= 0xF0 && lead <= 0xF4) return 4;
        return 0;
    }

    // A typed character as its code page byte. Characters the code page lacks
    // are dropped, and so are those it has only among the control glyphs:
    // a typed arrow symbol must not act as the Esc key.
    Step utf8(std::size_t at) const {
        const std::size_t length = utf8_length(byte(at));
        if (length == 0) return dropped(1);
        for (std::size_t i = 1; i < length; ++i) {
            if (at + i >= size()) return complete_ ? dropped(size() - at) : incomplete();
            if ((byte(at + i) & 0xC0) != 0x80) return dropped(i);
        }
        std::size_t from = 0;
        const char32_t code_point = decode_utf8(bytes_.substr(at, length), from);
        const int cp857 = cp857_byte_of(code_point);
        if (cp857 < 0x7F) return dropped(length);
        return produced(length, Key::character(static_cast<std::uint8_t>(cp857)));
    }

    // Every step looks at a bounded number of bytes (an Alt prefix and one
    // sequence of at most kLongestSequence), so a flood of any length is
    // decoded in time proportional to it, and at most that many bytes are
    // ever held back waiting for the rest of a key.
    Step escape(std::size_t at) const {
        if (at + 1 >= size()) return complete_ ? produced(1, Key::character(27)) : incomplete();
        if (byte(at + 1) == kEsc) return alt_of_sequence(at);
        return after_escape(at);
    }

    // ESC followed by something other than a second ESC.
    Step after_escape(std::size_t at) const {
        const unsigned char next = byte(at + 1);
        if (next == '[') return csi(at);
        if (next == 'O') return ss3(at);
        if (next >= 0x80) {
            // Alt with a non-ASCII character: no PC code; drop it whole.
            const Step character = utf8(at + 1);
            if (character.incomplete()) return incomplete();
            return dropped(1 + character.length);
        }
        if (const auto scan = alt_scan_code_of(next)) return produced(2, Key::extended(*scan));
        // Esc typed ahead of a control key: both keys, one after the other.
        if (next < 0x20) return produced(1, Key::character(27));
        return dropped(2);
    }

    // ESC before a whole sequence: Alt with that key (xterm's metaSendsEscape,
    // rxvt, the Linux console). ESC before anything else, a third ESC
    // included, is the Esc key: one level of Alt, never a chain of them.
    Step alt_of_sequence(std::size_t at) const {
        if (at + 2 >= size()) return complete_ ? produced(1, Key::character(27)) : incomplete();
        if (byte(at + 2) == kEsc) return produced(1, Key::character(27));
        const Step inner = after_escape(at + 1);
        if (inner.incomplete()) return incomplete();
        if (!inner.named) return produced(1, Key::character(27));
        Modifiers modifiers = inner.modifiers;
        modifiers.alt = true;
        return named_key(1 + inner.length, *inner.named, modifiers);
    }

    // ESC [ ... : CSI sequences, and the Linux console's ESC [ [ A-E.
    Step csi(std::size_t at) const {
        std::size_t i = at + 2;
        if (i >= size()) return complete_ ? produced(2, Key::extended(*alt_scan_code_of('['))) : incomplete();
        if (byte(i) == '[') {
            if (i + 1 >= size()) return complete_ ? dropped(size() - at) : incomplete();
            const unsigned char letter = byte(i + 1);
            if (letter >= 'A' && letter <= 'E')
                return named_key(4, static_cast<NamedKey>(static_cast<int>(NamedKey::F1) + (letter - 'A')), {});
            return dropped(4);
        }
        const std::size_t limit = std::min(size(), at + kLongestSequence);
        const std::size_t parameters_start = i;
        while (i < limit && byte(i) >= 0x30 && byte(i) <= 0x3F) ++i;
        const std::size_t parameters_end = i;
        // rxvt ends its shifted keys with '$', which is otherwise an
        // intermediate byte.
        while (i < limit && byte(i) >= 0x20 && byte(i) <= 0x2F && byte(i) != '$') ++i;
        if (i == at + kLongestSequence) return overlong(i - at);  // too long to be a key
        if (i >= size()) return complete_ ? dropped(size() - at) : incomplete();
        const unsigned char final_byte = byte(i);
        if (final_byte != '$' && (final_byte < 0x40 || final_byte > 0x7E)) return dropped(i - at);
        const std::size_t length = i - at + 1;
        // Intermediates: dropped with their final byte.
        if (parameters_end != i) return dropped(length);
        const auto numbers = numbers_of(bytes_.substr(parameters_start, parameters_end - parameters_start));
        if (!numbers) return dropped(length);
        return csi_key(length, *numbers, static_cast<char>(final_byte));
    }

    static Step csi_key(std::size_t length, const std::vector<int>& numbers, char final_byte) {
        const int first = numbers[0];
        const int second = numbers.size() > 1 ? numbers[1] : 0;
        if (const auto key = key_of_final_letter(final_byte)) {
            // ESC [ 1 ; 5 D, and the older ESC [ 5 D.
            const int modifier = numbers.size() > 1 ? second : first;
            return named_key(length, *key, modifiers_of_parameter(modifier));
        }
        if (final_byte == 'Z') return produced(length, Key::extended(15));  // Shift+Tab
        if (final_byte >= 'a' && final_byte <= 'd') {                       // rxvt Shift+arrows
            const NamedKey arrows[] = {NamedKey::Up, NamedKey::Down, NamedKey::Right, NamedKey::Left};
            return named_key(length, arrows[final_byte - 'a'], {true, false, false});
        }
        const auto key = key_of_tilde_number(first);
        if (!key) return dropped(length);
        switch (final_byte) {
            case '~': return named_key(length, *key, modifiers_of_parameter(second));
            case '^': return named_key(length, *key, {false, false, true});  // rxvt Ctrl
            case '$': return named_key(length, *key, {true, false, false});  // rxvt Shift
            case '@': return named_key(length, *key, {true, false, true});   // rxvt Ctrl+Shift
            default: return dropped(length);
        }
    }

    // ESC O ... : the application-mode cursor keys, F1-F4, and rxvt's
    // Ctrl+arrows ESC O a-d.
    Step ss3(std::size_t at) const {
        std::size_t i = at + 2;
        if (i >= size()) return complete_ ? produced(2, Key::extended(*alt_scan_code_of('O'))) : incomplete();
        int modifier = 0;
        // Held below overflow; so large a number is no modifier anyway.
        while (i < size() && byte(i) >= '0' && byte(i) <= '9' && i - at < kLongestSequence)
            modifier = std::min(modifier * 10 + (byte(i++) - '0'), kLargestParameter + 1);
        if (i - at == kLongestSequence) return overlong(i - at);
        if (i >= size()) return complete_ ? dropped(size() - at) : incomplete();
        const unsigned char final_byte = byte(i);
        if (final_byte < 0x40 || final_byte > 0x7E) return dropped(i - at);
        const std::size_t length = i - at + 1;
        if (modifier > kLargestParameter) return dropped(length);
        if (const auto key = key_of_final_letter(static_cast<char>(final_byte)))
            return named_key(length, *key, modifiers_of_parameter(modifier));
        if (final_byte >= 'a' && final_byte <= 'd') {
            const NamedKey arrows[] = {NamedKey::Up, NamedKey::Down, NamedKey::Right, NamedKey::Left};
            return named_key(length, arrows[final_byte - 'a'], {false, false, true});
        }
        return dropped(length);
    }

    std::string_view bytes_;
    bool complete_;
    std::uint8_t erase_byte_;
};

}  // namespace

KeyDecoder::KeyDecoder(std::uint8_t erase_byte) : erase_byte_(erase_byte == 0x08 ? 0x08 : 0x7F) {}

void KeyDecoder::feed(std::string_view bytes) {
    pending_ += bytes;
    decode(false);
}

void KeyDecoder::expire() { decode(true); }

std::optional<Key> KeyDecoder::next() {
    if (ready_.empty()) return std::nullopt;
    const Key key = ready_.front();
    ready_.pop_front();
    return key;
}

void KeyDecoder::decode(bool complete) {
    const Decoder decoder(pending_, complete, erase_byte_);
    std::size_t at = 0;
    while (at < pending_.size()) {
        if (skipping_) {
            // The rest of an overlong sequence, up to and with its final byte;
            // any other byte ends it and is a key again.
            const auto byte = static_cast<unsigned char>(pending_[at]);
            if (byte >= 0x20 && byte <= 0x7E) {
                ++at;
                skipping_ = byte <= 0x3F;
                continue;
            }
            skipping_ = false;
        }
        const Step step = decoder.at(at);
        if (step.incomplete()) break;
        if (step.key) ready_.push_back(*step.key);
        skipping_ = step.overlong;
        at += step.length;
    }
    pending_.erase(0, at);
}

}  // namespace zelvaronic
