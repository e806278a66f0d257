/*
 * Compile-time tables that split a logarithm or a power of two into a stored part and a small
 * remainder. kReciprocals and kMinusLog2Reciprocals share the index i, so a changed reciprocal
 * needs its logarithm changed with it. For m = 1.5, i = 32 and R = 679: m × 679/1024 is about
 * 0.99463, whose log2 is −0.00777, and adding the stored 0.59273 gives log2(1.5) = 0.58496. The
 * third table works the other way, since 2^f − 1 = t + r + t × r with t = 2^(j/64) − 1 from the
 * table and r = 2^(f − j/64) − 1. from_entry turns an Entry into an Approx<2> for the arithmetic.
 */
#pragma once
// The tables of the first passes of y_log2_x.cpp and two_to_the_minus_one.cpp,
// made with MPFR (the test float80_math_mpfr_test.cpp makes them again and
// compares). Each value is
// (-1)^negative × (high × 2^64 + low) × 2^exponent, its 128 bits truncated.

#include <array>
#include <cstdint>

namespace zelvaronic::float80_tables {

// One table value in the layout that from_entry copies into an Approx<2> without normalising it,
// so each entry has to satisfy that format's rule already: leading bit set, or both words zero.
// The rows are positional initialisers in the order sign, exponent, high, low. The two words have
// the same type, so exchanging these fields would still compile and would silently corrupt each
// value whose words differ. Approx stores its words the other way round, least significant first,
// which is why from_entry writes {low, high}.
struct Entry {
    // Kept apart from the magnitude, so truncation moves a value towards zero whatever its sign: a
    // negative entry lies slightly above the true value, a positive one slightly below. It is set
    // just for indices 0 to 31 of kTwoToTheJth64thMinusOne, where j < 0 and 2^(j/64) is below 1.
    // The logarithm table has no negative entry because R_i / 1024 never exceeds 1. Zero entries
    // hold false, as a default Approx does.
    bool negative;
    // The weight of the lowest of the 128 bits, not of the leading one, so a nonzero entry has a
    // magnitude from 2^(exponent + 127) up to but excluding 2^(exponent + 128). The last
    // logarithm, for R = 512, shows it: high is 2^63, so the integer is 2^127, and with exponent
    // −127 the value is exactly 1. A zero entry carries exponent 0, which has no meaning; the sum,
    // product and comparison of Approx test is_zero before they look at exponents.
    int exponent;
    // The top bit must be set in every nonzero entry. is_zero examines this word alone, so an
    // entry with high 0 and low nonzero would be taken for zero. The product in
    // many_word_float.hpp also depends on it: two normalised factors give a result at most one bit
    // short, and it shifts by one bit at most, so an unnormalised entry could leave a result
    // without its leading bit.
    std::uint64_t high;
    // One unit here is worth 2^exponent, and what truncation cut off is less than that: below
    // 2^−132 for the logarithm at index 1. Relative to a nonzero value the error is therefore
    // below 2^−127. It is zero in the entries that are exact, the two zeros and the logarithm
    // equal to 1, which add no error of their own to a sum.
    std::uint64_t low;
};

// R_i / 1024, a short number near 1 / m for the significands m in
// [1 + i/64, 1 + (i + 1)/64), so that m × R_i / 1024 stays within 1/64 of 1:
// 1024 / (1 + (i + 1/2)/64) rounded, but exactly 1 for i = 0 and 1/2 for
// i = 63, whose logarithms are whole, so that an x just above or below 1
// loses no precision to a cancelling table value.
// clang-format off
inline constexpr std::array<std::uint16_t, 64> kReciprocals = {
    1024, 1001, 986, 971, 957, 943, 930, 917, 904, 892, 880, 868, 857, 846, 835, 824, 814, 804, 794, 785, 776, 767,
    758, 749, 741, 732, 724, 716, 708, 701, 694, 686, 679, 672, 665, 659, 652, 646, 639, 633, 627, 621, 615,
    610, 604, 599, 593, 588, 583, 577, 572, 567, 563, 558, 553, 548, 544, 539, 535, 531, 526, 522, 518, 512,};

// −log2(R_i / 1024).
inline constexpr std::array<Entry, 64> kMinusLog2Reciprocals = {{
    {false, 0, 0x0000000000000000, 0x0000000000000000},
    {false, -132, 0x863dc22778bca6a6, 0x36479936d422fdb6},
    {false, -132, 0xdf7648a8d561728d, 0x82263ecf5713e1d2},
    {false, -131, 0x9d067ab503625521, 0xa74f229cc51a60c8},
    {false, -131, 0xc7ef8e5477535068, 0x4b937016ef40a284},
    {false, -131, 0xf37a8616cfba9eed, 0xbfe9f088880f2259},
    {false, -130, 0x8e3f3beef19edc58, 0xb89b49df1bb7429d},
    {false, -130, 0xa30b1cabd7816d58, 0x5251e77a89dab8fc},
    {false, -130, 0xb823018e3cfc25f0, 0xce5cabbd2d753d9b},
    {false, -130, 0xcbe0e589e3f6042d, 0x5196a85a067c6738},
    {false, -130, 0xdfe33d3fffa66037, 0x815ef705cfaef035},
    {false, -130, 0xf42be9e9b09b3def, 0x2062f36bc14d0d93},
    {false, -129, 0x8381a9149eb92347, 0xb776a03a237511e2},
    {false, -129, 0x8d0c852eb3a50346, 0x2e991a0b0d6346f3},
    {false, -129, 0x96b75a0a91927ae8, 0x037b21bebda3cd11},
    {false, -129, 0xa08300be1f651473, 0x4e53fa3329f65894},
    {false, -129, 0xa987e84794fd384e, 0x8594047cf47d7fad},
    {false, -129, 0xb2a95a4cc313bb59, 0x21006678c0a5c390},
    {false, -129, 0xbbe80db37de9b524, 0xe5235657ae9586ad},
    {false, -129, 0xc453b5bf2a4e2c95, 0x1ace5ba2189a41e0},
    {false, -129, 0xccd83954b6359379, 0x46dfa05bddfded8c},
    {false, -129, 0xd5762ced6d6deff6, 0x7996e25631f65bd2},
    {false, -129, 0xde2e2a4492a65cea, 0xf0bd2f55e045c64d},
    {false, -129, 0xe700d097aec688fa, 0xfef6069e1047acba},
    {false, -129, 0xeeef67c386260b5f, 0x2ecf403f8c252a58},
    {false, -129, 0xf7f630d808fc2ada, 0x4c3e2ea7c15c3d1e},
    {false, -128, 0x800a1995f0019518, 0xce032f41d1e774e8},
    {false, -128, 0x8424a6335c777e0b, 0x87f95f1befb6f806},
    {false, -128, 0x884b00aef726cec5, 0x139a7ba83bf2d136},
    {false, -128, 0x8bf674aaafeb9054, 0xc05e5ebb87b2624c},
    {false, -128, 0x8fab564f6cd468ff, 0x68d6d2d35ee62824},
    {false, -128, 0x93f390407e6f2e66, 0x7fa4f513c44f072a},
    {false, -128, 0x97bd4cbfda952e89, 0x78a6cc89db194e7e},
    {false, -128, 0x9b9115db83a3dd2d, 0x352bea51e58ea9e7},
    {false, -128, 0x9f6f2174463c248c, 0x5ed3ef0fab7c7ea0},
    {false, -128, 0xa2c8123d6671e0f0, 0xe796478b2a76423f},
    {false, -128, 0xa6b9c06e6211646b, 0x761c48dd859de2d2},
    {false, -128, 0xaa23db93321cd53b, 0xe1f94c4fb1ca3957},
    {false, -128, 0xae29f7c716f6bc82, 0x1c045b00a45157c2},
    {false, -128, 0xb1a5f0ed58c59937, 0xabf6ffb55de0f3bd},
    {false, -128, 0xb52a68d333b12820, 0x134956659a410f8b},
    {false, -128, 0xb8b7894b5aa7365d, 0x0d243506d96debe4},
    {false, -128, 0xbc4d7d605b87d309, 0x05fce4e4e6a5d3ee},
    {false, -128, 0xbf515176cbe67113, 0xa17a4d60b07a5f2c},
    {false, -128, 0xc2f7e831632b6670, 0x6c1855c42078f81b},
    {false, -128, 0xc609d9bc8e77ffb4, 0x478af5cd415e8d13},
    {false, -128, 0xc9c1b050850b00e6, 0x7d615aab9cbf7348},
    {false, -128, 0xcce245f1031e41fa, 0x0a62e6add1a901a0},
    {false, -128, 0xd009b1ccc41d25cf, 0xd9459b3424623f55},
    {false, -128, 0xd3dbca716fd861e0, 0x1d200ce0e5b6d6f3},
    {false, -128, 0xd712ac0cf811659d, 0x8e2d7d378127d822},
    {false, -128, 0xda50c72d9020464e, 0x550ab433d1eba074},
    {false, -128, 0xdcee2685c5d2836b, 0xac777dd6095479ce},
    {false, -128, 0xe03995f0f4ff5b6f, 0xb2cb9c6af7219009},
    {false, -128, 0xe38c9cdaec42b166, 0x90694a03cc613f4a},
    {false, -128, 0xe6e75e91b9cca551, 0x8dcdb6b24c5c5cdf},
    {false, -128, 0xe99c090536ece983, 0x33ac7d9ebba8a53c},
    {false, -128, 0xed0510aa334c8da0, 0xaf75927682dfd8b2},
    {false, -128, 0xefc55707237ab3b7, 0x85942af5e54a1171},
    {false, -128, 0xf28ae674fb504725, 0x738f699e35672365},
    {false, -128, 0xf60967b5cbd2ecef, 0xec5a47e03b6b856b},
    {false, -128, 0xf8db27115ebc1e66, 0x645fc23a2cb13d3e},
    {false, -128, 0xfbb273ba15a13ced, 0x12f964dbbbadee4e},
    {false, -127, 0x8000000000000000, 0x0000000000000000},
}};

// 2^(j/64) − 1 for j = −32 to 32, at index j + 32.
inline constexpr std::array<Entry, 65> kTwoToTheJth64thMinusOne = {{
    {true, -129, 0x95f619980c4336f7, 0x4d04ec99156a82c1},
    {true, -129, 0x9204dc39ae5d10dd, 0xf1d341e44557cb4c},
    {true, -129, 0x8e08a1713a08c22d, 0xc8f0d10f532934bc},
    {true, -129, 0x8a014a9bd9837409, 0x1655cc5b74d8f8e7},
    {true, -129, 0x85eeb8c14fe79282, 0xaefdc09325e0a10b},
    {true, -129, 0x81d0cc930b19defa, 0x2fd45ea8681e8f5e},
    {true, -130, 0xfb4eccd6663daea6, 0x0eea0a996bfde12a},
    {true, -130, 0xf2e4cc976da26fe3, 0x7c4dea7b5d1f16f6},
    {true, -130, 0xea6357baabe4948b, 0x0754bcda6c898322},
    {true, -130, 0xe1ca2cdd51193a8c, 0xfb17471a24ff6206},
    {true, -130, 0xd91909e647436175, 0xfc781b57ebba5a07},
    {true, -130, 0xd04fac0436360e8c, 0x2dbe0dc2e850248c},
    {true, -130, 0xc76dcfab81edfc70, 0x7729f1c1a834e44a},
    {true, -130, 0xbe733094435369ac, 0xa4ae8e6a996cabf7},
    {true, -130, 0xb55f89b83b546e97, 0xb76dc6a0f086ff5e},
    {true, -130, 0xac329550c0481782, 0x9b78840167674e95},
    {true, -130, 0xa2ec0cd4a58a542f, 0x1965d119bf4b0087},
    {true, -130, 0x998ba8f61d40a128, 0x05e3084d707b5150},
    {true, -130, 0x901121a0943722ab, 0x09efca958759566e},
    {true, -130, 0x867c2df687c5bb70, 0x8be174985ee65e9b},
    {true, -131, 0xf999089eab58f777, 0xcd3b57db916661ae},
    {true, -131, 0xe603b46a0bad2d77, 0xb200b7c3533f8898},
    {true, -131, 0xd237c8c41be5babf, 0x0d0b85ad8922789a},
    {true, -131, 0xbe34ad7e1da11cbc, 0x3743797a9c79c110},
    {true, -131, 0xa9f9c8c116de3689, 0x7e9452647c8d5829},
    {true, -131, 0x95867f09335ea3dc, 0xff96924acda0276e},
    {true, -131, 0x80da3321192851a5, 0xcd4f184b5b923769},
    {true, -132, 0xd7e88c3a6004ec61, 0x767f563370b85b4d},
    {true, -132, 0xada82eadb7933d38, 0x462f3851267f03c9},
    {true, -132, 0x82f208cf52ec4470, 0x16f2b6929f049151},
    {true, -133, 0xaf89a491babf98b0, 0x7b489d79d450066f},
    {true, -134, 0xb07cfcc2de4fa2de, 0xb03169b387c47f3e},
    {false, 0, 0x0000000000000000, 0x0000000000000000},
    {false, -134, 0xb268f9de0183b9bd, 0xf2b293de8a6f7a4f},
    {false, -133, 0xb361a62b0ae875cf, 0x8a91d6d19482ffca},
    {false, -132, 0x874518759bc808c3, 0x5f25d9427fa2b041},
    {false, -132, 0xb5586cf9890f6298, 0xb92b71842a983642},
    {false, -132, 0xe3ec32d3d1a20207, 0x42e4f8af6a552ac4},
    {false, -131, 0x8980e8092da85275, 0xdf8d76c98c67562e},
    {false, -131, 0xa14d575496efd9a0, 0x80ca1d92c3680c22},
    {false, -131, 0xb95c1e3ea8bd6e6f, 0xbe4628758a53c901},
    {false, -131, 0xd1adf5b7e5ba9e5b, 0x4c7b4968e41ad361},
    {false, -131, 0xea4398b45cd53c02, 0xdc0144c8783d4c5a},
    {false, -130, 0x818ee218a3358ee3, 0xbac0a5424a743f12},
    {false, -130, 0x8e1e9b9d588e19b0, 0x7eb6c70572d64ec0},
    {false, -130, 0x9ad159789f37495e, 0x99cca074ec927739},
    {false, -130, 0xa7a77d47f7b84b09, 0x7457d6892a8ef2a2},
    {false, -130, 0xb4a169b900c2d002, 0x4754db41d4e11627},
    {false, -130, 0xc1bf828c6dc54b7a, 0x356918c17217b7b2},
    {false, -130, 0xcf022c9905bfd327, 0x21843659a5afe574},
    {false, -130, 0xdc69cdceaa72a9c5, 0x1540bd151e61f8f8},
    {false, -130, 0xe9f6cd3967fdba86, 0xf24a6782874cd858},
    {false, -130, 0xf7a993048d088d6d, 0x0488f84f5dcfee8b},
    {false, -129, 0x82c1443ee5c53f08, 0x64b71e7b6c3f66a5},
    {false, -129, 0x89c10c0c3125a062, 0x6de813be033f7a9e},
    {false, -129, 0x90d456b8279a0278, 0x3476d20c5e0787ba},
    {false, -129, 0x97fb5aa6c544e3a8, 0x72f5fd885c41c06c},
    {false, -129, 0x9f364ed3a594d5a6, 0x7b16d3540e7dcabc},
    {false, -129, 0xa6856ad3a9f03be1, 0x507893b0d4c7e9cc},
    {false, -129, 0xade8e6d6a4fb4cdd, 0x96008ec9d67801e5},
    {false, -129, 0xb560fba90a852b19, 0x2602a323d668bb11},
    {false, -129, 0xbcede2b5a4290dd3, 0x7c9840732ecd40ca},
    {false, -129, 0xc48fd6074ab0963e, 0x1f40dfa5b4857639},
    {false, -129, 0xcc47104aa4449224, 0xfb3c5371e629466f},
    {false, -129, 0xd413cccfe7799211, 0x65f626cdd52afa7c},
}};
// clang-format on

}  // namespace zelvaronic::float80_tables
