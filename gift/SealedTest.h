#pragma once
// The copy of a test that goes to the students' computers: the same test,
// in bytes that no text editor shows the answers in. It keeps a student who
// opens the file in a text editor from reading the right answers off it.
// It is no cipher and holds no secret: anyone who reads this layout, or
// takes the program apart with a debugger, can unscramble it. The salt only
// makes each copy's scrambling its own, so that a student who seals a text
// of their own learns nothing of another copy.
//
// The layout, integers little-endian:
//   8 bytes  SealMagic: 0x89 "SCHTEST"
//   1 byte   SealVersion, 2
//   4 bytes  the salt, random for each copy
//   4 bytes  the payload's length
//   8 bytes  the payload's FNV-1a 64-bit hash (Fingerprint.h), as written
//            before the scrambling below
//   payload  the title the test takes when it names none, a zero byte and
//            the test's GIFT text in UTF-8, each byte XORed with the top
//            byte of the next state of the xorshift32 generator
//            (x ^= x << 13; x ^= x >> 17; x ^= x << 5) from SealSeed XOR
//            the salt (from SealSeed itself where that is 0).
// Version 1, without the salt, is refused: its copies are to be made again.

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::string_view SealMagic = "\x89SCHTEST";
inline constexpr unsigned char SealVersion = 2;
inline constexpr std::uint32_t SealSeed = 0x9E3779B9;

// Sealed with a salt of its own, random unless given.
std::string sealTest(std::string_view title, std::string_view giftText);
std::string sealTest(std::string_view title, std::string_view giftText, std::uint32_t salt);

bool isSealed(std::string_view bytes); // begins with SealMagic

struct UnsealedTest
{
    std::string title;
    std::string giftText;
    std::string error; // empty unless the copy is damaged or of another version
};
UnsealedTest unsealTest(std::string_view bytes);
