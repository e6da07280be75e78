#pragma once

#include <cstddef>
#include <cstdint>

// Loads the bytes as a package archive, with and without a password, and as a package, and reads
// back every entry: what an import does with a file it was given. Whatever the bytes are, this must
// end cleanly, without a crash, a hang or an allocation beyond what the bytes could describe.
// Returns the number of entries read back whole.
int load_and_read_archive(const uint8_t *data, size_t size);
