/*
 * Packs named blocks of bytes into one file under a key, and reads them back only if the file is
 * whole and the key matches. Writer collects the entries and Save lays them out in memory, adds
 * the checksum and puts the file in place by a rename. Open loads everything at once, checks the
 * checksum, magic and key in that order, then walks the entries, noting where each one lies. Any
 * mismatch gives an empty optional, so a caller treats a stale or damaged bake like an absent one.
 */
#include "platform/core/BakeFile.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace bw {
namespace {

// "BWBAKE", format 2, then the key, the entries and a checksum of all that comes before it.
constexpr char BakeMagic[8] = {'B', 'W', 'B', 'A', 'K', 'E', '\0', '\2'};

// FNV-1a over 64-bit words in four lanes that the processor works on side by side, the lanes
// and the last bytes folded in at the end: every changed word changes the sum (each step is a
// bijection of its lane), enough to tell a damaged or cut-off file, and a bake of megabytes is
// summed in a fraction of a millisecond rather than the milliseconds of a byte at a time.
std::uint64_t BakeChecksum(const std::byte* data, std::size_t size) {
    constexpr std::uint64_t Prime = 0x100000001B3ull;
    std::uint64_t lanes[4] = {0xCBF29CE484222325ull, 0x84222325CBF29CE4ull, 0x9E3779B97F4A7C15ull,
                              0xC2B2AE3D27D4EB4Full};
    std::size_t at = 0;
    // Whole blocks of 32 bytes go through the lanes and the rest byte by byte: 70 bytes make two
    // blocks and 6 single bytes.
    for (; size - at >= 32; at += 32) {
        for (int k = 0; k < 4; ++k) {
            std::uint64_t word = 0;
            std::memcpy(&word, data + at + 8 * k, 8);
            // Both the XOR and the multiplication by an odd number can be undone modulo 2^64, so
            // two different words never take a lane from one value to the same next value.
            lanes[k] = (lanes[k] ^ word) * Prime;
        }
    }
    std::uint64_t hash = 0xCBF29CE484222325ull ^ static_cast<std::uint64_t>(size);
    for (const std::uint64_t lane : lanes)
        hash = (hash ^ lane) * Prime;
    for (; at < size; ++at) {
        hash ^= static_cast<std::uint8_t>(data[at]);
        hash *= Prime;
    }
    return hash;
}

void BakePut(std::vector<std::byte>& out, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const std::byte*>(data);
    out.insert(out.end(), bytes, bytes + size);
}

// Writes the lowest byte first whatever the machine's own order, as BakeCursor::Number reads it:
// 258 becomes 2, 1 and six zeros.
void BakePutNumber(std::vector<std::byte>& out, std::uint64_t value) {
    std::byte bytes[8];
    for (int i = 0; i < 8; ++i)
        bytes[i] = static_cast<std::byte>((value >> (8 * i)) & 0xFF);
    BakePut(out, bytes, 8);
}

// Reads through the bytes of a file, failing softly at its end.
struct BakeCursor {
    const std::vector<std::byte>& data;
    std::size_t at = 0;
    bool ok = true;

    std::uint64_t Number() {
        // `at` moves only after this check, so it never passes the end and the subtraction cannot
        // wrap. Once `ok` is false it stays false and later reads yield 0, which lets a caller
        // test it once after several reads.
        if (!ok || data.size() - at < 8) {
            ok = false;
            return 0;
        }
        std::uint64_t value = 0;
        for (int i = 0; i < 8; ++i)
            value |= static_cast<std::uint64_t>(data[at + i]) << (8 * i);
        at += 8;
        return value;
    }
    // `size` bytes from here; false (and nothing taken) when fewer are left.
    bool Take(std::size_t size, std::size_t& offset) {
        if (!ok || data.size() - at < size) {
            ok = false;
            return false;
        }
        offset = at;
        at += size;
        return true;
    }
};

}  // namespace

