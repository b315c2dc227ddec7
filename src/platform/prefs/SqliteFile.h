#pragma once
#include <filesystem>
#include <string>

namespace wt {

// Whether an SQLite result code says the file itself is damaged (not an
// I/O error, a full disk, a read-only file or a lock, which leave it as it is).
bool IsDamage(int code);

// Moves a damaged database file and its journals to PATH.damaged-STAMP, keeping
// them exactly as they were; empty, with `error` set, when it cannot.
std::filesystem::path MoveAside(const std::filesystem::path& path, std::string& error);

}  // namespace wt
