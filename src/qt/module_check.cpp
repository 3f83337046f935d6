/*
 * Loads a module file whole and compares its ELF headers with the number of bytes really there,
 * giving back the first problem as a phrase, or an empty string. The checks build on each other:
 * the file header is proved first, then the tables it places, and only then are the program
 * headers read.
 */
#include "qt/module_check.h"

#include "state/file_error.h"
#include "state/safe_file.h"

#include <algorithm>
#include <cstring>
#include <elf.h>

namespace verusora {
namespace {

constexpr std::size_t largest_module = std::size_t{256} << 20;

template <typename T> bool read_at(const std::string& bytes, uint64_t offset, T& out) {
    if (offset > bytes.size() || bytes.size() - offset < sizeof(T)) return false;
    std::memcpy(&out, bytes.data() + offset, sizeof(T));
    return true;
}

// A table of `count` entries of `size` bytes at `offset` lies within the file.
bool table_fits(const std::string& bytes, uint64_t offset, uint64_t count, uint64_t size) {
    // Divided, not multiplied, so that count * size cannot overflow: with 1000 bytes and an offset
    // of 64, entries of 56 bytes fit 936 / 56 = 16 times.
    return offset <= bytes.size() && count <= (bytes.size() - offset) / std::max<uint64_t>(size, 1);
}

} // namespace

std::string module_file_problem(const std::filesystem::path& file) {
    std::string bytes;
    try {
        bytes = read_file_bytes(file, largest_module);
    } catch (const file_error& e) {
        return e.what();
    }
    Elf64_Ehdr h{};
    if (!read_at(bytes, 0, h) || std::memcmp(h.e_ident, ELFMAG, SELFMAG) != 0)
        return "not an ELF file";
    if (h.e_ident[EI_CLASS] != ELFCLASS64 || h.e_type != ET_DYN ||
        h.e_phentsize != sizeof(Elf64_Phdr))
        return "not a 64-bit shared object";
    if (!table_fits(bytes, h.e_phoff, h.e_phnum, h.e_phentsize) ||
        (h.e_shnum > 0 && !table_fits(bytes, h.e_shoff, h.e_shnum, h.e_shentsize)))
        return "cut short (its headers lie past its end)";
    for (uint16_t i = 0; i < h.e_phnum; ++i) {
        Elf64_Phdr p{};
        // The result needs no test: table_fits has covered every entry, and e_phentsize equals
        // sizeof p.
        read_at(bytes, h.e_phoff + uint64_t{i} * sizeof p, p);
        if (p.p_type == PT_LOAD &&
            (p.p_offset > bytes.size() || p.p_filesz > bytes.size() - p.p_offset))
            return "cut short (a part lies past its end)";
    }
    return "";
}

} // namespace verusora
