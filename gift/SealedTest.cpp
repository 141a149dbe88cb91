#include "gift/SealedTest.h"

#include "gift/Fingerprint.h"

namespace {

constexpr std::size_t HeaderSize = SealMagic.size() + 1 + 4 + 8;

std::string scrambled(std::string_view bytes)
{
    std::string out(bytes);
    std::uint32_t state = SealSeed;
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
    std::string payload(title);
    payload += '\0';
    payload += giftText;
    Fnv1a64 hash;
    hash.add(payload);
    std::string out(SealMagic);
    out += static_cast<char>(SealVersion);
    appendLittleEndian(out, payload.size(), 4);
    appendLittleEndian(out, hash.value(), 8);
    return out + scrambled(payload);
}

bool isSealed(std::string_view bytes)
{
    return bytes.starts_with(SealMagic);
}

UnsealedTest unsealTest(std::string_view bytes)
{
    constexpr std::string_view Damaged = "запечатанный файл теста повреждён: сделайте копию заново";
    if (bytes.size() < HeaderSize)
        return {{}, {}, std::string(Damaged)};
    if (static_cast<unsigned char>(bytes[SealMagic.size()]) != SealVersion)
        return {{}, {}, "запечатанный файл сделан другой версией программы"};
    const std::uint64_t length = littleEndian(bytes.substr(SealMagic.size() + 1, 4));
    const std::uint64_t expected = littleEndian(bytes.substr(SealMagic.size() + 5, 8));
    const std::string payload = scrambled(bytes.substr(HeaderSize));
    Fnv1a64 hash;
    hash.add(payload);
    const std::size_t zero = payload.find('\0');
    if (payload.size() != length || hash.value() != expected || zero == std::string::npos)
        return {{}, {}, std::string(Damaged)};
    return {payload.substr(0, zero), payload.substr(zero + 1), {}};
}
