#pragma once
// A scratch game folder with data tables written from memory.

#include "state/tables.h"

#include <filesystem>
#include <string>

namespace verusora::test {

class TempDir {
  public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path dat() const { return path_ / "dat"; }

  private:
    std::filesystem::path path_;
};

// Writes every table of t as its dat file under dir.
void write_tables(Tables& t, const std::filesystem::path& dir);
// Tables whose every string reads "<table> <record> <field>" and every integer record+field.
Tables sample_tables();
std::string file_text(const std::filesystem::path& file); // raw bytes

} // namespace verusora::test
