/*
 * Packs a title and a GIFT text into one payload, hashes it, scrambles it and sets a fixed-size
 * header in front. Unsealing takes the same steps backwards and compares length and hash before it
 * gives anything out. Both directions share the offsets below and one XOR routine, so a change to
 * either has to suit both.
 */
#include "gift/SealedTest.h"

#include "gift/Fingerprint.h"

#include <random>

namespace {

// Each offset is the one before plus that field's width: salt at 9, length at 13, hash at 17,
// payload from 25.
constexpr std::size_t SaltAt = SealMagic.size() + 1, LengthAt = SaltAt + 4, HashAt = LengthAt + 4, HeaderSize = HashAt + 8;

// XOR undoes itself, so the same call with the same salt both scrambles and restores.
std::string scrambled(std::string_view bytes, std::uint32_t salt)
{
    std::string out(bytes);
    // Xorshift never leaves state 0, so a salt equal to SealSeed would otherwise let the text
    // through unchanged.
    std::uint32_t state = (SealSeed ^ salt) != 0 ? SealSeed ^ salt : SealSeed;
    for (char &byte : out) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        byte = static_cast<char>(static_cast<unsigned char>(byte) ^ (state >> 24));
    }
    return out;
}

void appendLittleEndian(std::string &out, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::uint64_t littleEndian(std::string_view bytes)
{
    std::uint64_t value = 0;
    for (std::size_t i = bytes.size(); i-- > 0;)
        value = (value << 8) | static_cast<unsigned char>(bytes[i]);
    return value;
}

} // namespace

std::string sealTest(std::string_view title, std::string_view giftText)
{
    std::random_device random;
    return sealTest(title, giftText, static_cast<std::uint32_t>(random()));
}

std::string sealTest(std::string_view title, std::string_view giftText, std::uint32_t salt)
{
    std::string payload(title);
    payload += '\0';
    payload += giftText;
    Fnv1a64 hash;
    hash.add(payload);
    std::string out(SealMagic);
    out += static_cast<char>(SealVersion);
    appendLittleEndian(out, salt, 4);
    appendLittleEndian(out, payload.size(), 4);
    appendLittleEndian(out, hash.value(), 8);
    return out + scrambled(payload, salt);
}

bool isSealed(std::string_view bytes)
{
    return bytes.starts_with(SealMagic);
}

UnsealedTest unsealTest(std::string_view bytes)
{
    constexpr std::string_view Damaged = "запечатанный файл теста повреждён: сделайте копию заново";
    // The version is judged before the header's size, as another version's header may be shorter;
    // -1, for no version byte, falls through to the size check.
    const int version = bytes.size() > SealMagic.size() ? static_cast<unsigned char>(bytes[SealMagic.size()]) : -1;
    if (version == 1)
        return {{}, {}, "копия запечатана прежней версией программы, которую эта не читает: запечатайте тест заново (--seal)"};
    if (version >= 0 && version != SealVersion)
        return {{}, {}, "запечатанный файл сделан другой версией программы"};
    if (bytes.size() < HeaderSize)
        return {{}, {}, std::string(Damaged)};
    const auto salt = static_cast<std::uint32_t>(littleEndian(bytes.substr(SaltAt, 4)));
    const std::uint64_t length = littleEndian(bytes.substr(LengthAt, 4));
    const std::uint64_t expected = littleEndian(bytes.substr(HashAt, 8));
    const std::string payload = scrambled(bytes.substr(HeaderSize), salt);
    Fnv1a64 hash;
    hash.add(payload);
    // The first zero byte ends the title; later ones stay in the GIFT text.
    const std::size_t zero = payload.find('\0');
    if (payload.size() != length || hash.value() != expected || zero == std::string::npos)
        return {{}, {}, std::string(Damaged)};
    return {payload.substr(0, zero), payload.substr(zero + 1), {}};
}
