#pragma once

#include <cstdint>
#include <string>

// Writes a tree of files for the package benchmark: mostly small files with some of a few MB and a
// few of tens of MB; a third text (compresses about 4:1), a third noise (does not compress), a third
// both in runs. The same arguments always give the same bytes. The folder must not exist yet, so
// nothing is overwritten; false with the reason otherwise.
bool generateTree(const std::string &folder, uint64_t total_bytes, int files, std::string *error);