std::optional<BakeFile> BakeFile::Open(const std::filesystem::path& path, std::string_view key) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    BakeFile file;
    in.seekg(0, std::ios::end);
    const std::streamoff length = in.tellg();
    // Room for the magic and the checksum is the least a file can have. This keeps `body` below
    // from wrapping, and also catches a length of -1 from a failed tellg.
    if (length < static_cast<std::streamoff>(sizeof(BakeMagic) + 8)) return std::nullopt;
    in.seekg(0, std::ios::beg);
    file._data.resize(static_cast<std::size_t>(length));
    if (!in.read(reinterpret_cast<char*>(file._data.data()), static_cast<std::streamsize>(file._data.size())))
        return std::nullopt;

    const std::size_t body = file._data.size() - 8;
    BakeCursor tail{file._data, body};
    // The sum is checked before any size stored in the file is used.
    if (tail.Number() != BakeChecksum(file._data.data(), body)) return std::nullopt;
    if (std::memcmp(file._data.data(), BakeMagic, sizeof(BakeMagic)) != 0) return std::nullopt;

    BakeCursor cursor{file._data, sizeof(BakeMagic)};
    std::size_t offset = 0;
    const std::uint64_t keySize = cursor.Number();
    // The size is compared as a 64-bit number first, because the cast could cut it down where
    // size_t is narrower.
    if (keySize > body || !cursor.Take(static_cast<std::size_t>(keySize), offset)) return std::nullopt;
    file._key.assign(reinterpret_cast<const char*>(file._data.data() + offset),
                     static_cast<std::size_t>(keySize));
    if (file._key != key) return std::nullopt;
    const std::uint64_t count = cursor.Number();
    // Testing `ok` ends the loop as soon as the bytes run out, however large the count claims to
    // be.
    for (std::uint64_t i = 0; cursor.ok && i < count; ++i) {
        Entry entry;
        const std::uint64_t nameSize = cursor.Number();
        if (nameSize > body || !cursor.Take(static_cast<std::size_t>(nameSize), offset)) return std::nullopt;
        entry.name.assign(reinterpret_cast<const char*>(file._data.data() + offset),
                          static_cast<std::size_t>(nameSize));
        const std::uint64_t size = cursor.Number();
        // Only the place within `_data` is kept, not a copy or a pointer, so entries stay right
        // when the BakeFile is moved.
        if (size > body || !cursor.Take(static_cast<std::size_t>(size), entry.offset)) return std::nullopt;
        entry.size = static_cast<std::size_t>(size);
        file._entries.push_back(std::move(entry));
    }
    // The cursor's limit is the end of the file, checksum included, so this makes sure that the
    // entries stop exactly where the checksum begins.
    if (!cursor.ok || cursor.at != body) return std::nullopt;
    return file;
}

// The span points into this object's own bytes and must not outlive it. If a name was added twice,
// the first entry wins.
std::span<const std::byte> BakeFile::Find(std::string_view name) const {
    for (const Entry& entry : _entries) {
        if (entry.name == name) return {_data.data() + entry.offset, entry.size};
    }
    // A stored entry of zero bytes also gives an empty span; Has tells the two apart.
    return {};
}

bool BakeFile::Has(std::string_view name) const {
    for (const Entry& entry : _entries) {
        if (entry.name == name) return true;
    }
    return false;
}

void BakeFile::Writer::Add(std::string name, std::span<const std::byte> bytes) {
    // The bytes are copied, so the caller's buffer need not last until Save.
    _entries.emplace_back(std::move(name), std::vector<std::byte>(bytes.begin(), bytes.end()));
}

// Each text or block follows its own 8-byte size. With key "ab" and one entry "x" of 3 bytes the
// file takes 8 + 10 + 8 + 9 + 11 + 8 = 54 bytes.
void BakeFile::Writer::Save(const std::filesystem::path& path, std::string_view key) const {
    std::vector<std::byte> out;
    BakePut(out, BakeMagic, sizeof(BakeMagic));
    BakePutNumber(out, key.size());
    BakePut(out, key.data(), key.size());
    BakePutNumber(out, _entries.size());
    for (const auto& [name, bytes] : _entries) {
        BakePutNumber(out, name.size());
        BakePut(out, name.data(), name.size());
        BakePutNumber(out, bytes.size());
        BakePut(out, bytes.data(), bytes.size());
    }
    BakePutNumber(out, BakeChecksum(out.data(), out.size()));

    // The new file is written beside the target, so an existing bake at `path` stays untouched
    // until the rename.
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
        // A failed open or write leaves the stream in a failed state, so this one test covers them
        // too. The block then closes the file before it is renamed.
        if (!file.flush()) throw std::runtime_error("'" + temporary.string() + "' could not be written");
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        // Reusing `error` keeps a failed removal from throwing its own exception; the failed
        // rename is what gets reported.
        std::filesystem::remove(temporary, error);
        throw std::runtime_error("'" + path.string() + "' could not be written");
    }
}

}  // namespace bw
