#include "vt/key_decoder.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zelvaronic {
namespace {

std::vector<Key> keys_of(KeyDecoder& decoder) {
    std::vector<Key> keys;
    while (const auto key = decoder.next()) keys.push_back(*key);
    return keys;
}

// The keys of bytes that arrived in one read, with the pause after them.
std::vector<Key> decode(std::string_view bytes, std::uint8_t erase_byte = 0x7F) {
    KeyDecoder decoder(erase_byte);
    decoder.feed(bytes);
    decoder.expire();
    return keys_of(decoder);
}

Key ch(int code) { return Key::character(static_cast<std::uint8_t>(code)); }
Key ext(int scan) { return Key::extended(static_cast<std::uint8_t>(scan)); }

std::string describe(const std::vector<Key>& keys) {
    std::string text;
    for (const Key& key : keys)
        text += (key.kind == Key::Kind::Character  ? "ch "
                 : key.kind == Key::Kind::Extended ? "ext "
                                                   : "other ") +
                std::to_string(key.code) + "; ";
    return text;
}

struct Case {
    const char* bytes;
    std::vector<Key> keys;
};

TEST(KeyDecoder, SequencesOfCommonTerminals) {
    // clang-format off
    const Case cases[] = {
        // Arrows: normal and application cursor mode.
        {"\x1b[A", {ext(72)}}, {"\x1b[B", {ext(80)}}, {"\x1b[C", {ext(77)}}, {"\x1b[D", {ext(75)}},
        {"\x1bOA", {ext(72)}}, {"\x1bOD", {ext(75)}},
        // Home and End in their several forms.
        {"\x1b[H", {ext(71)}}, {"\x1b[F", {ext(79)}}, {"\x1bOH", {ext(71)}}, {"\x1bOF", {ext(79)}},
        {"\x1b[1~", {ext(71)}}, {"\x1b[4~", {ext(79)}}, {"\x1b[7~", {ext(71)}}, {"\x1b[8~", {ext(79)}},
        // Editing and paging keys.
        {"\x1b[2~", {ext(82)}}, {"\x1b[3~", {ext(83)}}, {"\x1b[5~", {ext(73)}}, {"\x1b[6~", {ext(81)}},
        // F1-F4: xterm, rxvt, the Linux console.
        {"\x1bOP", {ext(59)}}, {"\x1bOS", {ext(62)}}, {"\x1b[11~", {ext(59)}}, {"\x1b[14~", {ext(62)}},
        {"\x1b[[A", {ext(59)}}, {"\x1b[[E", {ext(63)}},
        // F5-F12.
        {"\x1b[15~", {ext(63)}}, {"\x1b[17~", {ext(64)}}, {"\x1b[21~", {ext(68)}},
        {"\x1b[23~", {ext(133)}}, {"\x1b[24~", {ext(134)}},
        // Ctrl+arrows and Ctrl+End: xterm and rxvt forms.
        {"\x1b[1;5D", {ext(115)}}, {"\x1b[1;5C", {ext(116)}}, {"\x1b[1;5F", {ext(117)}},
        {"\x1b[4;5~", {ext(117)}}, {"\x1b[8^", {ext(117)}}, {"\x1bOd", {ext(115)}}, {"\x1bOc", {ext(116)}},
        {"\x1b[5D", {ext(115)}},
        // Other modifiers: Shift+arrow is the arrow, Alt+Up, Shift+F1, Ctrl+F12, Shift+Tab.
        {"\x1b[1;2A", {ext(72)}}, {"\x1b[a", {ext(72)}}, {"\x1b[1;3A", {ext(152)}}, {"\x1b[1;2P", {ext(84)}},
        {"\x1b[24;5~", {ext(138)}}, {"\x1b[Z", {ext(15)}},
        // Alt+key: ESC before a character or before a whole sequence.
        {"\x1b" "a", {ext(30)}}, {"\x1b" "A", {ext(30)}}, {"\x1bq", {ext(16)}}, {"\x1bm", {ext(50)}},
        {"\x1b" "1", {ext(120)}}, {"\x1b" "0", {ext(129)}}, {"\x1b\x7f", {ext(14)}}, {"\x1b\r", {ext(28)}},
        {"\x1b\x1b[D", {ext(155)}}, {"\x1b\x1b[3~", {ext(163)}},
        // Plain bytes: Enter, Tab, Ctrl+C, Ctrl+Enter, Ctrl+@.
        {"\r", {ch(13)}}, {"\t", {ch(9)}}, {"\x03", {ch(3)}}, {"\n", {ch(10)}},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(decode(c.bytes), c.keys)
            << "bytes after ESC: " << (c.bytes[0] ? c.bytes + 1 : "") << " gave " << describe(decode(c.bytes));
    EXPECT_EQ(decode(std::string_view("\0", 1)), std::vector<Key>{ext(3)});
}

TEST(KeyDecoder, BackspaceFollowsTheTerminalsEraseByte) {
    // The usual terminal: 0x7F is Backspace, 0x08 comes from Ctrl+Backspace.
    EXPECT_EQ(decode("\x7f\x08"), (std::vector<Key>{ch(8), ch(127)}));
    // A terminal set to send ^H for Backspace.
    EXPECT_EQ(decode("\x08\x7f", 0x08), (std::vector<Key>{ch(8), ch(127)}));
}

TEST(KeyDecoder, ALoneEscWaitsForThePauseAndIsThenTheEscKey) {
    KeyDecoder decoder;
    decoder.feed("\x1b");
    EXPECT_TRUE(keys_of(decoder).empty());
    EXPECT_TRUE(decoder.waiting());
    decoder.expire();
    EXPECT_EQ(keys_of(decoder), std::vector<Key>{ch(27)});
    EXPECT_FALSE(decoder.waiting());

    EXPECT_EQ(decode("\x1b\x1b"), (std::vector<Key>{ch(27), ch(27)}));
    EXPECT_EQ(decode("\x1b\x15"), (std::vector<Key>{ch(27), ch(21)})) << "Esc typed ahead of Ctrl+U";
}

TEST(KeyDecoder, SequencesSplitAcrossReadsAreJoined) {
    const std::string sequence = "1\x1b[1;5D\x1bOP\xc5\x9f\x1b[3~2";
    const std::vector<Key> whole = {ch('1'), ext(115), ext(59), ch(0x9F), ext(83), ch('2')};
    for (std::size_t cut = 1; cut < sequence.size(); ++cut) {
        KeyDecoder decoder;
        decoder.feed(sequence.substr(0, cut));
        std::vector<Key> keys = keys_of(decoder);
        decoder.feed(sequence.substr(cut));
        for (const Key& key : keys_of(decoder)) keys.push_back(key);
        EXPECT_EQ(keys, whole) << "cut at " << cut;
        EXPECT_FALSE(decoder.waiting());
    }
}

TEST(KeyDecoder, TypedUtf8BecomesCodePage857) {
    EXPECT_EQ(decode("ş"), std::vector<Key>{ch(0x9F)});
    EXPECT_EQ(decode("ığüöçİŞĞ"),
              (std::vector<Key>{ch(0x8D), ch(0xA7), ch(0x81), ch(0x94), ch(0x87), ch(0x98), ch(0x9E), ch(0xA6)}));
    EXPECT_EQ(decode("°½"), (std::vector<Key>{ch(0xF8), ch(0xAB)}));
    EXPECT_EQ(decode("€"), std::vector<Key>{ch(0xD5)});
    // Not in the code page: dropped, and the keys around it kept.
    EXPECT_EQ(decode("a中b😀c"), (std::vector<Key>{ch('a'), ch('b'), ch('c')}));
    // Characters the code page has only as control glyphs must not act as
    // control keys: ← (the glyph of 27) is no Esc, ♪ no Enter.
    EXPECT_EQ(decode("1←♪2"), (std::vector<Key>{ch('1'), ch('2')}));
    // Broken UTF-8 is dropped byte by byte.
    EXPECT_EQ(decode("a\xc5"
                     "b\x9f"
                     "c"),
              (std::vector<Key>{ch('a'), ch('b'), ch('c')}));
    EXPECT_EQ(decode("a\xc5"), std::vector<Key>{ch('a')}) << "a cut-off character at the pause";
}

TEST(KeyDecoder, UnknownSequencesAreDroppedWhole) {
    // clang-format off
    const Case cases[] = {
        {"\x1b[99~x", {ch('x')}},         // no such key
        {"\x1b[?1;2cx", {ch('x')}},       // a terminal's reply, not a key
        {"\x1b[200~x", {ch('x')}},        // paste marker
        {"\x1b[1;5Xx", {ch('x')}},        // unknown final
        {"\x1bOzx", {ch('x')}},           // unknown SS3
        {"\x1bO99999999999Ax", {ch('x')}},  // an SS3 modifier no key has
        {"\x1b[[Zx", {ch('x')}},          // unknown Linux console key
        {"\x1b!x", {ch('x')}},            // Alt with a key that has no PC code
        {"\x1b\xc5\x9fx", {ch('x')}},     // Alt with a non-ASCII character
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(decode(c.bytes), c.keys) << describe(decode(c.bytes));
}

TEST(KeyDecoder, GarbageNeverHoldsBackTheKeysAfterIt) {
    // An overlong run of parameters is no sequence.
    EXPECT_EQ(decode("\x1b[" + std::string(40, '1') + "~x"), std::vector<Key>{ch('x')});
    // A sequence cut by a control byte: the byte is still a key.
    EXPECT_EQ(decode("\x1b[1\r"), std::vector<Key>{ch(13)});
    // A cut-off sequence at the pause is dropped, not taken as keys.
    EXPECT_EQ(decode("\x1b[1;5"), std::vector<Key>{});
}

// A stuck Esc key or a terminal sending garbage: the keys come out as the
// bytes arrive (nothing piles up waiting for the pause), each Esc is the Esc
// key, and what is typed after the flood is not lost.
TEST(KeyDecoder, AnEscFloodIsEscKeysAsItArrives) {
    constexpr std::size_t kFlood = 1 << 20;  // 1 MB, 2048 reads
    const std::string chunk(512, '\x1b');
    KeyDecoder decoder;
    std::size_t esc_keys = 0;
    for (std::size_t fed = 0; fed < kFlood; fed += chunk.size()) {
        decoder.feed(chunk);
        for (const Key& key : keys_of(decoder)) esc_keys += key == ch(27) ? 1 : 1'000'000'000;
        ASSERT_GE(esc_keys + 2, fed + chunk.size()) << "held back after " << fed + chunk.size() << " bytes";
    }
    decoder.expire();
    for (const Key& key : keys_of(decoder)) esc_keys += key == ch(27) ? 1 : 1'000'000'000;
    EXPECT_EQ(esc_keys, kFlood);
    decoder.feed("12\r");
    EXPECT_EQ(keys_of(decoder), (std::vector<Key>{ch('1'), ch('2'), ch(13)}));
}

TEST(KeyDecoder, AFloodEndingInASequenceEndsInItsKey) {
    std::vector<Key> expected(9'998, ch(27));
    expected.push_back(ext(155));  // the last two ESCs and [D: Alt+Left
    EXPECT_EQ(decode(std::string(10'000, '\x1b') + "[D"), expected);
    // A sequence cut by a flood of ESCs is dropped; the ESCs stay keys.
    EXPECT_EQ(decode("\x1b[1;" + std::string(3, '\x1b') + "x"), (std::vector<Key>{ch(27), ch(27), ext(45)}));
}

TEST(KeyDecoder, AnEndlessSequenceIsSkippedUpToItsFinalByte) {
    KeyDecoder decoder;
    decoder.feed("\x1b[");
    const std::string digits(4096, '1');
    for (int i = 0; i < 256; ++i) decoder.feed(digits);
    EXPECT_TRUE(keys_of(decoder).empty());
    decoder.feed("~x");
    EXPECT_EQ(keys_of(decoder), std::vector<Key>{ch('x')});
    EXPECT_FALSE(decoder.waiting());
    // A control byte ends the skipping and is itself a key.
    EXPECT_EQ(decode("\x1b[" + std::string(100, ';') + "\r7"), (std::vector<Key>{ch(13), ch('7')}));
}

TEST(KeyDecoder, SequencesFedByteByByteAreJoined) {
    const std::string sequence = "\x1b[D\x1b\x1b[C\x1bOP\x1b[24~\xc4\x9f\x1b[[A9";
    const std::vector<Key> whole = {ext(75), ext(157), ext(59), ext(134), ch(0xA7), ext(59), ch('9')};
    KeyDecoder decoder;
    std::vector<Key> keys;
    for (const char byte : sequence) {
        decoder.feed(std::string_view(&byte, 1));
        for (const Key& key : keys_of(decoder)) keys.push_back(key);
    }
    EXPECT_EQ(keys, whole) << describe(keys);
    EXPECT_FALSE(decoder.waiting());
}

}  // namespace
}  // namespace zelvaronic
